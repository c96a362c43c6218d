// The configuration-file page on the sheets of the LED program regulators
// (RF01 and Dorvik fifty-segment, RF00 sixty-segment): golden files read into
// every carried member (found through the pages' own keys) and written back
// byte for byte, round trips into a fresh sheet, the sixty-segment file's
// segment-51 line, and refused files that change nothing.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cfgfile/jlyv32cfgfile.h"
#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "platform/headless.h"
#include "tests/support/familyfiletest.h"
#include "tests/support/filebytes.h"
#include "tests/support/filesheets.h"

namespace {

using filetest::Slurp;
using filetest::Spit;

const std::string kGoldenDir = filetest::GoldenDir(__FILE__, "progreg");

struct KeyLine {
    int section;  // 1, 2 or 3 ([SV Config])
    std::string key, value;
};

// The key lines of a file, in order. The sixty-segment file's line "t5=1<time>" after sv50 is
// segment 51's time.
std::vector<KeyLine> KeyLines(const std::string& file) {
    std::vector<KeyLine> lines;
    std::istringstream in(file);
    std::string line;
    int section = 0;
    while (std::getline(in, line)) {
        if (line == "[Level-1 Config]") section = 1;
        if (line == "[Level-2 Config]") section = 2;
        if (line == "[SV Config]") section = 3;
        size_t eq = line.find('=');
        if (!section || eq == std::string::npos) continue;
        if (section == 3 && !lines.empty() && lines.back().key == "sv50" && line.rfind("t5=1", 0) == 0)
            lines.push_back({3, "t51", line.substr(4)});
        else
            lines.push_back({section, line.substr(0, eq), line.substr(eq + 1)});
    }
    return lines;
}

struct Family {
    TypeId model;
    const char* golden;
    const char* header;
    size_t keys;  // key lines of the three sections
    CRegPage* (*page[3])(CSetCfgSheet&);
};

const Family kFamilies[] = {
    {TypeId::RF01, "rf01.kvf", "[QTVRF00 50segs Config]", 14 + 46 + 104,
     {[](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledPPid2Cfg1Dlg; },
      [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledPPid2Cfg2Dlg; },
      [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledPPid1SvDlg; }}},
    {TypeId::RF00_50, "dorvik.kvf", "[Dorvik 50segs Config]", 17 + 46 + 104,
     {[](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledPPid1Cfg1Dlg; },
      [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledPPid1Cfg2Dlg; },
      [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledPPid1SvDlg; }}},
    {TypeId::RF00_60, "rf00.kvf", "[QTVRF00 60segs Config]", 21 + 36 + 123,
     {[](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledPPidCfg1Dlg; },
      [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledPPidCfg2Dlg; },
      [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledPPidSvDlg; }}},
};

void PrintTo(const Family& f, std::ostream* os) { *os << f.golden; }

class ProgRegFileTest : public filetest::FamilyFileTest {
protected:
    ProgRegFileTest() : FamilyFileTest("cfgfile_progreg") {}

    static CRegMemberRef Member(const Family& f, CSetCfgSheet& s, const KeyLine& k) {
        return f.page[k.section - 1](s)->FindMember(k.key.c_str());
    }
    static std::string Label(const KeyLine& k) { return KeyOf(k); }
    // Every carried member as the file would print it, by the pages' own keys.
    static auto Values(const Family& f, const std::vector<KeyLine>& keys) {
        return PrintedValues(keys, Label,
                             [&f](CSetCfgSheet& s, const KeyLine& k) { return filetest::Printed(Member(f, s, k)); });
    }
};

class ProgRegFamilyTest : public ProgRegFileTest, public ::testing::WithParamInterface<Family> {};

TEST_P(ProgRegFamilyTest, GoldenFileLoadsEveryKeyAndSavesByteForByte) {
    const Family& f = GetParam();
    const std::string golden = Slurp(kGoldenDir + f.golden);
    const std::vector<KeyLine> keys = KeyLines(golden);
    ASSERT_EQ(keys.size(), f.keys);
    CSetCfgSheet& s = Open(f.model);
    for (const KeyLine& k : keys) ASSERT_TRUE(Member(f, s, k)) << "no member for " << k.key;
    ExpectGoldenLoadsAndSaves(s, golden, Expected(keys, Label), Values(f, keys));
}

TEST_P(ProgRegFamilyTest, RoundTripIntoAFreshSheet) {
    const Family& f = GetParam();
    const std::vector<KeyLine> keys = KeyLines(Slurp(kGoldenDir + f.golden));
    CSetCfgSheet& a = Open(f.model);
    FillRandomly(a, keys, [&f](CSetCfgSheet& s, const KeyLine& k) { return Member(f, s, k); }, IndexOf(f.model));
    ExpectRoundTrip(a, f.model, Values(f, keys));
}

// Cut short at any line, a misspelt key, another family's header: "文件格式有误！" and no member
// changes. The last line without its line end still loads.
TEST_P(ProgRegFamilyTest, RefusedFilesChangeNothing) {
    const Family& f = GetParam();
    const std::string golden = Slurp(kGoldenDir + f.golden);
    const std::vector<KeyLine> keys = KeyLines(golden);
    filetest::BadFiles bad = CutShort(golden);
    bad.emplace_back("misspelt key", filetest::Replaced(golden, "\nsv7=", "\nSv7="));
    for (const Family& other : kFamilies)
        if (other.model != f.model)
            bad.emplace_back(std::string("header of ") + other.golden, filetest::Replaced(golden, f.header, other.header));
    CSetCfgSheet& s = Open(f.model);
    ExpectRefused(s, bad, Values(f, keys));

    headless::ClearMessageBoxes();
    Spit("noend.kvf", golden.substr(0, golden.size() - 1));
    Load(s, "noend.kvf");
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(Values(f, keys)(s), Expected(keys, Label));
}

INSTANTIATE_TEST_SUITE_P(ProgReg, ProgRegFamilyTest, ::testing::ValuesIn(kFamilies));

// An RF01 file is refused by the sheets of the two RF00 kinds, and the reverse.
TEST_F(ProgRegFileTest, AnotherModelsFileIsRefused) {
    struct Case {
        TypeId model;
        const char* golden;
    } cases[] = {
        {TypeId::RF00_60, "rf01.kvf"}, {TypeId::RF00_50, "rf01.kvf"}, {TypeId::RF01, "rf00.kvf"}, {TypeId::RF01, "dorvik.kvf"},
    };
    for (const Case& c : cases) {
        CSetCfgSheet& s = Open(c.model);
        s.m_ledPPid1SvDlg.m_t1 = 4321;
        s.m_ledPPidSvDlg.m_t1 = 4321;
        headless::ClearMessageBoxes();
        Spit("other.kvf", Slurp(kGoldenDir + c.golden));
        Load(s, "other.kvf");
        EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"文件格式有误！"}) << IndexOf(c.model) << c.golden;
        EXPECT_EQ(s.m_ledPPid1SvDlg.m_t1, 4321);
        EXPECT_EQ(s.m_ledPPidSvDlg.m_t1, 4321);
    }
}

// Segment 51 of the sixty-segment file: "t5=1" and the time, negative times included; the
// hysteresis is not carried.
TEST_F(ProgRegFileTest, SixtySegmentFileSpellsSegment51AndCarriesNoHysteresis) {
    CSetCfgSheet& a = Open(TypeId::RF00_60);
    a.m_ledPPidSvDlg.m_t51 = 30;
    a.m_ledPPidSvDlg.m_sv51 = 12.5f;
    a.m_ledPPidSvDlg.m_svdv = 3.0f;
    Save(a, "sixty.kvf");
    const std::string file = Slurp("sixty.kvf");
    EXPECT_NE(file.find("\nsv50=0.000000\nt5=130\nsv51=12.500000\nt52=0\n"), std::string::npos);
    EXPECT_EQ(file.find("svdv"), std::string::npos);
    EXPECT_EQ(file.substr(file.size() - 15), "\nsv60=0.000000\n");

    CSetCfgSheet& b = Open(TypeId::RF00_60);
    b.m_ledPPidSvDlg.m_svdv = 7.0f;
    Load(b, "sixty.kvf");
    EXPECT_EQ(b.m_ledPPidSvDlg.m_t51, 30);
    EXPECT_FLOAT_EQ(b.m_ledPPidSvDlg.m_sv51, 12.5f);
    EXPECT_FLOAT_EQ(b.m_ledPPidSvDlg.m_svdv, 7.0f);

    // A line spelt t51= is not the file's: refused whole.
    std::string edited = file;
    edited.replace(edited.find("\nt5=130\n"), 8, "\nt51=30\n");
    b.m_ledPPidSvDlg.m_t51 = 9;
    b.m_ledPPidSvDlg.m_t1 = 9;
    Spit("edited.kvf", edited);
    Load(b, "edited.kvf");
    EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"文件格式有误！"});
    EXPECT_EQ(b.m_ledPPidSvDlg.m_t51, 9);
    EXPECT_EQ(b.m_ledPPidSvDlg.m_t1, 9);
}

// The two "ctrltype" keys of the sixty-segment file belong to two pages.
TEST_F(ProgRegFileTest, SixtySegmentFileKeepsBothControlTypesApart) {
    CSetCfgSheet& a = Open(TypeId::RF00_60);
    a.m_ledPPidCfg1Dlg.m_ctrltype = 2;
    a.m_ledPPidCfg2Dlg.m_ctrltype = 1;
    Save(a, "ctrl.kvf");
    CSetCfgSheet& b = Open(TypeId::RF00_60);
    Load(b, "ctrl.kvf");
    EXPECT_EQ(b.m_ledPPidCfg1Dlg.m_ctrltype, 2);
    EXPECT_EQ(b.m_ledPPidCfg2Dlg.m_ctrltype, 1);
}

}  // namespace
