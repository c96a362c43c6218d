// The NW70 batch controller's sheet and the NW60 simple flow meter's own
// pages in real windows under X: each tab is clicked as the operator does,
// "读取" reads the simulated instrument and the widgets show its values, a
// value typed and an entry picked go out with "写入" (its "写入成功" box
// answered), and each page fits the screen with its labels drawn. The
// pictures are saved as batchflow_*.ppm in the build tree's pictures folder.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/pagepdus.h"
#include "tests/sim/modelbanks.h"

namespace {

using pagetest::Concat;
using pagetest::FloatRegs;
using Regs = std::vector<uint16_t>;

// One tab of a sheet: what its read shows, what the operator then changes, and where the
// write puts it.
struct TabCase {
    // Used in the failure trace and in the picture's file name, so two cases with the same name
    // would overwrite each other's picture.
    const char* name;
    int tab;
    // A function rather than a reference, because the page belongs to the sheet and is looked up
    // only when the case runs, after OpenSheet. The lambdas capture nothing, so they convert to a
    // plain function pointer.
    CWnd& (*page)(CSetCfgSheet&);
    int writeId;
    std::vector<std::pair<int, const char*>> shown;  // control, GBK text
    int editId;
    const char* typed;
    int pickId;
    // Position in the list, which need not be the code stored in the register: on the NW70 input
    // page entry 3 of list 1261 is written as 27.
    int pickIndex;
    // Runs after the write has been confirmed. It checks the two changed values and, in several
    // cases, neighbours that must go back as they were read.
    std::function<void(const sim::InstrumentSim&)> expectWritten;
};

class BatchFlowOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "batchflowscreen"; }

    // The ASSERT macros return from this function only, so a fatal failure skips the remaining
    // tabs but not the caller. Both tests call it as their last step, and nothing after it relies
    // on success.
    void RunTabs(const sim::InstrumentSim& inst, const std::vector<TabCase>& tabs) {
        for (const TabCase& c : tabs) {
            SCOPED_TRACE(c.name);
            CWnd& page = c.page(Sheet());
            ASSERT_TRUE(ShowTab(c.tab, page));
            ASSERT_TRUE(ClickButton(page, 1087));
            for (const auto& [id, text] : c.shown) EXPECT_EQ(ShownGbk(page, id), text) << "control " << id;

            // The edits come after the read, since a read fills the widgets from the instrument
            // and would replace them.
            ASSERT_TRUE(platform::input::EditText(*page.m_hWnd->Child(c.editId), c.typed));
            ASSERT_TRUE(platform::input::PickItem(*page.m_hWnd->Child(c.pickId), c.pickIndex));
            fltkui::PumpEvents();
            std::string boxes;
            // The answer is arranged before the click because the message box opens while the
            // click is being handled. Its text is in boxes once ClickButton returns.
            AnswerNextMessageBox(&boxes);
            ASSERT_TRUE(ClickButton(page, c.writeId));
            EXPECT_EQ(boxes, fltkui::GbkToUtf8("写入成功"));
            c.expectWritten(inst);

            // Taken after the write, so the picture shows the edited values and not those first
            // read.
            fltkui::Screenshot shot = Picture((std::string("batchflow_") + c.name + ".ppm").c_str());
            ExpectLabelsDraw(shot, page, 4);
        }
    }
};

TEST_F(BatchFlowOnScreen, BatchControllerPagesReadEditAndWrite) {
    sim::InstrumentSim& inst = Instrument(TypeId::NW70);
    // Word 150 is followed by a float, so the quantity 500 lies at 151-152, where the test later
    // expects 750.
    inst.SetRegs(150, Concat({{2}, FloatRegs(500.0f), {3, 10}}));
    inst.SetRegs(160, Concat({{2}, FloatRegs(1.5f), FloatRegs(0.5f), FloatRegs(0.25f), {30}}));
    Regs presets = {8};
    // Register 170 holds the number of presets and the floats follow from 171. Preset i is 100 x
    // (i + 1), so the eighth, 800, starts at 171 + 2 x 7 = 185.
    for (int i = 0; i < 8; ++i) presets = Concat({presets, FloatRegs(100.0f * static_cast<float>(i + 1))});
    inst.SetRegs(170, presets);
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::NW70), 40));
    inst.SetItemRegs(40, 0, 41, {26, 17, 5, 2});  // "PI", "m3/h"
    inst.SetItemRegs(40, 1, 41, {14, 0, 3, 1});   // "Pt100", "℃"
    inst.SetItemRegs(40, 2, 41, {22, 4, 3, 3});   // "4-20mA", "MPa"
    // Each channel gets its own value in the float at 47. The 200 expected in control 1020 can
    // therefore come only from channel 2.
    for (int ch = 0; ch < 3; ++ch) inst.SetItemFloat(40, ch, 47, 100.0f * static_cast<float>(ch + 1));
    inst.SetRegs(61, Concat({{1, 2}, FloatRegs(80.0f), FloatRegs(1.0f)}));
    inst.SetRegs(68, Concat({{0, 3}, FloatRegs(0.0f), FloatRegs(60.0f)}));
    // Counting from 90, the two codes are followed by seven floats at 92, 94 and so on to 104, and
    // the last word is 106. The 4.0 edited below is at 96, and the 120 shown in control 1380 is at
    // 104.
    inst.SetRegs(90, Concat({{1, 3}, FloatRegs(2.5f), FloatRegs(0.1f), FloatRegs(4.0f), FloatRegs(1.2f),
                             FloatRegs(0.0f), FloatRegs(0.0f), FloatRegs(120.0f), {1}}));
    inst.SetRegs(80, {0, 5, 3, 2, 2, 4, 1, 2});

    ASSERT_TRUE(OpenSheet(TypeId::NW70));
    ExpectTabs(5, {{0, "定量、阀泵、常用"}, {1, "输入参数"}, {2, "报警、变送"}, {3, "补偿参数"}, {4, "系统参数"}});
    RunTabs(inst, {
        {"quantity", 0, [](CSetCfgSheet& s) -> CWnd& { return s.m_mfcQualityDlg; }, 1022,
         {{2011, "L"}, {2012, "500"}, {2013, "3"}, {2015, "大小阀"}, {2018, "0.25"}, {2020, "8"}, {2028, "800"}},
         2012, "750", 2015, 0,
         [](const sim::InstrumentSim& i) {
             EXPECT_FLOAT_EQ(i.GetFloat(151), 750.0f);
             // This code counts from 1: entry 0 is stored as 1, and the 2 loaded above shows as
             // the second entry. The system page's stop-bit list works the same way.
             EXPECT_EQ(i.GetReg(160), 1);  // "单阀"
             EXPECT_EQ(i.GetReg(170), 8);
         }},
        {"inputs", 1, [](CSetCfgSheet& s) -> CWnd& { return s.m_mfcAiDlg; }, 1023,
         {{1253, "PI"}, {1254, "m3/h"}, {1257, "Pt100"}, {1258, "℃"}, {1261, "4-20mA"}, {1262, "MPa"}, {1020, "200"}},
         1255, "7", 1261, 3,
         [](const sim::InstrumentSim& i) {
             EXPECT_EQ(i.GetItemReg(40, 0, 43), 7);
             // The third channel held 22 and now holds 27, while the first keeps 26, so each
             // channel's list is turned back into its own code.
             EXPECT_EQ(i.GetItemReg(40, 2, 41), 27);  // "无"
             EXPECT_EQ(i.GetItemReg(40, 0, 41), 26);
         }},
        {"alarm", 2, [](CSetCfgSheet& s) -> CWnd& { return s.m_mfcAlmDlg; }, 1022,
         {{1257, "温度"}, {1263, "通道上限报警"}, {1269, "80"}, {1282, "4～20mA"}, {1291, "60"}},
         1275, "2.5", 1286, 3,
         [](const sim::InstrumentSim& i) {
             EXPECT_FLOAT_EQ(i.GetFloat(65), 2.5f);
             // Here the list position is the code itself: entry 3 is stored as 3, replacing the 0
             // loaded above.
             EXPECT_EQ(i.GetReg(68), 3);  // "瞬时"
         }},
        {"compensation", 3, [](CSetCfgSheet& s) -> CWnd& { return s.m_mfcCompDlg; }, 1022,
         {{1367, "频率型涡街流量计"}, {1375, "蒸汽"}, {1374, "2.5"}, {1380, "120"}, {1372, "差变开方"}},
         1377, "3.75", 1372, 0,
         [](const sim::InstrumentSim& i) {
             EXPECT_FLOAT_EQ(i.GetFloat(96), 3.75f);
             EXPECT_EQ(i.GetReg(106), 0);
         }},
        {"system", 4, [](CSetCfgSheet& s) -> CWnd& { return s.m_mfcSysDlg; }, 1022,
         {{1304, "PC机"}, {1302, "5"}, {1303, "9600"}, {1305, "偶校验"}, {1306, "2位"}, {1312, "15s"}},
         1302, "12", 1306, 0,
         [](const sim::InstrumentSim& i) {
             EXPECT_EQ(i.GetReg(81), 12);
             EXPECT_EQ(i.GetReg(84), 1);  // "1位"
         }},
    });
}

TEST_F(BatchFlowOnScreen, SimpleFlowMeterPagesReadEditAndWrite) {
    sim::InstrumentSim& inst = Instrument(TypeId::NW60);
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::NW60), 40));
    inst.SetItemRegs(40, 0, 41, {21, 20, 5, 2});  // "0-10mA", "Nm3/h"
    inst.SetItemRegs(40, 1, 41, {27, 0, 3, 1});   // "无", "℃"
    inst.SetItemRegs(40, 2, 41, {14, 4, 3, 3});   // "Pt100", "MPa"
    // Each channel holds -10 times its index in the float at 45, so channel 2 shows -10. Channel 3
    // starts at -20 and is changed to -25.
    for (int ch = 0; ch < 3; ++ch) inst.SetItemFloat(40, ch, 45, -10.0f * static_cast<float>(ch));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::NW60), 67));
    inst.SetItemRegs(67, 0, 68, Concat({{4, 3}, FloatRegs(0.0f), FloatRegs(1000.0f)}));
    inst.SetItemRegs(67, 1, 68, Concat({{1, 6}, FloatRegs(-50.0f), FloatRegs(150.0f)}));
    Regs comp = {1, 3, 2};
    // The eight coefficients are 1 to 8 and take two registers each after the three codes at 200
    // to 202. The first is at 203 and the last at 203 + 2 x 7 = 217.
    for (int s = 0; s < 8; ++s) comp = Concat({comp, FloatRegs(1.0f + static_cast<float>(s))});
    inst.SetRegs(200, Concat({comp, FloatRegs(0.1f), FloatRegs(5.5f), FloatRegs(1.25f), {9, 4, 0}}));
    // Two floats fill 78 to 81, which puts the address 7 at 82, the 60 at 85 and the two packed
    // display words at 95 and 96.
    inst.SetRegs(78, Concat({FloatRegs(0.5f), FloatRegs(1.0f), {7, 3, 1, 60, 8, 30, 1, 4, 3, 1, 2, 0, 1, 0x4780, 0x1230,
                                                                  1, 0}}));

    ASSERT_TRUE(OpenSheet(TypeId::NW60));
    ExpectTabs(7, {{0, "输入参数"}, {2, "输出参数"}, {3, "补偿参数"}, {6, "系统参数"}});
    RunTabs(inst, {
        {"mfs3inputs", 0, [](CSetCfgSheet& s) -> CWnd& { return s.m_mfs3AiDlg; }, 1023,
         {{1253, "0-10mA"}, {1254, "Nm3/h"}, {1257, "无"}, {1261, "Pt100"}, {1262, "MPa"}, {1260, "-10"}},
         1264, "-25", 1253, 3,
         [](const sim::InstrumentSim& i) {
             EXPECT_FLOAT_EQ(i.GetItemFloat(40, 2, 45), -25.0f);
             EXPECT_EQ(i.GetItemReg(40, 0, 41), 26);  // "PI"
             EXPECT_EQ(i.GetItemReg(40, 1, 41), 27);
         }},
        {"mfs3outputs", 2, [](CSetCfgSheet& s) -> CWnd& { return s.m_MFs3AoDlg; }, 1022,
         {{1286, "瞬热"}, {1282, "4～20mA"}, {1291, "1000"}, {1287, "通道2"}, {1283, "0～10V"}, {1292, "-50"}},
         1293, "200", 1283, 5,
         [](const sim::InstrumentSim& i) {
             EXPECT_FLOAT_EQ(i.GetItemFloat(67, 1, 72), 200.0f);
             // On this page the list position equals the signal code, so entry 5 is stored as 5 in
             // place of 6. The first output must keep its source 4, although the write covers both
             // outputs.
             EXPECT_EQ(i.GetItemReg(67, 1, 69), 5);  // "1～5V"
             EXPECT_EQ(i.GetItemReg(67, 0, 68), 4);
         }},
        {"mfs3compensation", 3, [](CSetCfgSheet& s) -> CWnd& { return s.m_mfs3CompDlg; }, 1022,
         {{1367, "频率型涡街流量计"}, {1375, "蒸汽"}, {1370, "3段"}, {1395, "8"}, {1377, "5.5"},
          {1386, "m3/h"}, {1387, "MJ/m"}},
         1388, "0.975", 1370, 7,
         [](const sim::InstrumentSim& i) {
             EXPECT_FLOAT_EQ(i.GetFloat(203), 0.975f);
             // The segment code is one less than the number of segments: 2 shows as "3段", and 7
             // stands for eight.
             EXPECT_EQ(i.GetReg(202), 7);
             EXPECT_FLOAT_EQ(i.GetFloat(217), 8.0f);  // every segment goes out
         }},
        {"mfs3system", 6, [](CSetCfgSheet& s) -> CWnd& { return s.m_MFs3SysDlg; }, 1022,
         {{1302, "7"}, {1303, "9600"}, {1308, "流量"}, {1310, "温度"}, {1309, "压力"}, {1307, "开"}, {1311, "瞬时"},
          {1313, "累积"}, {1316, "路1"}, {1319, "空行"}, {1320, "开"}, {1321, "关"}},
         1302, "17", 1319, 8,
         [](const sim::InstrumentSim& i) {
             EXPECT_EQ(i.GetReg(82), 17);
             // Each display line takes four bits, the first line highest. The fourth line was 0, a
             // blank line, and entry 8 goes into the lowest four bits, so 0x1230 becomes 0x1238.
             EXPECT_EQ(i.GetReg(96), 0x1238);  // "热累" as the fourth line of screen 2
             EXPECT_EQ(i.GetReg(85), 60);      // no control: back as read
             EXPECT_FLOAT_EQ(i.GetFloat(78), 0.5f);
         }},
    });
}

}  // namespace
