// Saved files of every family, damaged: a number of every key replaced by another (list ends,
// register ends, int ends, a fraction, no number), and damage at random (a line dropped,
// doubled or moved, a byte changed, a carriage return added, the file cut). Each either loads,
// and the sheet then saves a file that loads and saves the same bytes again, or is refused whole
// ("文件格式有误！") and the sheet saves what it saved before.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "cfgfile/jlyv32cfgfile.h"
#include "core/types/typerow.h"
#include "platform/headless.h"
#include "tests/support/filebytes.h"
#include "tests/support/filesheets.h"
#include "tests/support/goldenfiles.h"
#include "tests/support/tempworkdir.h"
#include "tests/support/typearg.h"

namespace {

using filetest::GoldenFiles;
using filetest::TestsDir;

// These are texts put in place of a number, so one may be longer, malformed or empty. Picks depend
// on the list's length and order, so an added entry changes which damage a seed gives.
const char* const kNumbers[] = {"-2147483648", "-32769", "-32768", "-129",   "-2",     "-1",      "0",
                                "1",           "7",      "127",    "128",    "255",    "256",     "9999",
                                "10000",       "32767",  "65535",  "65536",  "999999", "1000000", "2147483647",
                                "99999.99",    "-0.5",   "1e9",    "x",      ""};

// Each piece keeps its own '\n', so Joined gives back the exact bytes; "a\nb" becomes "a\n" and
// "b". An empty file gives no lines.
std::vector<std::string> Lines(const std::string& file) {
    std::vector<std::string> lines;
    for (size_t p = 0; p < file.size();) {
        // Without a further '\n', find returns npos, the largest size_t, and min falls back to the
        // last byte.
        const size_t end = std::min(file.find('\n', p), file.size() - 1);
        lines.push_back(file.substr(p, end + 1 - p));
        p = end + 1;
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string file;
    for (const std::string& l : lines) file += l;
    return file;
}

// The numbers of a line after its key ("key=" or "key<TAB>"): offset and length of each.
std::vector<std::pair<size_t, size_t>> Numbers(const std::string& line) {
    const size_t sep = line.find_first_of("=\t");
    std::vector<std::pair<size_t, size_t>> numbers;
    // A line without a separator, such as "[CHAN 01]", starts at its end and yields nothing;
    // digits inside a key are skipped too.
    for (size_t i = sep == std::string::npos ? line.size() : sep + 1; i < line.size();) {
        // A '-' always starts a new number, even alone: "1-2" gives "1" and "-2", while "35.5"
        // stays one number.
        if ((line[i] >= '0' && line[i] <= '9') || line[i] == '-') {
            size_t j = i + 1;
            while (j < line.size() && ((line[j] >= '0' && line[j] <= '9') || line[j] == '.')) ++j;
            numbers.emplace_back(i, j - i);
            i = j;
        } else {
            ++i;
        }
    }
    return numbers;
}

struct Damaged {
    std::string what, bytes;
};

// For every key of the file with a number, a line of that key with one of its numbers replaced.
std::vector<Damaged> NumbersReplaced(const std::string& file, std::mt19937& rng) {
    const std::vector<std::string> lines = Lines(file);
    // The map is sorted by key, so the random draws fall in the same order on each run. A key
    // repeated in many blocks collects all its lines here, and one is drawn.
    std::map<std::string, std::vector<size_t>> byKey;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!Numbers(lines[i]).empty()) byKey[lines[i].substr(0, lines[i].find_first_of("=\t"))].push_back(i);
    std::vector<Damaged> out;
    for (const auto& [key, at] : byKey) {
        const size_t n = at[rng() % at.size()];
        std::vector<std::string> edited = lines;
        const std::vector<std::pair<size_t, size_t>> numbers = Numbers(edited[n]);
        const auto [from, len] = numbers[rng() % numbers.size()];
        const char* to = kNumbers[rng() % std::size(kNumbers)];
        // The description must be built before the replace below, while the old number is still in
        // the line; the bytes are filled in afterwards.
        out.push_back({"line " + std::to_string(n + 1) + ": " + edited[n].substr(from, len) + " -> \"" + to + "\"", {}});
        edited[n].replace(from, len, to);
        out.back().bytes = Joined(edited);
    }
    return out;
}

// The file damaged once at random.
Damaged DamagedAtRandom(const std::string& file, std::mt19937& rng) {
    // The file must not be empty, or the modulo below divides by zero; the test asserts this
    // before calling.
    std::vector<std::string> lines = Lines(file);
    const size_t n = rng() % lines.size();
    // A copy, because erase and insert would invalidate a reference into the vector.
    const std::string line = lines[n];
    const std::string at = "line " + std::to_string(n + 1);
    const auto index = [](size_t i) { return static_cast<std::ptrdiff_t>(i); };
    switch (rng() % 6) {
    case 0:
        lines.erase(lines.begin() + index(n));
        return {at + " dropped", Joined(lines)};
    case 1:
        lines.insert(lines.begin() + index(n), line);
        return {at + " doubled", Joined(lines)};
    case 2: {
        lines.erase(lines.begin() + index(n));
        const size_t to = rng() % (lines.size() + 1);
        lines.insert(lines.begin() + index(to), line);
        return {at + " moved before line " + std::to_string(to + 1), Joined(lines)};
    }
    case 3: {
        static const char kBytes[] = {'\r', '\n', '\t', ' ', '\0', '-', '9', 'x', '=', '[', '\xB0'};
        // Lines never yields an empty line, so the modulo is valid. The byte hit may be the '\n'
        // itself, which joins two lines.
        const size_t p = rng() % line.size();
        const char b = kBytes[rng() % sizeof kBytes];
        lines[n][p] = b;
        // The mask prints '\xB0' as 176 even where char is signed.
        return {at + " byte " + std::to_string(p) + " -> " + std::to_string(b & 0xFF), Joined(lines)};
    }
    case 4: {
        const size_t p = rng() % line.size();
        lines[n].insert(p, "\r");
        return {at + " carriage return at " + std::to_string(p), Joined(lines)};
    }
    default: {
        // From 0, an empty file, to size - 1, so at least one byte is always lost.
        const size_t p = rng() % file.size();
        return {"cut at byte " + std::to_string(p), file.substr(0, p)};
    }
    }
}

struct Family {
    TypeArg model;
    filetest::Golden golden;
};
// gtest finds this by argument-dependent lookup, so it must stay in Family's namespace.
void PrintTo(const Family& f, std::ostream* os) { *os << "model " << f.model; }

// Runs while gtest registers the tests, before any SetUp.
std::vector<Family> Families() {
    std::vector<Family> all;
    for (const auto& [model, golden] : GoldenFiles()) all.push_back({model, golden});
    return all;
}

class MutatedFilesTest : public ::testing::TestWithParam<Family>, protected filetest::FileSheets {
protected:
    void SetUp() override {
        headless::Install();
        m_work.emplace("cfgmutated", false);
    }
    void TearDown() override {
        CloseSheets();
        m_mains.clear();
        m_work.reset();
        headless::Install();
    }
    // What the file page's save writes of the sheet ("" when refused).
    static std::string Written(CSetCfgSheet& s) {
        CCfgWriter w;
        s.m_jlyV32CfgFile.WriteFile(w);
        return w.Ok() ? w.Bytes() : std::string();
    }
    // Optional, so that the directory is made in SetUp after headless::Install and ended in
    // TearDown after the sheets close.
    std::optional<TempWorkDir> m_work;
};

TEST_P(MutatedFilesTest, EveryDamagedFileLoadsAndSavesAgainOrIsRefusedWhole) {
    constexpr int kAtRandom = 60;
    const auto& [model, golden] = GetParam();
    ASSERT_TRUE(CJlyV32CfgFile::KeepsFile(TypeRowOf(model)));
    CSetCfgSheet& s = Open(model, golden.version);
    LoadFile(s, filetest::Slurp((TestsDir() / golden.file).string()));
    ASSERT_EQ(headless::MessageBoxTexts(), std::vector<CString>{});
    const std::string saved = SaveNewFile(s);
    ASSERT_FALSE(saved.empty());
    // Shows that Written gives the same bytes as a real save, which lets the loop below compare
    // without saving to a file.
    ASSERT_EQ(Written(s), saved);

    // Seeded by the model, so a failing case comes back on the next run.
    std::mt19937 rng(static_cast<unsigned>(model));
    std::vector<Damaged> files = NumbersReplaced(saved, rng);
    for (int i = 0; i < kAtRandom; ++i) files.push_back(DamagedAtRandom(saved, rng));
    int loaded = 0;
    for (const Damaged& d : files) {
        SCOPED_TRACE(d.what);
        LoadFile(s, d.bytes);
        // Nothing in the loop clears the messages, so this relies on LoadFile leaving only those
        // of its own load.
        if (!headless::MessageBoxTexts().empty()) {
            EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"文件格式有误！"});
            EXPECT_EQ(Written(s), saved) << "a refused file changed the sheet";
            continue;
        }
        ++loaded;
        // This may rightly differ from saved, since the damaged value can be accepted; what must
        // hold is that loading it and writing again changes nothing more.
        const std::string again = Written(s);
        EXPECT_FALSE(again.empty()) << "a file that loads does not save";
        if (again.empty()) {
            SaveNewFile(s);  // the message, for the failure
            EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{});
        } else {
            LoadFile(s, again);
            EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{}) << "a saved file does not load";
            EXPECT_EQ(Written(s), again);
        }
        // Puts the undamaged values back, because the next refusal is judged against saved. A
        // failure here ends the test, as later comparisons would mean nothing.
        LoadFile(s, saved);
        ASSERT_EQ(headless::MessageBoxTexts(), std::vector<CString>{});
    }
    // Both outcomes must occur, or one branch of the loop was never tested.
    EXPECT_GT(loaded, 0);
    EXPECT_LT(loaded, static_cast<int>(files.size()));
}

// gtest needs unique names, so a model may appear only once in GoldenFiles.
INSTANTIATE_TEST_SUITE_P(Families, MutatedFilesTest, ::testing::ValuesIn(Families()),
                         [](const auto& info) { return "Model" + std::to_string(info.param.model); });

}  // namespace
