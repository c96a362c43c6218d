// The recorder input and record pages in a real configuration sheet under X,
// read from the simulated XD00 recorder: the widgets show what the
// instrument holds, the input page fits a common screen, and both pages are
// saved as pictures (rec_input_page.ppm, rec_record_page.ppm) in the
// directory the test starts in, to be looked at.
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
#include "tests/guisupport/screentest.h"

namespace {

// What the toolkit widget of a control shows, as GBK.
CString Shown(CWnd& page, int id) {
    WndState* c = page.m_hWnd->Child(id);
    if (!c) return "<no control>";
    Fl_Widget* w = fltkui::WidgetOf(*c);
    if (auto* combo = dynamic_cast<fltkui::ComboEdit*>(w)) return CString(fltkui::Utf8ToGbk(combo->input->value()).value_or(""));
    if (auto* in = dynamic_cast<Fl_Input_*>(w)) return CString(fltkui::Utf8ToGbk(in->value()).value_or(""));
    if (auto* choice = dynamic_cast<Fl_Choice*>(w)) {
        const char* t = choice->text();
        return t ? CString(fltkui::Utf8ToGbk(t).value_or("")) : CString();
    }
    return "<unknown widget>";
}

std::vector<uint16_t> TextRegs(const char* bytes, int width) {
    std::vector<uint16_t> regs(static_cast<size_t>((width + 1) / 2), 0);
    const int n = static_cast<int>(std::strlen(bytes));
    for (int i = 0; i < n && i < width; ++i) {
        const uint8_t b = static_cast<uint8_t>(bytes[i]);
        regs[static_cast<size_t>(i / 2)] |= static_cast<uint16_t>(i % 2 == 0 ? b << 8 : b);
    }
    return regs;
}

class RecorderPagesOnScreen : public ScreenTest {
protected:
    const char* WorkName() const override { return "recscreen"; }
};

TEST_F(RecorderPagesOnScreen, InputAndRecordPagesShowWhatTheyRead) {
    sim::InstrumentSim inst(32, 1);
    inst.AddSelectBank(14, 20, 64);
    inst.AddSelectBank(35, 6, 4, 14);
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

    CMainDlg main;
    main.m_strVersion = "V3.00";
    ASSERT_TRUE(LinkMain(main, inst, 32));
    CSetCfgSheet sheet("XD00记录仪 V3.00", &main, 0);
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();

    // Record page: the second tab.
    ASSERT_TRUE(platform::input::SelectTab(*sheet.m_hWnd, 1));
    fltkui::PumpEvents();
    CDlgJlyV16Rec& rec = sheet.m_dlgJlyV16Rec;
    ASSERT_NE(rec.m_hWnd, nullptr);
    ASSERT_TRUE(ClickButton(rec, 1087));
    EXPECT_EQ(Shown(rec, 1570), "循环");
    EXPECT_EQ(Shown(rec, 1312), "15s");
    EXPECT_EQ(Shown(rec, 1571), "报警");
    EXPECT_EQ(Shown(rec, 1578), "通道5");
    EXPECT_EQ(Shown(rec, 1308), "上上限");
    EXPECT_EQ(Shown(rec, 1310), "DO18");
    EXPECT_EQ(Shown(rec, 1573), "30");
    SaveShot(sheet, "rec_record_page.ppm");

    // The first input page, "通道1-6", behind the system page and the recorder group.
    ASSERT_TRUE(platform::input::SelectTab(*sheet.m_hWnd, 5));
    fltkui::PumpEvents();
    CJlyV16AiDlg& in = sheet.m_jlyV16AiDlg[0];
    ASSERT_NE(in.m_hWnd, nullptr);
    ASSERT_TRUE(ClickButton(in, 1087));
    EXPECT_EQ(Shown(in, CJlyV16AiDlg::kTagId), "温度A");
    EXPECT_EQ(Shown(in, CJlyV16AiDlg::kTagId + 5), "PT-10x");
    EXPECT_EQ(Shown(in, CJlyV16AiDlg::kSTypeId + 2), "4-20mA");
    EXPECT_EQ(Shown(in, CJlyV16AiDlg::kUnitId + 3), "℃");
    EXPECT_EQ(Shown(in, CJlyV16AiDlg::kRangeId + 4), "104");
    EXPECT_EQ(Shown(in, CJlyV16AiDlg::kFilterId + 1), "0.5");
    EXPECT_EQ(Shown(in, CJlyV16AiDlg::kAlmNumberId + 30 + 5), "DO04");
    EXPECT_EQ(Shown(in, CJlyV16AiDlg::kAlmValueId + 20), "30");
    fltkui::Screenshot inShot = SaveShot(sheet, "rec_input_page.ppm");
    EXPECT_LE(inShot.width, 1280);
    EXPECT_LE(inShot.height, 900);

    sheet.DestroyWindow();
    main.m_comm[0].Close();
    inst.Stop();
}

}  // namespace
