// Where a configuration file ends, for every family's golden file: after
// the last key the family's reader takes only blank lines may follow, and a
// file beyond the page's bound is refused before it is read; a refused file
// changes nothing.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "cfgfile/jlyv32cfgfile.h"
#include "core/setcfgsheet.h"
#include "platform/headless.h"
#include "tests/support/familyfiletest.h"
#include "tests/support/filebytes.h"

namespace {

using filetest::Slurp;

// The golden files of the family tests, by their folder under tests/.
const std::string kTestsDir = filetest::GoldenDir(__FILE__) + "../../";

struct Family {
    int model;
    const char* version;
    const char* golden;
};

const Family kFamilies[] = {
    {2, "V5.00", "unit_cfgfile/golden/rb00.kvf"},
    {3, "V5.00", "unit_cfgfile/golden/rc00.kvf"},
    {4, "V5.00", "unit_cfgfile_regulator/golden/rd00.kvf"},
    {5, "V5.00", "unit_cfgfile_regulator/golden/rd01.kvf"},
    {6, "V5.00", "unit_cfgfile_progreg/golden/rf00.kvf"},
    {7, "V5.00", "unit_cfgfile_progreg/golden/rf01.kvf"},
    {8, "V5.00", "unit_cfgfile_progreg/golden/dorvik.kvf"},
    {9, "V5.00", "unit_cfgfile/golden/rh00.kvf"},
    {10, "V5.00", "unit_cfgfile/golden/lg00.kvf"},
    {11, "V5.00", "unit_cfgfile/golden/lg10.kvf"},
    {12, "V5.00", "unit_cfgfile/golden/lg20.kvf"},
    {13, "V5.00", "unit_cfgfile_patrol/golden/lj00.kvf"},
    {14, "V5.00", "unit_cfgfile_patrol/golden/lj40.kvf"},
    {18, "V5.00", "unit_cfgfile_lcd/golden/ns00.kvf"},
    {20, "V5.00", "unit_cfgfile_flow/golden/nw00.kvf"},
    {23, "V5.00", "unit_cfgfile_lcd/golden/ga00.kvf"},
    {24, "V5.00", "unit_cfgfile_lcd/golden/gc00.kvf"},
    {25, "V5.00", "unit_cfgfile_lcd/golden/ge00.kvf"},
    {26, "V5.00", "unit_cfgfile_lcd/golden/gf00.kvf"},
    {27, "V5.00", "unit_cfgfile_lcd/golden/gh00.kvf"},
    {28, "V5.00", "unit_cfgfile_flow/golden/gk00.kvf"},
    {29, "V5.00", "unit_cfgfile_lcd/golden/gk20.kvf"},
    {30, "V5.00", "unit_cfgfile_flow/golden/gk30.kvf"},
    {32, "V2.17", "unit_cfgfile_recorder/golden/xd00_v217.kvf"},
    {33, "V4.13", "unit_cfgfile_recorder/golden/xp00.kvf"},
    {35, "V3.10", "unit_cfgfile_recorder/golden/xf00.kvf"},
    {36, "V2.00", "unit_cfgfile_recorder/golden/xd00c_v200.kvf"},
    {39, "V1.05", "unit_cfgfile_recorder/golden/nz10.kvf"},
    {42, "V5.00", "unit_cfgfile_zd00/golden/zd00.kvf"},
    {44, "V1.00", "unit_cfgfile_recorder/golden/vb10.kvf"},
    {45, "V1.00", "unit_cfgfile_recorder/golden/vb60.kvf"},
    {46, "V1.00", "unit_cfgfile_recorder/golden/vb30.kvf"},
    {47, "V1.00", "unit_cfgfile_recorder/golden/ve10.kvf"},
    {48, "V1.00", "unit_cfgfile_recorder/golden/ve60.kvf"},
    {49, "V1.00", "unit_cfgfile_recorder/golden/ve30.kvf"},
    {50, "V1.00", "unit_cfgfile_recorder/golden/vh10.kvf"},
    {51, "V1.00", "unit_cfgfile_recorder/golden/vh60.kvf"},
    {52, "V1.00", "unit_cfgfile_recorder/golden/vh30.kvf"},
    {56, "V1.00", "unit_cfgfile_recorder/golden/ga00t.kvf"},
    {58, "V5.00", "unit_cfgfile_xt00/golden/xt00.kvf"},
};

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
    for (const Family& f : {kFamilies[0], kFamilies[std::size(kFamilies) - 1]}) {  // key=value and tab-separated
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
