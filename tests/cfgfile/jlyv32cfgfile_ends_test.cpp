// Where a configuration file ends, for every family's golden file: after
// the last key the family's reader takes only blank lines may follow, and a
// file beyond the page's bound is refused before it is read; a refused file
// changes nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cfgfile/jlyv32cfgfile.h"
#include "core/setcfgsheet.h"
#include "platform/headless.h"
#include "tests/support/familyfiletest.h"
#include "tests/support/filebytes.h"
#include "tests/support/goldenfiles.h"
#include "tests/support/typearg.h"

namespace {

using filetest::Slurp;

struct Family {
    TypeArg model;
    const char* version;
    const char* golden;
};

// Each family's golden file once, with the first type that loads it.
std::vector<Family> Families() {
    std::vector<Family> out;
    std::set<std::string> seen;
    for (const auto& [model, g] : filetest::GoldenFiles())
        if (seen.insert(g.file).second) out.push_back({model, g.version, g.file});
    return out;
}
const std::vector<Family> kFamilies = Families();
const std::string kTestsDir = filetest::TestsDir().string() + "/";

void PrintTo(const Family& f, std::ostream* os) { *os << f.golden; }

class FileEndTest : public filetest::FamilyFileTest {
protected:
    FileEndTest() : FamilyFileTest("cfgfile_ends") {}

    // Everything the sheet's file carries, as its writer prints it ("" when it refuses them).
    auto Saved() {
        return [this](CSetCfgSheet& s) { return std::vector<std::string>{SaveNewFile(s)}; };
    }
};

class EveryFamilyEndTest : public FileEndTest, public ::testing::WithParamInterface<Family> {};

TEST_P(EveryFamilyEndTest, OnlyBlankLinesMayFollowTheLastKey) {
    const Family& f = GetParam();
    const std::string golden = Slurp(kTestsDir + f.golden);
    ASSERT_FALSE(golden.empty());
    // A fresh sheet; some types' defaults cannot be saved ("" then), but the golden values can.
    CSetCfgSheet& fresh = Open(f.model, f.version);
    ExpectRefused(fresh,
                  {{"a line of text", golden + "junk\r\n"},
                   {"text after blank lines", golden + "\r\n\r\n  x"},
                   {"a NUL byte", golden + std::string(1, '\0')},
                   {"the file twice", golden + golden}},
                  Saved());

    // Blank lines of any kind are no more than the end of the file.
    CSetCfgSheet& plain = Open(f.model, f.version);
    headless::ClearMessageBoxes();
    LoadBytes(plain, golden);
    LoadBytes(fresh, golden + "\n\r\n \t\r\n\n");
    EXPECT_FALSE(Saved()(plain)[0].empty());
    EXPECT_EQ(Saved()(fresh), Saved()(plain));
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, EveryFamilyEndTest, ::testing::ValuesIn(kFamilies));

// The bound holds for any file, before any reader sees it: a golden file followed by blank
// lines up to the bound loads, one byte more is refused with the format message.
TEST_F(FileEndTest, FileBeyondTheBoundIsRefused) {
    for (const Family& f : {kFamilies[0], kFamilies.back()}) {  // key=value and tab-separated
        SCOPED_TRACE(f.golden);
        std::string file = Slurp(kTestsDir + f.golden);
        ASSERT_LT(file.size(), CJlyV32CfgFile::kMaxFileBytes);
        file.resize(CJlyV32CfgFile::kMaxFileBytes, '\n');
        CSetCfgSheet& s = Open(f.model, f.version);
        const std::vector<std::string> fresh = Saved()(s);
        ExpectRefused(s, {{"one byte beyond the bound", file + "\n"}}, Saved());
        headless::ClearMessageBoxes();
        LoadBytes(s, file);
        EXPECT_NE(Saved()(s), fresh);
    }
}

}  // namespace
