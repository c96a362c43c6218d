// The configuration files of the RD00 and RD01 regulators: hand-written
// golden files read into every carried member (found through the pages' own
// file keys) and written back byte for byte, a round trip into a fresh
// sheet, and refused files that change nothing.
#include <gtest/gtest.h>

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
using filetest::KeyLine;
std::vector<KeyLine> KeyLines(const std::string& file) { return filetest::TwoSectionKeyLines(file); }

const std::string kGoldenDir = filetest::GoldenDir(__FILE__, "regulator");

struct Family {
    TypeId model;
    const char* golden;
    size_t keys1, keys2;
    CRegPage* (*first)(CSetCfgSheet&);
    CRegPage* (*second)(CSetCfgSheet&);
};

const Family kFamilies[] = {
    {TypeId::RD00, "rd00.kvf", 17, 54, [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledPid1Cfg1Dlg; },
     [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledPid1Cfg2Dlg; }},
    {TypeId::RD01, "rd01.kvf", 17, 52, [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledPidCfg1Dlg; },
     [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledPidCfg2Dlg; }},
};

void PrintTo(const Family& f, std::ostream* os) { *os << f.golden; }

class RegulatorFileTest : public filetest::FamilyFileTest, public ::testing::WithParamInterface<Family> {
protected:
    RegulatorFileTest() : FamilyFileTest("cfgreg") {}

};

// The golden file loads into every member its keys name, and saving writes it back unchanged.
TEST_P(RegulatorFileTest, GoldenFileLoadsEveryKeyAndSavesByteForByte) {
    const Family& f = GetParam();
    const std::string golden = Slurp(kGoldenDir + f.golden);
    const std::vector<KeyLine> keys = KeyLines(golden);
    size_t counts[3] = {0, 0, 0};
    for (const KeyLine& k : keys) ++counts[k.section];
    EXPECT_EQ(counts[1], f.keys1);
    EXPECT_EQ(counts[2], f.keys2);
    CSetCfgSheet& s = Open(f.model);
    for (const KeyLine& k : keys) ASSERT_TRUE(SectionMember(f, s, k)) << "no member for " << k.key;
    ExpectGoldenLoadsAndSaves(s, golden, Expected(keys, KeyOf<KeyLine>), SectionValues(f, keys));
}

// Random values in every carried member of one sheet come back in a fresh sheet.
TEST_P(RegulatorFileTest, RoundTripIntoAFreshSheet) {
    const Family& f = GetParam();
    const std::vector<KeyLine> keys = KeyLines(Slurp(kGoldenDir + f.golden));
    CSetCfgSheet& a = Open(f.model);
    FillRandomly(a, keys, [&f](CSetCfgSheet& s, const KeyLine& k) { return SectionMember(f, s, k); }, IndexOf(f.model));
    ExpectRoundTrip(a, f.model, SectionValues(f, keys));
}

// A file cut short at any line, a misspelt key, the other regulator's file: "文件格式有误！" and no
// member changes.
TEST_P(RegulatorFileTest, RefusedFilesChangeNothing) {
    const Family& f = GetParam();
    const std::string golden = Slurp(kGoldenDir + f.golden);
    filetest::BadFiles bad = CutShort(golden);
    bad.emplace_back("misspelt key", filetest::Replaced(golden, "\nmanoh", "\nmanOh"));
    bad.emplace_back("the other regulator's file", Slurp(kGoldenDir + (f.model == TypeId::RD00 ? "rd01.kvf" : "rd00.kvf")));
    const std::vector<KeyLine> keys = KeyLines(golden);
    ExpectRefused(Open(f.model), bad, SectionValues(f, keys));
}

INSTANTIATE_TEST_SUITE_P(Regulator, RegulatorFileTest, ::testing::ValuesIn(kFamilies));

// The keys reach the members of the same name; RD01 prints the retransmission shift first.
TEST_F(RegulatorFileTest, KeysLandInTheirMembers) {
    Spit("rd00.kvf", Slurp(kGoldenDir + "rd00.kvf"));
    CSetCfgSheet& rd00 = Open(TypeId::RD00);
    Load(rd00, "rd00.kvf");
    EXPECT_FLOAT_EQ(rd00.m_ledPid1Cfg1Dlg.m_P1, 4.5f);
    EXPECT_EQ(rd00.m_ledPid1Cfg1Dlg.m_T2, 20);
    EXPECT_EQ(rd00.m_ledPid1Cfg2Dlg.m_pgain, 2);
    EXPECT_EQ(rd00.m_ledPid1Cfg2Dlg.m_outmode2, 3);
    EXPECT_FLOAT_EQ(rd00.m_ledPid1Cfg2Dlg.m_out1b, 0.0625f);
    EXPECT_FLOAT_EQ(rd00.m_ledPid1Cfg2Dlg.m_out2b, -0.03125f);
    EXPECT_FLOAT_EQ(rd00.m_ledPid1Cfg2Dlg.m_mandband, 1.75f);

    Spit("rd01.kvf", Slurp(kGoldenDir + "rd01.kvf"));
    CSetCfgSheet& rd01 = Open(TypeId::RD01);
    Load(rd01, "rd01.kvf");
    EXPECT_EQ(rd01.m_ledPidCfg1Dlg.m_T0, 3);
    EXPECT_FLOAT_EQ(rd01.m_ledPidCfg1Dlg.m_SF, 0.75f);
    EXPECT_EQ(rd01.m_ledPidCfg2Dlg.m_vtype, 1);
    EXPECT_EQ(rd01.m_ledPidCfg2Dlg.m_pidtype, 2);
    EXPECT_FLOAT_EQ(rd01.m_ledPidCfg2Dlg.m_out2b, -0.0625f);
    EXPECT_FLOAT_EQ(rd01.m_ledPidCfg2Dlg.m_out1b, 0.125f);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
}

}  // namespace
