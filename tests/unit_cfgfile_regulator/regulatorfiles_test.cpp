// The configuration files of the RD00 and RD01 regulators: hand-written
// golden files read into every carried member (found through the pages' own
// file keys) and written back byte for byte, a round trip into a fresh
// sheet, and refused files that change nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "cfgfile/jlyv32cfgfile.h"
#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "platform/headless.h"
#include "tests/support/filebytes.h"
#include "tests/support/filesheets.h"
#include "tests/support/tempworkdir.h"

namespace {

using filetest::Slurp;
using filetest::Spit;
using filetest::KeyLine;
// Splits a file's text into key lines in file order; each carries the section, 1 or 2, that picks
// the page, the key that names the member and the value text as printed.
std::vector<KeyLine> KeyLines(const std::string& file) { return filetest::TwoSectionKeyLines(file); }

// Taken from the path of this source, so the golden files are found beside it; the trailing slash
// lets the tests append a bare file name.
const std::string kGoldenDir = (std::filesystem::path(__FILE__).parent_path() / "golden").string() + "/";

// One regulator under test. The two functions pick a page out of the sheet they are given, so one
// row serves several sheets at once, as the round trip needs.
struct Family {
    int model;
    const char* golden;
    // Numbers of keys expected in sections 1 and 2; a key dropped from the golden file or read
    // into the wrong section shows as a wrong count.
    size_t keys1, keys2;
    CRegPage* (*first)(CSetCfgSheet&);
    CRegPage* (*second)(CSetCfgSheet&);
};

// The lambdas state CRegPage* as their return type because the members are of derived page types:
// without it they would not convert to the function pointers of Family.
const Family kFamilies[] = {
    {4, "rd00.kvf", 17, 54, [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledPid1Cfg1Dlg; },
     [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledPid1Cfg2Dlg; }},
    {5, "rd01.kvf", 17, 52, [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledPidCfg1Dlg; },
     [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledPidCfg2Dlg; }},
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its golden file
// instead of dumping the bytes of the struct.
void PrintTo(const Family& f, std::ostream* os) { *os << f.golden; }

class RegulatorFileTest : public ::testing::TestWithParam<Family>, protected filetest::FileSheets {
protected:
    void SetUp() override {
        headless::Install();
        m_work.emplace("cfgreg", false);
    }
    void TearDown() override {
        // The sheets are closed first, while the work directory and the headless state they were
        // opened under are still in place.
        CloseSheets();
        m_work.reset();
        headless::Install();
    }

    static CRegPage* PageOf(const Family& f, CSetCfgSheet& s, int section) {
        return section == 1 ? f.first(s) : f.second(s);
    }

    // Prints the members as "key=value" in the order of the keys, so they compare directly with
    // the text of a file. Floats go through %f: 0.0625 becomes 0.062500, so a golden file must
    // carry six decimals as well.
    static std::vector<std::string> Values(const Family& f, CSetCfgSheet& s, const std::vector<KeyLine>& keys) {
        std::vector<std::string> out;
        for (const KeyLine& k : keys) {
            CRegMemberRef m = PageOf(f, s, k.section)->FindMember(k.key.c_str());
            // Stays "?" when the key finds neither an int nor a float, which cannot match a number
            // in the file. 64 bytes hold even the largest float in %f form, 47 characters with its
            // sign.
            char buf[64] = "?";
            if (m.pInt) std::snprintf(buf, sizeof buf, "%d", *m.pInt);
            if (m.pFloat) std::snprintf(buf, sizeof buf, "%f", static_cast<double>(*m.pFloat));
            out.push_back(k.key + "=" + buf);
        }
        return out;
    }

    // The file's own side of the comparison with Values: the value text is taken as it stands and
    // not parsed, so a difference in formatting counts too.
    static std::vector<std::string> Expected(const std::vector<KeyLine>& keys) {
        std::vector<std::string> out;
        for (const KeyLine& k : keys) out.push_back(k.key + "=" + k.value);
        return out;
    }

    std::optional<TempWorkDir> m_work;
};

// The golden file loads into every member its keys name, and saving writes it back unchanged.
TEST_P(RegulatorFileTest, GoldenFileLoadsEveryKeyAndSavesByteForByte) {
    const Family& f = GetParam();
    const std::string golden = Slurp(kGoldenDir + f.golden);
    ASSERT_FALSE(golden.empty());
    const std::vector<KeyLine> keys = KeyLines(golden);
    // Indexed by section number; sections start at 1, so element 0 stays zero.
    size_t counts[3] = {0, 0, 0};
    for (const KeyLine& k : keys) ++counts[k.section];
    EXPECT_EQ(counts[1], f.keys1);
    EXPECT_EQ(counts[2], f.keys2);
    CSetCfgSheet& s = Open(f.model);
    // Checked before loading, so a key without a member is reported by name here and not as a "?"
    // in the comparison below.
    for (const KeyLine& k : keys)
        ASSERT_TRUE(PageOf(f, s, k.section)->FindMember(k.key.c_str())) << "no member for " << k.key;

    Spit("golden.kvf", golden);
    Load(s, "golden.kvf");
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(Values(f, s, keys), Expected(keys));

    // Saved under another name, so the byte comparison cannot be met by the file that was just
    // loaded.
    Save(s, "again.kvf");
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(Slurp("again.kvf"), golden);
}

// Random values in every carried member of one sheet come back in a fresh sheet.
TEST_P(RegulatorFileTest, RoundTripIntoAFreshSheet) {
    const Family& f = GetParam();
    const std::vector<KeyLine> keys = KeyLines(Slurp(kGoldenDir + f.golden));
    CSetCfgSheet& a = Open(f.model);
    // Seeded with the model index, so a failing run repeats with the same values.
    std::mt19937 rng(f.model);
    for (const KeyLine& k : keys) {
        CRegMemberRef m = PageOf(f, a, k.section)->FindMember(k.key.c_str());
        // Gives -1000 to 999, so negative numbers are carried as well.
        if (m.pInt) *m.pInt = static_cast<int>(rng() % 2000) - 1000;
        // Whole 1024ths from about -976.6 to 976.6, exact in a float. Six decimals can round them,
        // 1/1024 to 0.000977, so the sheets are compared by printed text and not by bits.
        if (m.pFloat) *m.pFloat = static_cast<float>(static_cast<int>(rng() % 2000000) - 1000000) / 1024.0f;
    }
    Save(a, "trip.kvf");
    CSetCfgSheet& b = Open(f.model);
    Load(b, "trip.kvf");
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(Values(f, b, keys), Values(f, a, keys));
}

// A file cut short at any line, a misspelt key, the other regulator's file: "文件格式有误！" and no
// member changes.
TEST_P(RegulatorFileTest, RefusedFilesChangeNothing) {
    const Family& f = GetParam();
    const std::string golden = Slurp(kGoldenDir + f.golden);
    const std::vector<KeyLine> keys = KeyLines(golden);
    std::vector<std::pair<std::string, std::string>> bad;  // what, bytes
    // Cuts after each newline but the last: for "a\nb\n" the one cut is "a\n", as the second
    // newline gives end + 1 == size. The golden file must end in a newline for the loop to stop
    // there.
    for (size_t end = golden.find('\n'); end + 1 < golden.size(); end = golden.find('\n', end + 1))
        bad.emplace_back("cut after byte " + std::to_string(end), golden.substr(0, end + 1));
    std::string misspelt = golden;
    // The leading newline ties the match to the start of a line. Just the case of one letter
    // changes and the length stays, so the refusal shows that keys are matched by case.
    misspelt.replace(misspelt.find("\nmanoh"), 6, "\nmanOh");
    bad.emplace_back("misspelt key", misspelt);
    bad.emplace_back("the other regulator's file", Slurp(kGoldenDir + (f.model == 4 ? "rd01.kvf" : "rd00.kvf")));

    CSetCfgSheet& s = Open(f.model);
    // Taken once from the opened sheet: each bad file is loaded into the same sheet and must leave
    // these values, so a partial load would show.
    const std::vector<std::string> before = Values(f, s, keys);
    for (const auto& [what, bytes] : bad) {
        // Cleared for each file, so the list below must hold exactly the one message of this load.
        headless::ClearMessageBoxes();
        Spit("bad.kvf", bytes);
        Load(s, "bad.kvf");
        ASSERT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"文件格式有误！"}) << what;
        EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
        ASSERT_EQ(Values(f, s, keys), before) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Regulator, RegulatorFileTest, ::testing::ValuesIn(kFamilies));

// The keys reach the members of the same name; RD01 prints the retransmission shift first.
TEST_F(RegulatorFileTest, KeysLandInTheirMembers) {
    // This test takes no parameter, so GetParam must not be called here; the models are opened by
    // index.
    Spit("rd00.kvf", Slurp(kGoldenDir + "rd00.kvf"));
    CSetCfgSheet& rd00 = Open(4);
    Load(rd00, "rd00.kvf");
    // Members are read by name here, not through FindMember: a key bound to the wrong member would
    // pass the tests above, where loading and checking use the same lookup.
    EXPECT_FLOAT_EQ(rd00.m_ledPid1Cfg1Dlg.m_P1, 4.5f);
    EXPECT_EQ(rd00.m_ledPid1Cfg1Dlg.m_T2, 20);
    EXPECT_EQ(rd00.m_ledPid1Cfg2Dlg.m_pgain, 2);
    EXPECT_EQ(rd00.m_ledPid1Cfg2Dlg.m_outmode2, 3);
    EXPECT_FLOAT_EQ(rd00.m_ledPid1Cfg2Dlg.m_out1b, 0.0625f);
    EXPECT_FLOAT_EQ(rd00.m_ledPid1Cfg2Dlg.m_out2b, -0.03125f);
    EXPECT_FLOAT_EQ(rd00.m_ledPid1Cfg2Dlg.m_mandband, 1.75f);

    Spit("rd01.kvf", Slurp(kGoldenDir + "rd01.kvf"));
    CSetCfgSheet& rd01 = Open(5);
    Load(rd01, "rd01.kvf");
    EXPECT_EQ(rd01.m_ledPidCfg1Dlg.m_T0, 3);
    EXPECT_FLOAT_EQ(rd01.m_ledPidCfg1Dlg.m_SF, 0.75f);
    EXPECT_EQ(rd01.m_ledPidCfg2Dlg.m_vtype, 1);
    EXPECT_EQ(rd01.m_ledPidCfg2Dlg.m_pidtype, 2);
    // The two shifts differ in sign and size, so swapping them would fail.
    EXPECT_FLOAT_EQ(rd01.m_ledPidCfg2Dlg.m_out2b, -0.0625f);
    EXPECT_FLOAT_EQ(rd01.m_ledPidCfg2Dlg.m_out1b, 0.125f);
    // Nothing clears the messages in between, so this covers both loads.
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
}

}  // namespace
