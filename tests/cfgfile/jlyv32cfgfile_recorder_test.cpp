// The configuration-file page on the sheets of the V16 recorders (XD00,
// XD00C, NZ10), the regulator-recorder XF00, the flow recorders (XP00,
// VB60, VE60, VH60), the ultra-thin recorders (VB10, VE10, VH10, GA00T) and
// regulators (VB30, VE30, VH30): golden files loaded into a fresh sheet and
// saved back byte for byte, the members they reach, the value encodings,
// the system section chosen by version, every loop and flow record carried,
// and refused files that change nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cfgfile/jlyv32cfgfile.h"
#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "pages/common/regfield.h"
#include "platform/headless.h"
#include "tests/support/filebytes.h"
#include "tests/support/filesheets.h"
#include "tests/support/sourcepath.h"
#include "tests/support/tempworkdir.h"

namespace {

using filetest::Slurp;
using filetest::Spit;

const std::string kGoldenDir = std::filesystem::absolute(filetest::SourcePath(__FILE__).parent_path() / "golden" / "recorder").string() + "/";

struct Family {
    TypeId model;
    const char* version;
    const char* golden;
    int channels;
};

const Family kFamilies[] = {
    {TypeId::XD00, "V2.17", "xd00_v217.kvf", 60}, {TypeId::XD00C, "V2.00", "xd00c_v200.kvf", 32},
    {TypeId::NZ10, "V1.05", "nz10.kvf", 12},      {TypeId::VB10, "V1.00", "vb10.kvf", 4},
    {TypeId::VE10, "V1.00", "ve10.kvf", 8},       {TypeId::VH10, "V1.00", "vh10.kvf", 10},
    {TypeId::GA00T, "V1.00", "ga00t.kvf", 8},     {TypeId::VB30, "V1.00", "vb30.kvf", 2},
    {TypeId::VE30, "V1.00", "ve30.kvf", 4},       {TypeId::VH30, "V1.00", "vh30.kvf", 4},
    {TypeId::XF00, "V3.10", "xf00.kvf", 24},      {TypeId::XP00, "V4.13", "xp00.kvf", 24},
    {TypeId::VB60, "V1.00", "vb60.kvf", 3},       {TypeId::VE60, "V1.00", "ve60.kvf", 6},
    {TypeId::VH60, "V1.00", "vh60.kvf", 8},
};

void PrintTo(const Family& f, std::ostream* os) { *os << f.golden; }

class RecorderFileTest : public ::testing::Test, protected filetest::FileSheets {
protected:
    void SetUp() override {
        headless::Install();
        m_work.emplace("cfgfile_recorder", false);
    }
    void TearDown() override {
        CloseSheets();
        m_work.reset();
        headless::Install();
    }

    static void Load(CSetCfgSheet& s, const std::string& bytes) {
        Spit("in.kvf", bytes);
        headless::ClearMessageBoxes();
        FileSheets::Load(s, "in.kvf");
    }
    // Into a new file each time (no overwrite question).
    std::string Save(CSetCfgSheet& s) {
        const std::string path = "out" + std::to_string(++m_saves) + ".kvf";
        FileSheets::Save(s, path.c_str());
        return Slurp(path);
    }
    // The line of `key` after `from` in the saved file ("" when there is none).
    static std::string LineOf(const std::string& file, const std::string& key, const std::string& from = "") {
        size_t at = from.empty() ? 0 : file.find(from);
        if (at == std::string::npos) return "";
        at = file.find("\n" + key + "=", at);
        if (at == std::string::npos) return "";
        return file.substr(at + 1, file.find('\n', at + 1) - at - 1);
    }

    std::optional<TempWorkDir> m_work;
    int m_saves = 0;
};

class RecorderGoldenTest : public RecorderFileTest, public ::testing::WithParamInterface<Family> {};

// The golden file loads into a fresh sheet, whose members all differ from it, and saving
// writes it back unchanged: every line reached its member and came back from it.
TEST_P(RecorderGoldenTest, GoldenFileLoadsIntoAFreshSheetAndSavesByteForByte) {
    const Family& f = GetParam();
    const std::string golden = Slurp(kGoldenDir + f.golden);
    ASSERT_FALSE(golden.empty());
    CSetCfgSheet& s = Open(f.model, f.version);
    EXPECT_NE(Save(s), golden);
    Load(s, golden);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(Save(s), golden);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
}

// A file cut short, a misspelt key, a value that is not a number or does not fit, and another
// type's file show "文件格式有误！" and change no member.
TEST_P(RecorderGoldenTest, RefusedFilesChangeNothing) {
    const Family& f = GetParam();
    const std::string golden = Slurp(kGoldenDir + f.golden);
    std::vector<std::pair<std::string, std::string>> bad;
    int line = 0;
    for (size_t end = golden.find('\n'); end + 2 < golden.size(); end = golden.find('\n', end + 1))
        if (++line % 29 == 1) bad.emplace_back("cut after line " + std::to_string(line), golden.substr(0, end + 1));
    const std::string lastBlock = "[Channel " + std::string(f.channels < 10 ? "0" : "") + std::to_string(f.channels) + "]";
    bad.emplace_back("cut in the last channel", golden.substr(0, golden.find("\nk=", golden.find(lastBlock)) + 1));
    auto edited = [&](const char* what, const std::string& from, const std::string& to) {
        std::string file = golden;
        file.replace(file.find(from), from.size(), to);
        bad.emplace_back(what, file);
    };
    edited("misspelt key", "\nRecAlmNum=", "\nRecAlmNo=");
    edited("not a number", "\nSumFlag=", "\nSumFlag=x");
    edited("decimals out of range", "\npoint=", "\npoint=7\nx=");
    edited("count out of range", "\nk_point=", "\nk_point=9\nx=");
    edited("IP field out of range", "\nIP=", "\nIP=300.");
    edited("filter does not fit its byte", "\nFilterK=", "\nFilterK=256\nx=");
    // Loop and flow values that do not fit their registers or lists, where the file has them.
    auto value = [&](const char* key, const char* text, const char* after) {
        const size_t from = golden.find(after);
        const size_t at = from == std::string::npos ? from : golden.find("\n" + std::string(key) + "=", from);
        if (at == std::string::npos) return;
        const size_t start = at + std::strlen(key) + 2;
        std::string file = golden;
        file.replace(start, file.find('\n', start) - start, text);
        bad.emplace_back(std::string(key) + "=" + text, file);
    };
    value("SF", "256", "[Pid Config]");
    value("T", "256", "[Man Config]");
    value("Start", "-1", "[SV Config]");
    value("Humid", "128", "[Fluid Config]");
    value("Dry", "-129", "[Fluid Config]");
    value("KNum", "256", "[Meter Config]");
    value("ClassSum", "6", "[Class Config]");
    value("StartMinute", "2", "[Class Config]");
    value("Gasx_point", "7", "[Fluid Config]");
    // Files of another header (the V16 recorders share theirs).
    auto header = [](const std::string& file) { return file.substr(0, file.find('\n')); };
    for (const Family& other : kFamilies) {
        const std::string file = Slurp(kGoldenDir + other.golden);
        if (header(file) != header(golden)) bad.emplace_back(other.golden, file);
    }

    CSetCfgSheet& s = Open(f.model, f.version);
    const std::string before = Save(s);
    for (const auto& [what, bytes] : bad) {
        SCOPED_TRACE(what);
        Load(s, bytes);
        EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"文件格式有误！"});
        EXPECT_EQ(Save(s), before);
    }
}

// A name, channel tag or unit at or beyond the length its reader keeps (13, 8 and 6 bytes)
// loads as its first bytes, cut at a whole character, and the rest of the file loads with it:
// saving then gives the golden file with those texts cut.
TEST_P(RecorderGoldenTest, TextsAtAndBeyondTheirLimitLoadAsTheirFirstBytes) {
    const Family& f = GetParam();
    const std::string golden = Slurp(kGoldenDir + f.golden);
    struct Case {
        const char* name;
        const char* nameKept;
        const char* tag;
        const char* tagKept;
        const char* unit;
        const char* unitKept;
    };
    const Case cases[] = {
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLM", "PT100-AB", "PT100-AB", "Nm3/hA", "Nm3/hA"},   // 14, 8, 6 bytes
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLM", "PT100-ABC", "PT100-AB", "Nm3/h/s", "Nm3/h/"},
        {"记录仪温度记录仪", "记录仪温度记", "A温度温度", "A温度温", "Kg温度A", "Kg温度"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        auto edit = [&golden](const char* name, const char* tag, const char* unit) {
            std::string file = golden;
            auto replaceValue = [&file](const std::string& key, const char* text) {
                const size_t at = file.find("\n" + key + "=") + key.size() + 2;
                file.replace(at, file.find('\n', at) - at, text);
            };
            replaceValue("MachineName", name);
            replaceValue("ChanName[9]", tag);
            replaceValue("UnitName[7]", unit);
            return file;
        };
        CSetCfgSheet& s = Open(f.model, f.version);
        Load(s, edit(c.name, c.tag, c.unit));
        EXPECT_TRUE(headless::MessageBoxTexts().empty());
        EXPECT_EQ(Save(s), edit(c.nameKept, c.tagKept, c.unitKept));
    }
}

INSTANTIATE_TEST_SUITE_P(Recorders, RecorderGoldenTest, ::testing::ValuesIn(kFamilies));

// The golden lines land in the members they name: the first and the last channel of the
// type, the alarm channel text, the address fields, the curve rows of the second page.
TEST_F(RecorderFileTest, GoldenLinesReachTheirMembers) {
    CSetCfgSheet& xd = Open(TypeId::XD00, "V2.17");
    Load(xd, Slurp(kGoldenDir + "xd00_v217.kvf"));
    const CJlyV16AiDlg& first = xd.m_jlyV16AiDlg[0];
    EXPECT_EQ(first.m_point[0], 1);
    EXPECT_FLOAT_EQ(first.m_Range[0], 1003.7f);
    EXPECT_FLOAT_EQ(first.m_Low[0], -10.0f);
    EXPECT_FLOAT_EQ(first.m_AlmValue[0][1], 196.8f);
    EXPECT_FLOAT_EQ(first.m_FilterK[0], 0.6f);
    EXPECT_FLOAT_EQ(first.m_CutOff[0], -1.3f);
    EXPECT_FLOAT_EQ(first.m_k[0], 0.0f);
    EXPECT_FLOAT_EQ(first.m_b[0], 123.4f);
    EXPECT_EQ(first.m_ChanName[0], CString("PT100-A"));
    EXPECT_EQ(first.m_UnitName[0], CString("MPa"));
    const CJlyV16AiDlg& last = xd.m_jlyV16AiDlg[9];
    EXPECT_EQ(last.m_point[5], 0);
    EXPECT_FLOAT_EQ(last.m_Range[5], 12220.0f);
    EXPECT_EQ(last.m_ChanName[5], CString("温度一"));
    EXPECT_EQ(last.m_AlmNumber[5][3], 3);
    EXPECT_EQ(xd.m_dlgJlyV16Rec.m_RecAlmChan, CString("通道1"));
    EXPECT_EQ(xd.m_dlgJlyV16Sys.m_IPAddr[0], 192);
    EXPECT_EQ(xd.m_dlgJlyV16Sys.m_IPAddr[3], 20);
    EXPECT_FLOAT_EQ(xd.m_dlgJlyV16Sys.m_ColdAdj, -0.1f);
    EXPECT_EQ(xd.m_dlgJlyV16Dis2.m_CurveChan[4][5], 3);  // row 9: (1 + 9 + 5) % 12
    EXPECT_EQ(xd.m_dlgJlyV16Dis2.m_GroupOnOff[4], 1);
    EXPECT_FLOAT_EQ(xd.m_jlyV16AoDlg.m_k[11], -3.5f);

    CSetCfgSheet& vb = Open(TypeId::VB10, "V1.00");
    Load(vb, Slurp(kGoldenDir + "vb10.kvf"));
    EXPECT_EQ(vb.m_dlgJlyV16Dis.m_TouchBeep, 1);
    EXPECT_EQ(vb.m_jlyVH00SysCfg.m_Order, 2);
    EXPECT_EQ(vb.m_jlyV16AiDlg[0].m_ChanName[3], CString("液位"));
}

// Pairs, tenths and texts as the writer forms them from the members.
TEST_F(RecorderFileTest, ValueEncodings) {
    CSetCfgSheet& s = Open(TypeId::VB10, "V1.00");
    CJlyV16AoDlg& ao = s.m_jlyV16AoDlg;
    CJlyV16AiDlg& ai = s.m_jlyV16AiDlg[0];
    struct SelfCase {
        float value;
        const char* count;
        const char* scaled;
    } self[] = {
        {2.5f, "k_point=5", "k=250000"},       {0.0f, "k_point=1", "k=0"},         {123.4f, "k_point=3", "k=123400"},
        {-3.5f, "k_point=4", "k=-35000"},      {150000.0f, "k_point=0", "k=150000"}, {-20000.0f, "k_point=0", "k=-20000"},
        {1.0f, "k_point=5", "k=100000"},       {9999.5f, "k_point=2", "k=999950"},
    };
    for (const SelfCase& c : self) {
        SCOPED_TRACE(c.value);
        ao.m_k[0] = c.value;
        const std::string file = Save(s);
        EXPECT_EQ(LineOf(file, "k_point", "[Ao 01]"), c.count);
        EXPECT_EQ(LineOf(file, "k", "[Ao 01]"), c.scaled);
    }

    struct PointCase {
        int point;
        float range, alarm;
        const char* rangeLine;
        const char* alarmCount;
        const char* alarmLine;
    } byPoint[] = {
        {2, 123.456f, 12.34f, "Range=12346", "AlmValue_point[0]=2", "AlmValue[0]=1234"},
        {0, 100.5f, -7.0f, "Range=101", "AlmValue_point[0]=0", "AlmValue[0]=-7"},
        {3, -1.5f, 0.001f, "Range=-1500", "AlmValue_point[0]=3", "AlmValue[0]=1"},
    };
    for (const PointCase& c : byPoint) {
        SCOPED_TRACE(c.rangeLine);
        ai.m_point[0] = c.point;
        ai.m_Range[0] = c.range;
        ai.m_AlmValue[0][0] = c.alarm;
        const std::string file = Save(s);
        EXPECT_EQ(LineOf(file, "Range", "[Channel 01]"), c.rangeLine);
        EXPECT_EQ(LineOf(file, "Range_point", "[Channel 01]"), "Range_point=" + std::to_string(c.point));
        EXPECT_EQ(LineOf(file, "AlmValue_point[0]", "[Channel 01]"), c.alarmCount);
        EXPECT_EQ(LineOf(file, "AlmValue[0]", "[Channel 01]"), c.alarmLine);
    }

    ai.m_FilterK[0] = 0.5f;
    ai.m_CutOff[0] = -1.25f;
    s.m_jlyVH00SysCfg.m_ColdAdj = -0.05f;
    const std::string file = Save(s);
    EXPECT_EQ(LineOf(file, "FilterK", "[Channel 01]"), "FilterK=5");
    EXPECT_EQ(LineOf(file, "CutOff", "[Channel 01]"), "CutOff=-13");
    EXPECT_EQ(LineOf(file, "ColdAdj"), "ColdAdj=-1");
}

// A longer channel tag or unit than its reader keeps is written whole, as the page holds it.
TEST_F(RecorderFileTest, LongTextsAreWrittenWhole) {
    CSetCfgSheet& s = Open(TypeId::VH10, "V1.00");
    s.m_jlyV16AiDlg[1].m_ChanName[3] = "ABC温度温度";  // channel 10
    s.m_jlyV16AiDlg[1].m_UnitName[3] = "Nm3温度";
    const std::string file = Save(s);
    EXPECT_EQ(LineOf(file, "ChanName[9]", "[Channel 10]"), "ChanName[9]=ABC温度温度");
    EXPECT_EQ(LineOf(file, "UnitName[7]", "[Channel 10]"), "UnitName[7]=Nm3温度");
    CSetCfgSheet& back = Open(TypeId::VH10, "V1.00");
    Load(back, file);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(back.m_jlyV16AiDlg[1].m_ChanName[3], CString("ABC温度"));
    EXPECT_EQ(back.m_jlyV16AiDlg[1].m_UnitName[3], CString("Nm3温"));
}

// The system section the version selects: the V16 system page's or the one with parity,
// byte order, mask and gateway. The XP00 and XF00 files carry the V16 page's whatever the
// sheet shows.
TEST_F(RecorderFileTest, VersionChoosesTheSystemSection) {
    struct Case {
        TypeId model;
        const char* version;
        bool v16;
    } cases[] = {
        {TypeId::XD00, "V2.17", true},   {TypeId::XD00, "V2.40", false}, {TypeId::XD00, "V2.1", false},
        {TypeId::XD00C, "V1.00", true},  {TypeId::XD00C, "V2.00", false}, {TypeId::NZ10, "V1.05", true},
        {TypeId::NZ10, "V3.00", true},   {TypeId::XP00, "V4.13", true},   {TypeId::XP00, "V4.30", true},
        {TypeId::XF00, "V3.10", true},   {TypeId::XF00, "V3.20", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(IndexOf(c.model)) + " " + c.version);
        CSetCfgSheet& s = Open(c.model, c.version);
        const std::string file = Save(s);
        EXPECT_EQ(file.find("\nParity=") == std::string::npos, c.v16);
        EXPECT_EQ(file.find("\nIPmask=") == std::string::npos, c.v16);
        EXPECT_NE(file.find("\nIP="), std::string::npos);
    }
}

// The ultra-thin recorders' counts: output and channel blocks, and the touch sound line,
// which only the GA00T lacks.
TEST_F(RecorderFileTest, UltraThinCountsByType) {
    struct Case {
        TypeId model;
        int outputs, channels;
        bool beep;
    } cases[] = {
        {TypeId::VB10, 1, 4, true}, {TypeId::VE10, 3, 8, true}, {TypeId::VH10, 4, 10, true}, {TypeId::GA00T, 4, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(IndexOf(c.model));
        CSetCfgSheet& s = Open(c.model, "V1.00");
        const std::string file = Save(s);
        auto count = [&](const std::string& what) {
            int n = 0;
            for (size_t at = file.find(what); at != std::string::npos; at = file.find(what, at + 1)) ++n;
            return n;
        };
        EXPECT_EQ(count("\n[Ao "), c.outputs);
        EXPECT_EQ(count("\n[Channel "), c.channels);
        EXPECT_EQ(count("\nTouchBeep="), c.beep ? 1 : 0);
        EXPECT_EQ(count("\nfloat_order="), 1);
        EXPECT_EQ(count("\nMaskAddr="), 1);
        EXPECT_EQ(count("\nGateAddr="), 1);
    }
}

// The regulators' loops: what is typed for the loop shown is in its record when saving, every
// record is carried, the pages still show their loop shown, and the fixed lines carry nothing.
TEST_F(RecorderFileTest, UltraThinRegulatorLoops) {
    const std::string golden = Slurp(kGoldenDir + "ve30.kvf");
    CSetCfgSheet& s = Open(TypeId::VE30, "V1.00");
    s.m_VH30CtrlDlg.m_nCurLoop = 1;
    s.m_VH30SVsDlg.m_nCurLoop = 1;
    std::string file = golden;
    file.replace(file.find("PWMPoint=0"), 10, "PWMPoint=7");
    file.replace(file.find("PidMode=0"), 9, "PidMode=3");
    Load(s, file);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(s.m_VH30CtrlDlg.m_loop[0].PVin, 2);
    EXPECT_EQ(s.m_VH30CtrlDlg.m_loop[1].I, 242);
    EXPECT_EQ(s.m_VH30CtrlDlg.m_loop[1].Low, -100);
    EXPECT_FLOAT_EQ(s.m_VH30CtrlDlg.m_loop[1].SV, -3.5f);
    EXPECT_FLOAT_EQ(s.m_VH30SVsDlg.m_loop[0].SV[4], 12.5f);  // step 5 of loop 1: count 4, 125000
    EXPECT_EQ(s.m_VH30SVsDlg.m_loop[1].T[35], 362);
    EXPECT_FLOAT_EQ(s.m_pidV16AlmDlg.m_loop[1].alm[3].AlmValue, 2.5f);
    EXPECT_EQ(s.m_VH30SVsDlg.m_shownRecord.Index(), 1);  // the controls show loop 2's record
    EXPECT_EQ(Save(s), golden);

    s.m_VH30CtrlDlg.m_loop[1].I = 999;  // typed on the page for loop 2, the loop shown
    const std::string saved = Save(s);
    EXPECT_EQ(LineOf(saved, "I", "[Ctrl 02]"), "I=999");
    EXPECT_EQ(LineOf(saved, "I", "[Ctrl 01]"), "I=241");
}

// The regulator-recorder's eight loops: every record carried, what is typed for the loop shown
// in its record when saving, the pages showing their shown loop's loaded record, the V16 system
// section whatever the version, and numbers that do not fit their registers refused.
TEST_F(RecorderFileTest, RegulatorRecorderLoops) {
    const std::string golden = Slurp(kGoldenDir + "xf00.kvf");
    CSetCfgSheet& s = Open(TypeId::XF00, "V3.20");  // the sheet shows the other system page
    s.m_pidV16CtrlDlg.m_nCurLoop = 7;
    s.m_pidV16AlmDlg.m_nCurLoop = 2;
    s.m_pidV16SVsCfg.m_nCurLoop = 5;
    std::string renumbered = golden;
    renumbered.replace(renumbered.find("[Ctrl 01]"), 9, "[Ctrl 08]");  // block numbers are not compared
    Load(s, renumbered);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    const CPidV16CtrlDlg& c = s.m_pidV16CtrlDlg;
    EXPECT_EQ(c.m_loop[0].PVin, 3);
    EXPECT_FLOAT_EQ(c.m_loop[0].P, 2.5f);
    EXPECT_FLOAT_EQ(c.m_loop[0].SV, 25.0f);  // count 4, 250000
    EXPECT_EQ(c.m_loop[0].Range, 999);       // tenths as stored
    EXPECT_EQ(c.m_loop[7].D, 48);
    EXPECT_FLOAT_EQ(c.m_loop[7].SV, 99999.0f);
    EXPECT_EQ(c.m_loop[c.m_shownRecord.Index()].PVin, 10);  // loop 8 shown
    EXPECT_FLOAT_EQ(c.m_shownRecord.Shown(c.m_loop[7].Range, 10.0f), 99.2f);
    EXPECT_FLOAT_EQ(s.m_pidV16AlmDlg.m_loop[2].alm[3].AlmValue, 33.25f);
    EXPECT_EQ(s.m_pidV16AlmDlg.m_shownRecord.Index(), 2);
    EXPECT_EQ(s.m_pidV16SVsCfg.m_loop[7].T[35], 836);
    EXPECT_EQ(s.m_pidV16SVsCfg.m_shownRecord.Index(), 5);
    EXPECT_EQ(s.m_dlgJlyV16Sys.m_Addr, 17);
    EXPECT_EQ(Save(s), golden);

    s.m_pidV16CtrlDlg.m_loop[7].I = 999;  // typed on the page for loop 8, the loop shown
    const std::string saved = Save(s);
    EXPECT_EQ(LineOf(saved, "I", "[Ctrl 08]"), "I=999");
    EXPECT_EQ(LineOf(saved, "I", "[Ctrl 07]"), "I=207");
    EXPECT_EQ(saved.find("\nParity="), std::string::npos);

    // The output period is one byte: 256 neither loads nor saves.
    const std::string before = Save(s);
    std::string wide = golden;
    wide.replace(wide.find("\nT=2\n"), 5, "\nT=256\n");
    Load(s, wide);
    EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"文件格式有误！"});
    EXPECT_EQ(Save(s), before);
    s.m_pidV16CtrlDlg.m_loop[3].T = 256;
    headless::ClearMessageBoxes();
    FileSheets::Save(s, "refused.kvf");
    ASSERT_EQ(headless::MessageBoxTexts().size(), 1u);
    EXPECT_NE(headless::MessageBoxTexts()[0].str().find("超出范围(0～255)"), std::string::npos);
    // A loop record no control shows: named on the page whose section carries it.
    const CString tab = s.GetTabControl()->GetItemText(s.GetPageIndex(&s.m_pidV16CtrlDlg));
    EXPECT_FALSE(tab.IsEmpty());
    EXPECT_EQ(headless::MessageBoxTexts()[0].Find(tab + "："), 0) << headless::MessageBoxTexts()[0].str();
    EXPECT_FALSE(std::filesystem::exists("refused.kvf"));
}

// The flow recorders' flows: the records of the file's flows carried, the others left alone, the
// shown flow's record saved as it stands and shown again after loading; the device, tag,
// shift and alarm lines as the layout writes them.
TEST_F(RecorderFileTest, FlowRecorderFlows) {
    CSetCfgSheet& s = Open(TypeId::XP00, "V4.13");
    Load(s, Slurp(kGoldenDir + "xp00.kvf"));
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_FLOAT_EQ(s.m_LLV16MeterDlg.m_flow[0].D20, 150.0f);
    EXPECT_FLOAT_EQ(s.m_LLV16MeterDlg.m_flow[0].AD, 11.6f);
    EXPECT_EQ(s.m_LLV16MeterDlg.m_flow[s.m_LLV16MeterDlg.m_nCurFlow].KNum, 1);  // flow 1 shown: one segment
    EXPECT_EQ(s.m_LLV16CompDlg.m_flow[1].FlowName, CString("流量一"));
    EXPECT_EQ(s.m_LLV16CompDlg.m_flow[2].FlowName, CString("ABCDEFGH"));
    EXPECT_EQ(s.m_LLV16CompDlg.m_flow[3].FlowName, CString(""));
    EXPECT_EQ(s.m_LLV16CompDlg.m_flow[s.m_LLV16CompDlg.m_nCurFlow].FlowName, CString("FT-101"));
    EXPECT_EQ(s.m_LLV16ClassDlg.m_ClassSum, 2);
    EXPECT_EQ(s.m_LLV16ClassDlg.m_EndMinute[4], 1);
    EXPECT_FLOAT_EQ(s.m_LLV16AlmDlg.m_flow[7].alm[1].AlmValue, 360.5f);  // "[HeatAlm 01]" of flow 8
    EXPECT_EQ(s.m_LLV16FluidDlg.m_flow[7].Dry, -12);
    EXPECT_FLOAT_EQ(s.m_LLV16COALGAS.m_flow[0].Gasx[17], 21.25f);
    float sum = 0.0f;
    for (float g : s.m_LLV16COALGAS.m_flow[0].Gasx) sum += g;
    EXPECT_FLOAT_EQ(s.m_LLV16COALGAS.m_sum, sum);  // the shown flow's total formed again

    s.m_LLV16MeterDlg.m_nCurFlow = 2;
    s.m_LLV16MeterDlg.m_flow[2].D20 = 150.0f;  // typed for flow 3, shown
    s.m_LLV16MeterDlg.m_flow[2].AD = 11.6f;
    const std::string saved = Save(s);
    const std::string flow3 = saved.substr(saved.find("[Flow 03]", saved.find("[Meter Config]")));
    EXPECT_EQ(LineOf(flow3, "D20_point"), "D20_point=3");
    EXPECT_EQ(LineOf(flow3, "AD_point"), "AD_point=4");
    EXPECT_EQ(LineOf(flow3, "D20"), "D20=150000");
    EXPECT_EQ(LineOf(flow3, "AD"), "AD=116000");

    // One flow: the records of flows 2 to 8 and outputs 2 to 12 neither go out nor change.
    CSetCfgSheet& vb = Open(TypeId::VB60, "V1.00");
    vb.m_LLV16CompDlg.m_flow[1].FlowUnit = 5;
    vb.m_LLV16FluidDlg.m_flow[7].Humid = 9;
    vb.m_jlyV16AoDlg.m_Channel[1] = 4;
    Load(vb, Slurp(kGoldenDir + "vb60.kvf"));
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(vb.m_LLV16CompDlg.m_flow[1].FlowUnit, 5);
    EXPECT_EQ(vb.m_LLV16FluidDlg.m_flow[7].Humid, 9);
    EXPECT_EQ(vb.m_jlyV16AoDlg.m_Channel[1], 4);
    const std::string one = Save(vb);
    EXPECT_EQ(one.find("[Flow 02]"), std::string::npos);
    EXPECT_NE(one.find("\nTouchBeep="), std::string::npos);
    EXPECT_NE(one.find("\nfloat_order="), std::string::npos);

    // The VH60's channels 7 and 8 are the second input page's first two.
    CSetCfgSheet& vh = Open(TypeId::VH60, "V1.00");
    Load(vh, Slurp(kGoldenDir + "vh60.kvf"));
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    CSetCfgSheet& ve = Open(TypeId::VE10, "V1.00");
    Load(ve, Slurp(kGoldenDir + "ve10.kvf"));
    EXPECT_EQ(vh.m_jlyV16AiDlg[1].m_ChanName[1], ve.m_jlyV16AiDlg[1].m_ChanName[1]);
    EXPECT_FLOAT_EQ(vh.m_jlyV16AiDlg[1].m_Range[0], ve.m_jlyV16AiDlg[1].m_Range[0]);
}

// A tag longer than the record's 8 bytes goes out cut at a whole character, and a longer one
// in a file loads as its first 8; a shift count or minute index that the lists do not hold
// (which the page would refuse too) is refused on saving, naming the field.
TEST_F(RecorderFileTest, FlowRecorderTagsAndShifts) {
    CSetCfgSheet& s = Open(TypeId::VE60, "V1.00");
    s.m_LLV16CompDlg.m_flow[1].FlowName = "ABC温度温度";
    std::string file = Save(s);
    EXPECT_EQ(LineOf(file, "FlowName", "[Flow 02]"), "FlowName=ABC温度");
    std::string longer = file;
    longer.replace(longer.find("FlowName=ABC温度"), 16, "FlowName=ABCDEFGHI");
    Load(s, longer);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(s.m_LLV16CompDlg.m_flow[1].FlowName, CString("ABCDEFGH"));

    for (int* member : {&s.m_LLV16ClassDlg.m_ClassSum, &s.m_LLV16ClassDlg.m_StartMinute[2]}) {
        const int kept = *member;
        *member = 7;
        headless::ClearMessageBoxes();
        FileSheets::Save(s, "refused.kvf");
        ASSERT_EQ(headless::MessageBoxTexts().size(), 1u);
        EXPECT_NE(headless::MessageBoxTexts()[0].str().find("超出范围("), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists("refused.kvf"));
        *member = kept;
    }
}

// A value a line cannot carry is refused on saving, named by the page field whose key the line
// takes: an input channel's, an output's, a group's and a curve's of either display page, an
// address octet's, and a key the file spells otherwise.
TEST_F(RecorderFileTest, RefusedSaveNamesTheFieldOfItsLine) {
    struct Case {
        TypeId model;
        const char* version;
        void (*set)(CSetCfgSheet&);
        const char* message;
    };
    const Case cases[] = {
        {TypeId::XD00, "V2.17", [](CSetCfgSheet& s) { s.m_jlyV16AiDlg[1].m_FilterK[0] = 30.0f; }, "通道7滤波系数超出范围(0～255)"},
        {TypeId::XD00, "V2.17", [](CSetCfgSheet& s) { s.m_jlyV16AiDlg[9].m_AlmNumber[5][3] = 300; },
         "通道60上上限触点超出范围(-1～255)"},
        {TypeId::XD00, "V2.17", [](CSetCfgSheet& s) { s.m_jlyV16AoDlg.m_Range[11] = 3e9f; }, "输出通道12输出上限超出范围("},
        {TypeId::XD00, "V2.17", [](CSetCfgSheet& s) { s.m_dlgJlyV16Dis2.m_GroupOnOff[2] = 300; }, "曲线组合8启用超出范围(-1～255)"},
        {TypeId::XD00, "V2.17", [](CSetCfgSheet& s) { s.m_dlgJlyV16Dis.m_CurveChan[0][0] = -5; }, "曲线组合1曲线一通道超出范围(-1～255)"},
        {TypeId::XD00, "V2.17", [](CSetCfgSheet& s) { s.m_dlgJlyV16Dis2.m_CurveColor[1][5] = 300; }, "曲线组合7曲线六颜色超出范围(-1～255)"},
        {TypeId::XD00, "V2.17", [](CSetCfgSheet& s) { s.m_dlgJlyV16Sys.m_IPAddr[2] = 300; }, "IP地址超出范围(0～255)"},
        {TypeId::VB10, "V1.00", [](CSetCfgSheet& s) { s.m_jlyVH00SysCfg.m_Order = 300; }, "字节交换超出范围(-1～255)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        CSetCfgSheet& s = Open(c.model, c.version);
        c.set(s);
        headless::ClearMessageBoxes();
        FileSheets::Save(s, "refused.kvf");
        ASSERT_EQ(headless::MessageBoxTexts().size(), 1u);
        EXPECT_NE(headless::MessageBoxTexts()[0].str().find(c.message), std::string::npos)
            << headless::MessageBoxTexts()[0].str();
        EXPECT_FALSE(std::filesystem::exists("refused.kvf"));
    }
}

// A -1 typed into an edit ("打印间隔") is a number the file cannot carry, not a list with
// nothing chosen: the save names the range.
TEST_F(RecorderFileTest, ANegativeNumberTypedIntoAnEditIsRefusedWithItsRange) {
    constexpr int kPrintInterval = 1305;
    struct Case {
        TypeId model;
        const char* version;
        CPropertyPage& (*page)(CSetCfgSheet&);
    };
    const Case cases[] = {
        {TypeId::XD00, "V2.17", [](CSetCfgSheet& s) -> CPropertyPage& { return s.m_dlgJlyV16Sys; }},
        {TypeId::VB10, "V1.00", [](CSetCfgSheet& s) -> CPropertyPage& { return s.m_jlyVH00SysCfg; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(IndexOf(c.model));
        CSetCfgSheet& s = Open(c.model, c.version);
        CPropertyPage& page = c.page(s);
        ASSERT_TRUE(s.SetActivePage(&page));
        ASSERT_TRUE(headless::Type(page, kPrintInterval, "-1"));
        ASSERT_TRUE(s.SetActivePage(&s.m_jlyV32CfgFile));
        headless::ClearMessageBoxes();
        FileSheets::Save(s, "refused.kvf");
        ASSERT_EQ(headless::MessageBoxTexts().size(), 1u);
        EXPECT_EQ(headless::MessageBoxTexts()[0].str(), "系统组态：打印间隔超出范围(0～65535)");
        EXPECT_FALSE(std::filesystem::exists("refused.kvf"));
    }
}

}  // namespace
