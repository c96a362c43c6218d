// The recorder input and record pages in a real configuration sheet under X,
// read from the simulated XD00 recorder: the widgets show what the
// instrument holds, the input page fits a common screen, and both pages are
// saved as pictures (rec_input_page.ppm, rec_record_page.ppm) in the
// build tree's pictures folder, to be looked at.
#include <gtest/gtest.h>

#include <FL/Fl_Choice.H>
#include <FL/Fl_Input_.H>

#include <cstring>
#include <string>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/support/pagepdus.h"
#include "tests/sim/modelbanks.h"

namespace {

using pagetest::TextRegs;

class RecorderPagesOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "recscreen"; }
};

TEST_F(RecorderPagesOnScreen, InputAndRecordPagesShowWhatTheyRead) {
    sim::InstrumentSim& inst = Instrument(TypeId::XD00);
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::XD00), 14));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::XD00), 35));
    for (int ch = 0; ch < 6; ++ch) {
        inst.SetItemRegs(14, ch, 15, TextRegs(ch == 0 ? "温度A" : "PT-10x", 8));
        inst.SetItemReg(14, ch, 19, 24);  // 4-20mA
        inst.SetItemRegs(14, ch, 20, TextRegs("℃", 6));
        inst.SetItemReg(14, ch, 23, 1);
        inst.SetItemFloat(14, ch, 26, 100.0f + ch);
        inst.SetItemReg(14, ch, 29, 5);
        for (int L = 0; L < 4; ++L) {
            inst.SetItemRegs(35, L, 36, {1, static_cast<uint16_t>(L + 1)}, ch);
            inst.SetItemFloat(35, L, 38, 10.0f * (L + 1), ch);
        }
    }
    inst.SetRegs(62, {1, 4, 0, 1, 2, 0, 4, 3, 17, 8, 30, 0, 18, 0, 0});

    main.m_strVersion = "V3.00";
    ASSERT_TRUE(OpenSheet(TypeId::XD00, "XD00记录仪 V3.00"));
    CSetCfgSheet& sheet = Sheet();

    // Record page: the second tab.
    ASSERT_TRUE(platform::input::SelectTab(*sheet.m_hWnd, 1));
    fltkui::PumpEvents();
    CDlgJlyV16Rec& rec = sheet.m_dlgJlyV16Rec;
    ASSERT_NE(rec.m_hWnd, nullptr);
    ASSERT_TRUE(ClickButton(rec, 1087));
    EXPECT_EQ(ShownGbk(rec, 1570), "循环");
    EXPECT_EQ(ShownGbk(rec, 1312), "15s");
    EXPECT_EQ(ShownGbk(rec, 1571), "报警");
    EXPECT_EQ(ShownGbk(rec, 1578), "通道5");
    EXPECT_EQ(ShownGbk(rec, 1308), "上上限");
    EXPECT_EQ(ShownGbk(rec, 1310), "DO18");
    EXPECT_EQ(ShownGbk(rec, 1573), "30");
    SaveShot(sheet, "rec_record_page.ppm");

    // The first input page, "通道1-6", behind the system page and the recorder group.
    ASSERT_TRUE(platform::input::SelectTab(*sheet.m_hWnd, 5));
    fltkui::PumpEvents();
    CJlyV16AiDlg& in = sheet.m_jlyV16AiDlg[0];
    ASSERT_NE(in.m_hWnd, nullptr);
    ASSERT_TRUE(ClickButton(in, 1087));
    EXPECT_EQ(ShownGbk(in, CJlyV16AiDlg::kTagId), "温度A");
    EXPECT_EQ(ShownGbk(in, CJlyV16AiDlg::kTagId + 5), "PT-10x");
    EXPECT_EQ(ShownGbk(in, CJlyV16AiDlg::kSTypeId + 2), "4-20mA");
    EXPECT_EQ(ShownGbk(in, CJlyV16AiDlg::kUnitId + 3), "℃");
    EXPECT_EQ(ShownGbk(in, CJlyV16AiDlg::kRangeId + 4), "104");
    EXPECT_EQ(ShownGbk(in, CJlyV16AiDlg::kFilterId + 1), "0.5");
    EXPECT_EQ(ShownGbk(in, CJlyV16AiDlg::kAlmNumberId + 30 + 5), "DO04");
    EXPECT_EQ(ShownGbk(in, CJlyV16AiDlg::kAlmValueId + 20), "30");
    fltkui::Screenshot inShot = SaveShot(sheet, "rec_input_page.ppm");
    EXPECT_LE(inShot.width, 1280);
    EXPECT_LE(inShot.height, 900);
}

}  // namespace
