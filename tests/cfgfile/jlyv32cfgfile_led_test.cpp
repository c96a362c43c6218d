// The configuration-file page on the sheets of the RB00 and RC00 indicators,
// the RH00 manual station and the LG00, LG10 and LG20 meters: golden files
// read into every carried member (found through the pages' own file keys)
// and written back byte for byte, round trips into a fresh sheet, refused
// files that change nothing, the file dialogs, and the types without a file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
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

const std::string kGoldenDir = filetest::GoldenDir(__FILE__, "led");

bool Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

struct Family {
    TypeId model;
    const char* golden;
    const char* header;
    CRegPage* (*first)(CSetCfgSheet&);
    CRegPage* (*second)(CSetCfgSheet&);
};

const Family kFamilies[] = {
    {TypeId::RB00, "rb00.kvf", "[QTVRB00 Config]", [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledx1Cfg1Dlg; },
     [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledx1Cfg2Dlg; }},
    {TypeId::RC00, "rc00.kvf", "[QTVRC00 Config]", [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledx2Cfg1Dlg; },
     [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledx2Cfg2Dlg; }},
    {TypeId::RH00, "rh00.kvf", "[QTVRH00 Config]", [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledManCfg1Dlg; },
     [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledManCfg2Dlg; }},
    {TypeId::LG00, "lg00.kvf", "[QTVLG00 Config]", [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledLLCfg1Dlg; },
     [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledLLCfg2Dlg; }},
    {TypeId::LG10, "lg10.kvf", "[QTVLG10 Config]", [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledRLCfg1Dlg; },
     [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledRLCfg2Dlg; }},
    {TypeId::LG20, "lg20.kvf", "[QTVLG20 Config]", [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledRjyCfg1Dlg; },
     [](CSetCfgSheet& s) -> CRegPage* { return &s.m_ledRjyCfg2Dlg; }},
};

void PrintTo(const Family& f, std::ostream* os) { *os << f.golden; }

class CfgFileTest : public filetest::FamilyFileTest {
protected:
    CfgFileTest() : FamilyFileTest("cfgfile") {}

};

class FamilyTest : public CfgFileTest, public ::testing::WithParamInterface<Family> {};

// The golden file loads into every member its keys name, and saving writes it back unchanged.
TEST_P(FamilyTest, GoldenFileLoadsEveryKeyAndSavesByteForByte) {
    const Family& f = GetParam();
    const std::string golden = Slurp(kGoldenDir + f.golden);
    const std::vector<KeyLine> keys = KeyLines(golden);
    CSetCfgSheet& s = Open(f.model);
    for (const KeyLine& k : keys) ASSERT_TRUE(SectionMember(f, s, k)) << "no member for " << k.key;
    ExpectGoldenLoadsAndSaves(s, golden, Expected(keys, KeyOf<KeyLine>), SectionValues(f, keys));
}

// Random values in every carried member of one sheet come back in a fresh sheet, floats to six
// decimals.
TEST_P(FamilyTest, RoundTripIntoAFreshSheet) {
    const Family& f = GetParam();
    const std::vector<KeyLine> keys = KeyLines(Slurp(kGoldenDir + f.golden));
    CSetCfgSheet& a = Open(f.model);
    FillRandomly(a, keys, [&f](CSetCfgSheet& s, const KeyLine& k) { return SectionMember(f, s, k); }, IndexOf(f.model));
    CSetCfgSheet& b = ExpectRoundTrip(a, f.model, SectionValues(f, keys));
    EXPECT_EQ(b.m_jlyV32CfgFile.m_strFilePath, "trip.kvf");
}

// A file cut short at any line, CR LF line ends, another family's file, a misspelt key: refused
// ones show "文件格式有误！" and change no member.
TEST_P(FamilyTest, RefusedFilesChangeNothing) {
    const Family& f = GetParam();
    const std::string golden = Slurp(kGoldenDir + f.golden);
    const std::vector<KeyLine> keys = KeyLines(golden);
    filetest::BadFiles bad = CutShort(golden);
    bad.emplace_back("misspelt key", filetest::Replaced(golden, "\npk", "\npK"));
    bad.emplace_back("another family's header",
                     filetest::Replaced(golden, f.header, f.model == TypeId::RB00 ? "[QTVRC00 Config]" : "[QTVRB00 Config]"));
    CSetCfgSheet& s = Open(f.model);
    ExpectRefused(s, bad, SectionValues(f, keys));

    std::string crlf;
    for (char c : golden) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    headless::ClearMessageBoxes();
    Spit("crlf.kvf", crlf);
    Load(s, "crlf.kvf");
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(SectionValues(f, keys)(s), Expected(keys, KeyOf<KeyLine>));
}

INSTANTIATE_TEST_SUITE_P(Led, FamilyTest, ::testing::ValuesIn(kFamilies));

// Members of the pages that the files do not carry keep their values.
TEST_F(CfgFileTest, UncarriedMembersKeepTheirValues) {
    CSetCfgSheet& rc = Open(TypeId::RC00);
    rc.m_ledx2Cfg2Dlg.m_almsrc1 = 2;
    rc.m_ledx2Cfg2Dlg.m_almsrc4 = 1;
    Spit("rc.kvf", Slurp(kGoldenDir + "rc00.kvf"));
    Load(rc, "rc.kvf");
    EXPECT_EQ(rc.m_ledx2Cfg2Dlg.m_almsrc1, 2);
    EXPECT_EQ(rc.m_ledx2Cfg2Dlg.m_almsrc4, 1);
    EXPECT_EQ(rc.m_ledx2Cfg2Dlg.m_almtype4, 6);

    CSetCfgSheet& rh = Open(TypeId::RH00);
    rh.m_ledManCfg2Dlg.m_outlow = 4.0f;
    rh.m_ledManCfg2Dlg.m_outrange = 20.0f;
    Spit("rh.kvf", Slurp(kGoldenDir + "rh00.kvf"));
    Load(rh, "rh.kvf");
    EXPECT_FLOAT_EQ(rh.m_ledManCfg2Dlg.m_outlow, 4.0f);
    EXPECT_FLOAT_EQ(rh.m_ledManCfg2Dlg.m_outrange, 20.0f);
    EXPECT_EQ(rh.m_ledManCfg2Dlg.m_vtype, 0);
}

// The flow and heat meters' files look alike: one loaded on the other type, even under that
// type's header, is refused whole and changes nothing.
TEST_F(CfgFileTest, MeterFileOnTheOtherMeterChangesNothing) {
    std::string lg10AsLg00 = Slurp(kGoldenDir + "lg10.kvf");
    lg10AsLg00.replace(0, 16, "[QTVLG00 Config]");
    const std::vector<std::pair<TypeId, std::string>> cases = {
        {TypeId::LG10, Slurp(kGoldenDir + "lg00.kvf")},  // the flow meter's file on the heat meter
        {TypeId::LG00, lg10AsLg00},                      // the heat meter's file headed as the flow meter's
    };
    for (const auto& [model, bytes] : cases) {
        SCOPED_TRACE(IndexOf(model));
        CSetCfgSheet& s = Open(model);
        s.m_ledLLCfg1Dlg.m_K4 = 2.5f;
        s.m_ledLLCfg1Dlg.m_A1 = 7.0f;
        s.m_ledRLCfg1Dlg.m_K4 = 2.5f;
        s.m_ledRLCfg2Dlg.m_comptype = 2;
        headless::ClearMessageBoxes();
        Spit("other.kvf", bytes);
        Load(s, "other.kvf");
        EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"文件格式有误！"});
        EXPECT_FLOAT_EQ(s.m_ledLLCfg1Dlg.m_K4, 2.5f);
        EXPECT_FLOAT_EQ(s.m_ledLLCfg1Dlg.m_A1, 7.0f);
        EXPECT_FLOAT_EQ(s.m_ledRLCfg1Dlg.m_K4, 2.5f);
        EXPECT_EQ(s.m_ledRLCfg2Dlg.m_comptype, 2);
        EXPECT_EQ(s.m_ledLLCfg1Dlg.m_loc, 0);
        EXPECT_EQ(s.m_ledRLCfg1Dlg.m_loc, 0);
    }
}

// The manual station's file holds the external setpoint's range twice; the second pair wins.
TEST_F(CfgFileTest, ManualStationTakesTheSecondRangePair) {
    std::string file = Slurp(kGoldenDir + "rh00.kvf");
    size_t second = file.rfind("low=-5.000000");
    file.replace(second, 13, "low=-7.000000");
    size_t range2 = file.rfind("range=105.000000");
    file.replace(range2, 16, "range=205.000000");
    Spit("rh.kvf", file);
    CSetCfgSheet& s = Open(TypeId::RH00);
    Load(s, "rh.kvf");
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_FLOAT_EQ(s.m_ledManCfg2Dlg.m_low, -7.0f);
    EXPECT_FLOAT_EQ(s.m_ledManCfg2Dlg.m_range, 205.0f);
}

TEST_F(CfgFileTest, FileDialogsAskAsTheyShould) {
    CSetCfgSheet& s = Open(TypeId::RB00);
    Save(s, "a.kvf");
    Load(s, "a.kvf");
    ASSERT_EQ(headless::FileDialogs().size(), 2u);
    const FileDialogRequest& save = headless::FileDialogs()[0].request;
    EXPECT_FALSE(save.open);
    EXPECT_EQ(save.initialName, "cfg0001.kvf");
    EXPECT_EQ(save.defaultExt, "KVF");
    EXPECT_TRUE(save.flags & OFN_OVERWRITEPROMPT);
    EXPECT_TRUE(save.flags & OFN_HIDEREADONLY);
    ASSERT_EQ(save.filters.size(), 2u);
    EXPECT_EQ(save.filters[0].first, "kvf Files(*.kvf)");
    EXPECT_EQ(save.filters[0].second, "*.kvf");
    EXPECT_EQ(save.filters[1].first, "All Files(*.*)");
    const FileDialogRequest& open = headless::FileDialogs()[1].request;
    EXPECT_TRUE(open.open);
    EXPECT_EQ(open.initialName, "*.kvf");
    EXPECT_TRUE(open.flags & OFN_FILEMUSTEXIST);
    ASSERT_EQ(open.filters.size(), 2u);
    EXPECT_EQ(open.filters[0].first, "All Files(*.kvf)");
    EXPECT_EQ(open.filters[1].first, "All Files (*.*)");
}

// The path of the file last chosen for loading shows in the page; saving and cancelling leave it.
TEST_F(CfgFileTest, PathShownAfterLoadOnly) {
    CSetCfgSheet& s = Open(TypeId::RB00);
    Save(s, "first.kvf");
    EXPECT_EQ(s.m_jlyV32CfgFile.m_strFilePath, "");
    Load(s, "first.kvf");
    EXPECT_EQ(s.m_jlyV32CfgFile.m_strFilePath, "first.kvf");
    CWnd* edit = s.m_jlyV32CfgFile.GetDlgItem(1725);
    ASSERT_NE(edit, nullptr);
    CString shown;
    edit->GetWindowText(shown);
    EXPECT_EQ(shown, "first.kvf");
    Save(s, "second.kvf");
    EXPECT_EQ(s.m_jlyV32CfgFile.m_strFilePath, "first.kvf");
    headless::CancelFileDialog();
    headless::Click(s.m_jlyV32CfgFile, 1087);
    EXPECT_EQ(s.m_jlyV32CfgFile.m_strFilePath, "first.kvf");
    headless::CancelFileDialog();
    headless::Click(s.m_jlyV32CfgFile, 1022);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
}

// Types without file routines neither ask for a file nor touch one, and never report a load.
TEST_F(CfgFileTest, TypesWithoutAFileSaySo) {
    struct Case {
        TypeId model;
        const char* text;
    };
    const std::vector<Case> cases = {{TypeId::NU00, "该仪表类型没有组态文件"},
                                     {TypeId::NW70, "该仪表类型没有组态文件"},
                                     {TypeId::XP00C, "该仪表类型没有组态文件"},
                                     {TypeId::XF00C, "该仪表类型没有组态文件"}};
    Spit("keep.kvf", "old\n");
    for (const Case& c : cases) {
        CSetCfgSheet& s = Open(c.model);
        headless::ClearMessageBoxes();
        const size_t dialogs = headless::FileDialogs().size();
        Save(s, "keep.kvf");
        Load(s, "keep.kvf");
        EXPECT_EQ(headless::MessageBoxTexts(), (std::vector<CString>{c.text, c.text})) << IndexOf(c.model);
        EXPECT_EQ(headless::FileDialogs().size(), dialogs) << IndexOf(c.model);
        headless::CancelFileDialog();  // drop the unused answers
        headless::CancelFileDialog();
        EXPECT_EQ(Slurp("keep.kvf"), "old\n");
        EXPECT_EQ(s.m_jlyV32CfgFile.m_strFilePath, "");
    }
}

// A file that cannot be written or read: a message with its path (a save the system refused
// with the system's reason on a second line), nothing else changes.
TEST_F(CfgFileTest, FilesThatCannotBeWrittenOrReadShowTheirPath) {
    CSetCfgSheet& s = Open(TypeId::RB00);
    Save(s, "missing/a.kvf");
    EXPECT_EQ(headless::MessageBoxTexts(),
              std::vector<CString>{CString("无法保存文件：missing/a.kvf\n") + std::strerror(ENOENT)});
    EXPECT_FALSE(Exists("missing"));

    // The kernel's memory file of the process is a regular file whose reading fails.
    headless::ClearMessageBoxes();
    ASSERT_EQ(symlink("/proc/self/mem", "mem.kvf"), 0);
    s.m_ledx1Cfg1Dlg.m_loc = 5;
    Load(s, "mem.kvf");
    EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"无法打开文件：mem.kvf"});
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    EXPECT_EQ(s.m_ledx1Cfg1Dlg.m_loc, 5);

    // A value the file cannot hold (a float that is not finite) fails the save, naming the
    // field; the old file stays.
    headless::ClearMessageBoxes();
    Spit("old.kvf", "old\n");
    s.m_ledx1Cfg2Dlg.m_pb = std::numeric_limits<float>::infinity();
    headless::AnswerMessageBox(IDYES);  // replace the existing file
    Save(s, "old.kvf");
    EXPECT_EQ(headless::MessageBoxTexts().back(), "二级菜单：输入迁移零点超出范围(-3.40282e+38～3.40282e+38)");
    EXPECT_EQ(Slurp("old.kvf"), "old\n");
}

}  // namespace
