// The configuration-file page on the XT00 sheet, whose file is tab-separated:
// the golden file loaded into a fresh sheet and saved back byte for byte, the
// members of every page it reaches, the section rules (scaled pairs, numbers
// scaled by a channel's decimals, split runs, blocks per kind, header and
// end lines), texts cut to their fields, saves refused before anything is
// written, and damaged files that change nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "platform/headless.h"
#include "tests/support/familyfiletest.h"
#include "tests/support/filebytes.h"
#include "tests/support/filesheets.h"
#include "tests/support/sectioncases.h"
#include "tests/support/sourcepath.h"
#include "tests/support/tempworkdir.h"

namespace {

using filetest::Slurp;

// Derived from this source's own path, so the golden file is found beside the tests and not looked
// up in the current directory.
const std::string kGolden = (filetest::SourcePath(__FILE__).parent_path() / "golden" / "xt00" / "xt00.kvf").string();

// Keeps the golden file's bytes for each test and gets every variant by editing a copy of them.
// Loads and saves go through the family helpers; a load reports trouble as a message box, and a
// refused save comes back as an empty string.
class XT00FileTest : public filetest::FamilyFileTest {
protected:
    XT00FileTest() : FamilyFileTest("cfgfile_xt00") {}
    void SetUp() override {
        FamilyFileTest::SetUp();
        golden = Slurp(kGolden);
        // A refused save also gives an empty string, so an unread golden file would compare equal
        // to it. The fatal check here keeps the test body from running at all.
        ASSERT_FALSE(golden.empty());
    }
    static void Load(CSetCfgSheet& s, const std::string& bytes) { LoadFile(s, bytes); }
    std::string Save(CSetCfgSheet& s) { return SaveNewFile(s); }
    // The golden file with the first `from` after `after` replaced by `to`.
    std::string Edited(const std::string& from, const std::string& to, const std::string& after = "") const {
        // Keys such as Range or SType stand in many channel blocks, and the replacement takes the
        // first match. `after` moves the start of the search to the wanted block; left empty, the
        // search runs from the first byte.
        const size_t start = after.empty() ? 0 : golden.find(after);
        EXPECT_NE(start, std::string::npos) << after;
        // The check above only records the failure and goes on, and substr with npos would throw.
        // The unedited file is returned so that the test ends with the recorded failure.
        if (start == std::string::npos) return golden;
        // What precedes the anchor is copied unchanged and only the rest is searched, so an
        // earlier block with the same line stays as it was.
        return golden.substr(0, start) + pagetest::Replaced(golden.substr(start), from, to);
    }
    // A sheet holding the golden file.
    CSetCfgSheet& Golden() {
        CSetCfgSheet& s = Open(TypeId::XT00);
        Load(s, golden);
        // A load has no result to check here; a refused file would show a box, so no box means
        // that the file was taken.
        EXPECT_TRUE(headless::MessageBoxTexts().empty());
        return s;
    }

    std::string golden;
};

TEST_F(XT00FileTest, GoldenFileLoadsIntoAFreshSheetAndSavesByteForByte) {
    CSetCfgSheet& s = Golden();
    // The bytes prove the round trip only. A load and a save that mixed up the same two members
    // would still give equal bytes, which is why the members are compared one by one below.
    EXPECT_EQ(Save(s), golden);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());

    const CJlyXB00NSysDlg& sys = s.m_jlyXB00NSysDlg;
    EXPECT_EQ(sys.m_MachineName, "XT00-锅炉房 1#");
    // The file holds tenths: the line ColdAdj -15 becomes -1.5.
    EXPECT_FLOAT_EQ(sys.m_ColdAdj, -1.5f);
    EXPECT_EQ(sys.m_TypeInt, 600);
    EXPECT_EQ(sys.m_byteorder, 3);
    EXPECT_EQ(s.m_dlgJlyV16Rec.m_RecAlmChan, "0105");
    EXPECT_EQ(s.m_dlgJlyV16Rec.m_EndSecond, 59);
    const CJlyXB00NDisDlg& dis = s.m_jlyXB00NDisDlg;
    EXPECT_EQ(dis.m_PiconPower, 6);
    // Seven letters and four two-byte characters make 15 bytes, the longest name that fits. The
    // damaged files below add one more character, and that one is refused.
    EXPECT_EQ(dis.m_group[6].GroupName, "ABCDEFG温度一二");
    EXPECT_EQ(dis.m_group[2].ChanCount, 3);
    EXPECT_EQ(dis.m_group[2].Chan[2], "0012");
    // The group counts 3 channels, so slot index 2 is the last one filled and the slot after it is
    // an empty text, not a code.
    EXPECT_EQ(dis.m_group[2].Chan[3], "");
    EXPECT_EQ(dis.m_group[49].Chan[9], "0016");
    EXPECT_EQ(dis.m_group[49].GroupName, "");
    const CJlyXB00NNetDlg& net = s.m_jlyXB00NNetDlg;
    // The four octets are packed with the first one highest: 192 168 1 10 gives 0xC0A8010A.
    EXPECT_EQ(net.Address(CJlyXB00NNetDlg::kIP), 0xC0A8010Au);
    EXPECT_EQ(net.Address(CJlyXB00NNetDlg::kDNS2), 0x08080404u);
    EXPECT_EQ(net.m_hostname, "xt00-锅炉房");
    EXPECT_EQ(net.m_CloudPort, 8883);
    EXPECT_EQ(s.m_jlyXB00NComDlg.m_Baud, 4);
    EXPECT_EQ(s.m_jlyXB00NComDlg.m_parity, 2);
    const XB00NChanRec& ai = s.m_jlyXB00NAiDlgAnalog.m_chan[0];
    EXPECT_EQ(ai.point, 1);
    EXPECT_EQ(ai.FilterK, 7);
    // Unlike the cold junction, the cut-off stays the raw integer in tenths of a percent: -52
    // stands for -5.2 %.
    EXPECT_EQ(ai.CutOff, -52);
    EXPECT_FLOAT_EQ(ai.k, 0.0f);
    EXPECT_FLOAT_EQ(ai.b, -1.5f);
    EXPECT_FLOAT_EQ(ai.Low, -49.9f);
    // Range and alarm values have no decimal count of their own and use the channel's point. With
    // point 1, 10037 is read as 1003.7 and the second alarm value 2001 as 200.1.
    EXPECT_FLOAT_EQ(ai.Range, 1003.7f);
    EXPECT_FLOAT_EQ(ai.AlmValue[1], 200.1f);
    // -1 is nothing chosen. An alarm function may be saved and loaded that way, while a language
    // of -1 is refused as damage.
    EXPECT_EQ(ai.AlmType[3], -1);
    EXPECT_EQ(ai.AlmDO[1], 10);
    EXPECT_FLOAT_EQ(ai.AlmDBand[3], 1.6f);
    EXPECT_EQ(ai.UnitName, "℃");
    EXPECT_EQ(ai.ChanName, "AI-01-进口温度");
    EXPECT_EQ(s.m_jlyXB00NAiDlgDigital.m_chan[2].SType, -1);
    // The last channel of the kind is checked, since a block loop that stopped early would still
    // fill the first ones. The same goes for custom channel 100 below.
    EXPECT_EQ(s.m_jlyXB00NAiDlgDigital.m_chan[11].ChanName, "DI-12-进口温度");
    EXPECT_EQ(s.m_jlyXB00NAiDlgCustom.m_chan[99].ChanName, "HMI-100-进口温度");
    const CJlyXB00NAoDlg& ao = s.m_jlyXB00NAoDlg;
    EXPECT_EQ(ao.m_Chan[0], "0006");
    EXPECT_EQ(ao.m_Type[5], 6);  // "0～10V" loads
    // An output's range brings its own decimal count: Range_point 4 with Range 200000 is 20.0.
    EXPECT_FLOAT_EQ(ao.m_Range[11], 20.0f);
    EXPECT_FLOAT_EQ(ao.m_Low[2], -40.0f);
    EXPECT_FLOAT_EQ(ao.m_k[1], 1.25f);
    EXPECT_FLOAT_EQ(ao.m_b[0], -1.5f);
    EXPECT_FLOAT_EQ(ao.m_b[1], 12.5f);
    CJlyXB00NAiDlg& inputs = s.m_jlyXB00NAiDlgAnalog;
    // Up to here only members were compared. The page is made active and its control read, so a
    // load that filled the members but left old text on the screen fails.
    ASSERT_TRUE(s.SetActivePage(&inputs));
    CString tag;
    inputs.GetDlgItem(CJlyXB00NAiDlg::TagId(0))->GetWindowText(tag);
    EXPECT_EQ(tag, "AI-01-进口温度");  // the group shown again
    CJlyXB00NDisDlg& groups = s.m_jlyXB00NDisDlg;
    ASSERT_TRUE(s.SetActivePage(&groups));
    CString name;
    groups.GetDlgItem(CJlyXB00NDisDlg::NameId(1))->GetWindowText(name);
    EXPECT_EQ(name, "组合2温度");  // the page of groups shown again
}

// Fractions travel as scaled integers: a pair of its own decimal count and value, or the
// channel's decimals as the section has read them; runs split at single spaces.
TEST_F(XT00FileTest, ScaledValuesAndRunsAsTheSectionsGiveThem) {
    CSetCfgSheet& s = Golden();
    CJlyXB00NAoDlg& ao = s.m_jlyXB00NAoDlg;
    XB00NChanRec& ch = s.m_jlyXB00NAiDlgAnalog.m_chan[4];
    // The count of decimals follows the size of the value. 20.0 is written as 200000 with 4
    // decimals, 1.0 as 100000 with 5, and zero as 0 with 1.
    ao.m_Range[0] = 20.0f;
    ao.m_k[0] = 0.0f;
    ao.m_b[0] = 1.0f;
    ch.point = 2;
    // With point 2 this is 12345.6 hundredths, written as 12346, so the third decimal is lost and
    // the value loads as 123.46.
    ch.Range = 123.456f;
    ch.k = 1.0f;
    const std::string saved = Save(s);
    ASSERT_TRUE(headless::MessageBoxTexts().empty());
    const size_t out1 = saved.find("[AO Config]\n[Channel]\t1\n");
    ASSERT_NE(out1, std::string::npos);
    // The position of the whole expected text is compared with that of the first Range_point after
    // the anchor. A match in some later output would have another position and fail.
    EXPECT_EQ(saved.find("Range_point\t4\nRange\t200000\n", out1), saved.find("Range_point", out1));
    EXPECT_EQ(saved.find("k_point\t1\nk\t0\nb_point\t5\nb\t100000\n", out1), saved.find("k_point", out1));
    // Outputs and the other input kinds number their blocks in the same way, so the search for
    // channel 5 begins at the analog section.
    const size_t ch5 = saved.find("[Channel]\t5\n", saved.find("[AI Config]"));
    EXPECT_EQ(saved.find("k_point\t5\nk\t100000\n", ch5), saved.find("k_point", ch5));
    // The line feed in front ties the key to the start of its line, so the end of a longer key
    // cannot match.
    EXPECT_EQ(saved.find("\nRange\t12346\n", ch5), saved.find("\nRange\t", ch5));  // rounded to nearest
    CSetCfgSheet& t = Open(TypeId::XT00);
    Load(t, saved);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_FLOAT_EQ(t.m_jlyXB00NAoDlg.m_Range[0], 20.0f);
    EXPECT_FLOAT_EQ(t.m_jlyXB00NAoDlg.m_b[0], 1.0f);
    EXPECT_FLOAT_EQ(t.m_jlyXB00NAiDlgAnalog.m_chan[4].Range, 123.46f);
    // Rounding happens in the first save only: 123.46 gives 12346 again, so a second save must not
    // move any value.
    EXPECT_EQ(Save(t), saved);

    // Lines as a hand-edited file may hold them.
    struct Case {
        // `what` names the case in a failure, `file` is the complete edited text, and `check`
        // looks at the sheet after the load. Only the loaded values are compared, as these files
        // need not be in the form a save would write.
        const char* what;
        std::string file;
        std::function<void(const CSetCfgSheet&)> check;
    };
    const std::string ai1 = "[AI Config]\n[Channel]\t1\n";
    // A pair may use another count than a save would: k_point 2 with k 150 is 1.5. Keys are
    // matched by exact case and unknown ones are skipped, so touchbeep 0 has no effect and
    // TouchBeep 1 counts. Only the last section may lack its end line or some of its blocks; what
    // it did hold is still loaded.
    const std::vector<Case> cases = {
        {"a count of another size", Edited("k_point\t1\nk\t0\n", "k_point\t2\nk\t150\n", ai1),
         [](const CSetCfgSheet& x) { EXPECT_FLOAT_EQ(x.m_jlyXB00NAiDlgAnalog.m_chan[0].k, 1.5f); }},
        {"decimals read earlier in the block", Edited("point\t1\n", "point\t3\n", ai1),
         [](const CSetCfgSheet& x) {
             // The stored integers are unchanged and only the point before them differs: 10037
             // becomes 10.037 and 2001 becomes 2.001.
             EXPECT_FLOAT_EQ(x.m_jlyXB00NAiDlgAnalog.m_chan[0].Range, 10.037f);
             EXPECT_FLOAT_EQ(x.m_jlyXB00NAiDlgAnalog.m_chan[0].AlmValue[1], 2.001f);
         }},
        {"alarm functions split at single spaces", Edited("AlmType\t2 3 4 -1\n", "AlmType\t1 2 0 1\n", ai1),
         [](const CSetCfgSheet& x) {
             EXPECT_EQ(std::vector<int>(x.m_jlyXB00NAiDlgAnalog.m_chan[0].AlmType,
                                        x.m_jlyXB00NAiDlgAnalog.m_chan[0].AlmType + 4),
                       (std::vector<int>{1, 2, 0, 1}));
         }},
        {"missing alarm functions count as 0", Edited("AlmType\t2 3 4 -1\n", "AlmType\t3 1\n", ai1),
         [](const CSetCfgSheet& x) {
             // A short run of numbers is filled from the front: "3 1" puts 1 in the second place
             // and leaves the last at 0.
             EXPECT_EQ(x.m_jlyXB00NAiDlgAnalog.m_chan[0].AlmType[1], 1);
             EXPECT_EQ(x.m_jlyXB00NAiDlgAnalog.m_chan[0].AlmType[3], 0);
         }},
        {"three codes in ten slots", Edited("Chan\t0004" + std::string(9, ' ') + "\n", "Chan\t0001 0002 0003\n"),
         [](const CSetCfgSheet& x) {
             const XB00NGroupRec& g = x.m_jlyXB00NDisDlg.m_group[0];
             EXPECT_EQ(g.Chan[0], "0001");
             EXPECT_EQ(g.Chan[1], "0002");
             EXPECT_EQ(g.Chan[8], "");
             // The code after the last space goes to the tenth slot, not the third, so three codes
             // land in slots 0, 1 and 9. This differs from the alarm functions, where a short run
             // simply ends early.
             EXPECT_EQ(g.Chan[9], "0003");
         }},
        {"unknown and miscased keys", Edited("TouchBeep\t1\n", "touchbeep\t0\nBeep\t0\nno tab\n\nTouchBeep\t1\n"),
         [](const CSetCfgSheet& x) { EXPECT_EQ(x.m_jlyXB00NDisDlg.m_TouchBeep, 1); }},
        {"empty lines and blanks before the first section", Edited("Version\t1.0\n\n", "Version\t1.0\n\n\n \t\n\t "),
         [](const CSetCfgSheet& x) { EXPECT_EQ(x.m_jlyXB00NSysDlg.m_Language, 1); }},
        {"carriage returns", [this] {
             std::string crlf;
             // Every line feed gets a carriage return before it, and the other bytes are copied as
             // they are. A reader that kept the carriage return as part of the value would fail on
             // lines of every section.
             for (char c : golden) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return crlf;
         }(),
         [](const CSetCfgSheet& x) { EXPECT_EQ(x.m_jlyXB00NAoDlg.m_Type[5], 6); }},
        {"the last section without its end", golden.substr(0, golden.rfind("[END]")),
         [](const CSetCfgSheet& x) { EXPECT_FLOAT_EQ(x.m_jlyXB00NAoDlg.m_Range[11], 20.0f); }},
        {"the last section cut after its second output", golden.substr(0, golden.find("[Channel]\t3\n", golden.find("[AO Config]"))),
         [](const CSetCfgSheet& x) { EXPECT_EQ(x.m_jlyXB00NAoDlg.m_Chan[1], "0011"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh sheet for each case, so that a value left by an earlier load cannot satisfy the
        // check.
        CSetCfgSheet& x = Open(TypeId::XT00);
        Load(x, c.file);
        EXPECT_TRUE(headless::MessageBoxTexts().empty());
        c.check(x);
    }
}

// Texts longer than their fields are saved cut at a whole character, and the file loads back.
TEST_F(XT00FileTest, LongTextsAreCutToTheirFieldsAtAWholeCharacter) {
    CSetCfgSheet& s = Golden();
    s.m_jlyXB00NDisDlg.m_group[0].GroupName = "ABCDEFGHIJKLMN温";  // 16 bytes: 15 hold no half character
    s.m_jlyXB00NDisDlg.m_group[0].Chan[1] = "0001温度";             // 8 bytes
    s.m_jlyXB00NAiDlgAnalog.m_chan[0].ChanName = "一二三四五六七八九十一二三四";  // 28 bytes
    s.m_jlyXB00NAiDlgAnalog.m_chan[0].UnitName = "Nm3/h温度";                      // 9 bytes fit
    // The first nine bytes are letters and the tenth would be half of the last character, so that
    // character is dropped whole and nine bytes remain.
    s.m_jlyXB00NAiDlgDigital.m_chan[0].UnitName = "ABCDEFGHI温";                   // 11 bytes
    s.m_jlyXB00NAoDlg.m_Chan[0] = "H001温度";
    const std::string saved = Save(s);
    // The streamed text is evaluated only when the assertion fails, that is when a box exists, so
    // taking the first element is within bounds.
    ASSERT_TRUE(headless::MessageBoxTexts().empty()) << headless::MessageBoxTexts()[0].str();
    EXPECT_NE(saved.find("GroupName\tABCDEFGHIJKLMN\n"), std::string::npos);
    // The eight bytes are cut to six, the four digits and one character. The space after them is
    // the separator to the next slot and shows that nothing of the second character was left
    // behind.
    EXPECT_NE(saved.find("Chan\t0004 0001温 "), std::string::npos);
    EXPECT_NE(saved.find("ChanName\t一二三四五六七八九十一二三\n"), std::string::npos);
    EXPECT_NE(saved.find("UnitName\tNm3/h温度\n"), std::string::npos);
    EXPECT_NE(saved.find("UnitName\tABCDEFGHI\n"), std::string::npos);
    EXPECT_NE(saved.find("Chan\tH001温\n"), std::string::npos);
    CSetCfgSheet& t = Open(TypeId::XT00);
    Load(t, saved);
    EXPECT_TRUE(headless::MessageBoxTexts().empty());
    EXPECT_EQ(t.m_jlyXB00NDisDlg.m_group[0].GroupName, "ABCDEFGHIJKLMN");
    EXPECT_EQ(t.m_jlyXB00NAoDlg.m_Chan[0], "H001温");
    // The cut texts now fit their fields, so saving once more shortens nothing.
    EXPECT_EQ(Save(t), saved);
}

// What the page would not send, or the file cannot carry, is refused by the save, naming the
// field; nothing is written. Codes and numbers past what reading takes that the page sends are
// saved (the odd-code test).
TEST_F(XT00FileTest, SavesRefuseWhatTheFileCouldNotCarry) {
    {
        // Nothing has been loaded or chosen on this sheet. The save stops at the first field it
        // cannot write and shows one box, not one for each empty field.
        CSetCfgSheet& fresh = Open(TypeId::XT00);
        EXPECT_EQ(Save(fresh), "");
        EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"系统组态：请选择语言选择"});
    }
    struct Case {
        const char* what;
        std::function<void(CSetCfgSheet&)> edit;
        const char* message;
    };
    // Messages come in three forms: a selection left at -1 asks for a choice, a number past its
    // width names its range, and a text with a line end is refused as such. Ranges follow the
    // stored integer, so a cold junction in tenths ends at 3276.7, and channel 3's alarm value at
    // 2147483.647, the int limit divided by 1000. A blank inside a channel code is refused because
    // a space separates the slots.
    const std::vector<Case> cases = {
        {"print interval", [](CSetCfgSheet& s) { s.m_jlyXB00NSysDlg.m_TypeInt = 65536; }, "系统组态：打印间隔超出范围(0～65535)"},
        // A -1 in an edit is a number out of range, not nothing chosen.
        {"print interval -1", [](CSetCfgSheet& s) { s.m_jlyXB00NSysDlg.m_TypeInt = -1; }, "系统组态：打印间隔超出范围(0～65535)"},
        {"address -1", [](CSetCfgSheet& s) { s.m_jlyXB00NSysDlg.m_Address = -1; }, "系统组态：设备地址超出范围(0～255)"},
        {"cold junction", [](CSetCfgSheet& s) { s.m_jlyXB00NSysDlg.m_ColdAdj = 3276.8f; }, "系统组态：冷端调整超出范围(-3276.8～3276.7)"},
        {"address", [](CSetCfgSheet& s) { s.m_jlyXB00NSysDlg.m_Address = 256; }, "系统组态：设备地址超出范围(0～255)"},
        {"record interval", [](CSetCfgSheet& s) { s.m_dlgJlyV16Rec.m_RecInt = -1; }, nullptr},
        {"group enable", [](CSetCfgSheet& s) { s.m_jlyXB00NDisDlg.m_group[2].Enable = -1; }, "显示组态：请选择组合3启用"},
        {"group count", [](CSetCfgSheet& s) { s.m_jlyXB00NDisDlg.m_group[3].ChanCount = 256; }, "显示组态：组合4通道数超出范围(0～255)"},
        {"code with a blank", [](CSetCfgSheet& s) { s.m_jlyXB00NDisDlg.m_group[0].Chan[0] = "00 1"; }, "显示组态：请选择组合1通道"},
        {"IP octet", [](CSetCfgSheet& s) { s.m_jlyXB00NNetDlg.m_Octets[CJlyXB00NNetDlg::kIP][3] = 256; }, "网络组态：IP地址超出范围(0～255)"},
        {"network kind", [](CSetCfgSheet& s) { s.m_jlyXB00NNetDlg.m_net = -1; }, "网络组态：请选择网络选择"},
        {"baud", [](CSetCfgSheet& s) { s.m_jlyXB00NComDlg.m_Baud = -1; }, "串口组态：请选择波特率"},
        {"filter", [](CSetCfgSheet& s) { s.m_jlyXB00NAiDlgAnalog.m_chan[4].FilterK = 256; }, "模拟输入：模拟输入通道5滤波系数超出范围(0～255)"},
        {"cut-off", [](CSetCfgSheet& s) { s.m_jlyXB00NAiDlgDigital.m_chan[0].CutOff = -32769; }, "数字输入：数字输入通道1小信号切除超出范围(-32768～32767)"},
        {"decimals", [](CSetCfgSheet& s) { s.m_jlyXB00NAiDlgCustom.m_chan[99].point = 256; }, "自定义输入：自定义输入通道100小数点超出范围(0～255)"},
        {"range too large", [](CSetCfgSheet& s) { s.m_jlyXB00NAiDlgAnalog.m_chan[0].Range = 3e9f; }, nullptr},
        // Channels of the store that no group shows are named by their page field too.
        {"colour", [](CSetCfgSheet& s) { s.m_jlyXB00NAiDlgAnalog.m_chan[19].red = 256; }, "模拟输入：通道20显示颜色超出范围(0～255)"},
        {"colour of a digital channel", [](CSetCfgSheet& s) { s.m_jlyXB00NAiDlgDigital.m_chan[11].blue = 300; },
         "数字输入：通道12显示颜色超出范围(0～255)"},
        {"range of custom channel 100", [](CSetCfgSheet& s) { s.m_jlyXB00NAiDlgCustom.m_chan[99].Range = 3e9f; },
         "自定义输入：通道100测量量程上限超出范围(-2147483648～2147483647)"},
        {"second alarm value of channel 3", [](CSetCfgSheet& s) { s.m_jlyXB00NAiDlgAnalog.m_chan[2].AlmValue[1] = 3e9f; },
         "模拟输入：通道3报警2报警值超出范围(-2147483.648～2147483.647)"},
        {"output type", [](CSetCfgSheet& s) { s.m_jlyXB00NAoDlg.m_Type[1] = -1; }, "模拟输出：请选择输出通道2输出类型"},
        {"output range", [](CSetCfgSheet& s) { s.m_jlyXB00NAoDlg.m_Range[0] = 3e9f; }, "模拟输出：输出通道1输出上限超出范围(-2147483648～2147483647)"},
        // Texts with a line end, which no line carries.
        {"machine name with a line feed", [](CSetCfgSheet& s) { s.m_jlyXB00NSysDlg.m_MachineName = "XT\n00"; },
         "系统组态：设备名称不能含有换行符"},
        {"host name ending in a carriage return", [](CSetCfgSheet& s) { s.m_jlyXB00NNetDlg.m_hostname = "xt00\r"; },
         "网络组态：主机名称不能含有换行符"},
        {"group name", [](CSetCfgSheet& s) { s.m_jlyXB00NDisDlg.m_group[4].GroupName = "A\rB"; },
         "显示组态：组合5组名称不能含有换行符"},
        {"channel code of a group", [](CSetCfgSheet& s) { s.m_jlyXB00NDisDlg.m_group[1].Chan[9] = "\n"; },
         "显示组态：组合2通道不能含有换行符"},
        {"channel tag", [](CSetCfgSheet& s) { s.m_jlyXB00NAiDlgCustom.m_chan[99].ChanName = "T\n"; },
         "自定义输入：通道100位号不能含有换行符"},
        {"alarm channel", [](CSetCfgSheet& s) { s.m_dlgJlyV16Rec.m_RecAlmChan = "0105\r"; }, "记录组态：报警触发不能含有换行符"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a sheet that would save without complaint, so the one edited field
        // is the sole reason for the refusal.
        CSetCfgSheet& s = Golden();
        c.edit(s);
        EXPECT_EQ(Save(s), "");
        // Fatal, because the box is indexed next. It also holds the save to a single message for
        // one wrong field.
        ASSERT_EQ(headless::MessageBoxTexts().size(), 1u);
        const CString box = headless::MessageBoxTexts()[0];
        // Cases without a message check only the page name at the start and the kind of refusal,
        // not the exact field or limits.
        if (c.message) EXPECT_EQ(box, CString(c.message)) << box.str();
        else EXPECT_TRUE(box.Find("记录组态：请选择") == 0 || (box.Find("模拟输入：") == 0 && box.Find("超出范围") > 0))
            << box.str();
    }
}

TEST_F(XT00FileTest, DamagedFilesChangeNothing) {
    const std::string ai1 = "[AI Config]\n[Channel]\t1\n";
    // Each entry breaks one rule, often by a single step: 256 for a byte, 65536 for a word, 32768
    // for a signed word. The IP lines need all four numbers, while a short alarm run is accepted
    // elsewhere. Large values fail through float rounding: 2147483647 becomes 2147483648, one past
    // an int. An alarm value of 400000000 read with 1 decimal is 40000000, and with 6 decimals it
    // would need 40000000000000.
    std::vector<std::pair<std::string, std::string>> bad = {
        {"header Config", Edited("[XB00N config]", "[XB00N Config]")},
        {"file type", Edited("FileType\tqvz", "FileType\tkvf")},
        {"version", Edited("Version\t1.0", "Version\t1.1")},
        {"header blank", Edited("[XB00N config]\n", "[XB00N config] \n")},
        {"only the header", golden.substr(0, golden.find("[SYS Config]"))},
        {"section line case", Edited("[SYS Config]", "[SYS config]")},
        // Numbers no register of theirs holds (a save would refuse them).
        {"language", Edited("Language\t1", "Language\t256")},
        {"language not chosen", Edited("Language\t1", "Language\t-1")},
        {"cold junction", Edited("ColdAdj\t-15", "ColdAdj\t32768")},
        {"address", Edited("Address\t17", "Address\t256")},
        {"print interval", Edited("TypeInt\t600", "TypeInt\t65536")},
        {"start hour", Edited("StartTime\t8 0 0", "StartTime\t8 256 0")},
        {"record end", Edited("PowerOnRec\t1\n[END]\n", "PowerOnRec\t1\n")},
        {"grid", Edited("CurveGrid\t8", "CurveGrid\t256")},
        {"group number", Edited("[Group]\t50", "[Group]\t51")},
        {"group enable", Edited("Enable\t1", "Enable\t-1")},
        {"group count", Edited("ChanCount\t10", "ChanCount\t256")},
        {"group name too long", Edited("GroupName\tABCDEFG温度一二", "GroupName\tABCDEFG温度一二三")},
        {"code too long", Edited("Chan\t0004 ", "Chan\t00040004 ")},
        {"IP octet", Edited("IP\t192 168 1 10", "IP\t192 168 1 256")},
        {"IP with dots", Edited("IP\t192 168 1 10", "IP\t192.168.1.10")},
        {"IP of three numbers", Edited("GateWay\t192 168 1 1", "GateWay\t192 168 1")},
        {"DNS negative", Edited("DNS1\t114 114 114 114", "DNS1\t114 -1 114 114")},
        {"cloud port past the word", Edited("CloudPort\t8883", "CloudPort\t65536")},
        {"cloud port negative", Edited("CloudPort\t8883", "CloudPort\t-1")},
        {"cloud port with a fraction", Edited("CloudPort\t8883", "CloudPort\t99999.99")},
        {"cloud port at the int's end", Edited("CloudPort\t8883", "CloudPort\t2147483647")},
        {"baud", Edited("Baud\t4", "Baud\t256")},
        {"analog channel beyond its count", Edited("[Channel]\t32", "[Channel]\t33", "[AI Config]")},
        {"digital channel beyond its count", Edited("[Channel]\t12", "[Channel]\t13", "[DI Config]")},
        {"sections of two kinds swapped", Edited("[AI Config]", "[DI Config]")},
        {"decimals", Edited("point\t1", "point\t256", ai1)},
        {"filter", Edited("FilterK\t7", "FilterK\t256", ai1)},
        {"colour", Edited("red\t3", "red\t256", ai1)},
        {"cut-off", Edited("CutOff\t-52", "CutOff\t32768", ai1)},
        {"count of k", Edited("k_point\t1", "k_point\t6", ai1)},
        {"k without its count", Edited("k_point\t1\n", "", ai1)},
        // Values their own writer could not write again.
        {"k past what an int carries", Edited("k_point\t1\nk\t0\n", "k_point\t0\nk\t2147483647\n", ai1)},
        {"range past what an int carries", Edited("Range\t10037", "Range\t2147483647", ai1)},
        {"channel name too long", Edited("ChanName\tAI-01-进口温度", "ChanName\tAI-01-进口温度进口温度一二三")},
        {"output type", Edited("\nType\t6", "\nType\t256", "[AO Config]")},
        {"output number", Edited("[Channel]\t12", "[Channel]\t13", "[AO Config]")},
        {"output range", Edited("Range_point\t4\nRange\t200000", "Range_point\t0\nRange\t2147483647", "[AO Config]")},
        // An alarm value the channel's decimals, read after it, leave no int for.
        {"decimals after the values", Edited("AlmValue\t501 2001 3001 4001\n", "AlmValue\t501 2001 3001 400000000\npoint\t6\n", ai1)},
    };
    // Cut short anywhere before the last section (which may end with the file).
    const size_t last = golden.find("[AO Config]");
    // Here all the remaining sections are complete and one is absent. A file may end inside its
    // last section but not before it.
    bad.emplace_back("cut before the last section", golden.substr(0, last));
    // Of the shortened files, those under 200 bytes and those ending in the final 200 bytes before
    // the last section are all kept; from the long middle only lengths divisible by 7 are taken,
    // which keeps the number of loads down.
    for (const auto& [what, bytes] : CutShort(golden.substr(0, last)))
        if (bytes.size() % 7 == 0 || bytes.size() + 200 > last || bytes.size() < 200)
            bad.emplace_back(what, bytes);
    // One sheet serves the whole list. It must still hold the golden values after every refused
    // file, so a partial load shows up at the case that caused it.
    CSetCfgSheet& s = Golden();
    for (const auto& [what, bytes] : bad) {
        SCOPED_TRACE(what);
        Load(s, bytes);
        EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"文件格式有误！"});
        // Saving covers every field the file carries, so equal bytes show that none of them was
        // changed before the damage was noticed.
        EXPECT_EQ(Save(s), golden);
    }
}

// What the registers hold loads, also past the lists and ranges the pages show (as a read brings
// it), and saves back byte for byte.
TEST_F(XT00FileTest, NumbersTheRegistersHoldLoadAndSaveBack) {
    const std::string ai1 = "[AI Config]\n[Channel]\t1\n";
    // These sit at or inside the limits the damaged files step over: 255 where 256 fails, 65535
    // where 65536 does, -32768 for the signed words. Each edit must already have the form a save
    // writes, since the bytes are compared: 1000000 has seven digits, so its pair carries a count
    // of 0.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"language 5", Edited("Language\t1", "Language\t5")},
        {"hour 24", Edited("TypeStartHour\t8", "TypeStartHour\t255")},
        {"print interval 10000", Edited("TypeInt\t600", "TypeInt\t65535")},
        {"cold junction", Edited("ColdAdj\t-15", "ColdAdj\t-32768")},
        {"address 255", Edited("Address\t17", "Address\t255")},
        {"record times", Edited("EndTime\t17 30 59", "EndTime\t24 60 255")},
        {"grid 10", Edited("CurveGrid\t8", "CurveGrid\t10")},
        {"group enable 255", Edited("Enable\t1", "Enable\t255")},
        {"group count 0", Edited("ChanCount\t1", "ChanCount\t0")},
        {"group count 11", Edited("ChanCount\t10", "ChanCount\t11")},
        {"network kind 3", Edited("net\t1", "net\t3")},
        {"cloud port 65535", Edited("CloudPort\t8883", "CloudPort\t65535")},
        {"baud 7", Edited("Baud\t4", "Baud\t7")},
        {"decimals 6", Edited("point\t1", "point\t6", ai1)},
        {"decimals 7", Edited("point\t1", "point\t7", ai1)},
        {"filter 11", Edited("FilterK\t7", "FilterK\t255", ai1)},
        {"cut-off past 100 %", Edited("CutOff\t-52", "CutOff\t1001", ai1)},
        {"cut-off below -25.5 %", Edited("CutOff\t-52", "CutOff\t-32768", ai1)},
        {"output type 7", Edited("\nType\t6", "\nType\t7", "[AO Config]")},
        {"output range past 999999", Edited("Range_point\t4\nRange\t200000", "Range_point\t0\nRange\t1000000", "[AO Config]")},
        {"output low below -999999", Edited("Low_point\t1\nLow\t0", "Low_point\t0\nLow\t-2000000000", "[AO Config]")},
    };
    for (const auto& [what, file] : files) {
        SCOPED_TRACE(what);
        CSetCfgSheet& s = Open(TypeId::XT00);
        Load(s, file);
        EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{});
        // Compared with the edited file, not the golden one: a value pulled back into the page's
        // list or range would be saved differently and fail.
        EXPECT_EQ(Save(s), file);
        CloseSheets();
    }
}

// Blocks are numbered up to the page's own channel count; each page reads only its own kind.
TEST(XT00ChannelSections, BlocksUpToTheKindsCountAndOnlyTheirOwnSection) {
    // `kind` selects the section a page accepts and `count` the highest block number in it;
    // `loads` is the expected result of the read.
    struct Case {
        int kind, count;
        const char* file;
        bool loads;
    };
    // Number 33 loads for the kind with 100 channels and is refused for the one with 32. Numbering
    // starts at 1, so block 0 is refused as well. A block may hold a single key, but another
    // kind's section, a section name in the wrong case and an empty text all fail.
    const Case cases[] = {
        {2, 100, "[HMI_Chan Config]\n[Channel]\t33\nSType\t5\n[END]\n", true},
        {0, 32, "[AI Config]\n[Channel]\t33\nSType\t5\n[END]\n", false},
        {1, 12, "[DI Config]\n[Channel]\t12\nSType\t5\n[END]\n", true},
        {1, 12, "[DI Config]\n[Channel]\t0\n[END]\n", false},
        {1, 12, "[AI Config]\n[Channel]\t1\n[END]\n", false},
        {0, 32, "[AI config]\n[END]\n", false},
        {0, 32, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CJlyXB00NAiDlg page;
        // Kind and count are set before the section is described, as the page stands alone here
        // and no sheet has given it either.
        page.m_nKind = c.kind;
        page.m_nChanCount = c.count;
        CCfgReader r(c.file);
        ASSERT_EQ(page.DescribeAiSection().Read(r), c.loads);
        // Commit is called after a failed read too. Read values must not reach the page in that
        // case, which the loop at the end confirms.
        r.Commit();
        if (c.loads) {
            // Blocks count from 1 and the array from 0, so block 33 is index 32 and block 12 is
            // index 11.
            EXPECT_EQ(page.m_chan[c.kind == 2 ? 32 : 11].SType, 5);
            continue;
        }
        // -1 is the value a new record starts with. All records are walked, not only those within
        // the count, so the 5 given for the refused channel 33 would be found wherever it had been
        // stored.
        for (const XB00NChanRec& rec : page.m_chan) EXPECT_EQ(rec.SType, -1);
    }
}

}  // namespace
