// The regulator's input page in the real configuration sheet under X: the
// sheet of the BQ30 opens on it, "读取" reads all 16 channels from the
// simulated instrument through the sheet's main window, and the widgets show
// the values, a code the list does not hold as nothing chosen. The page fits
// a common screen; the picture is saved as bq30_input_page.ppm in the
// build tree's pictures folder.
#include <FL/Fl.H>
#include <gtest/gtest.h>

#include <string>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "core/setcfgsheet.h"
#include "platform/fltk/textcodec.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/sim/instrumentsim.h"
#include "tests/sim/modelbanks.h"

namespace {

class BqInputPageOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "bqscreen"; }
};

TEST_F(BqInputPageOnScreen, SheetOpensOnTheInputPageAndReadShowsTheChannels) {
    sim::InstrumentSim& inst = Instrument(TypeId::BQ30);
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::BQ30), 40));
    for (int k = 0; k < 16; ++k) {
        inst.SetItemRegs(40, k, 41, {static_cast<uint16_t>(k == 2 ? 40 : 24), 3, static_cast<uint16_t>(k), 1});
        inst.SetItemFloat(40, k, 45, -1.5f);
        inst.SetItemFloat(40, k, 47, 100.0f + static_cast<float>(k));
        inst.SetItemFloat(40, k, 49, 0.5f);
        inst.SetItemRegs(40, k, 51, {static_cast<uint16_t>(k == 15 ? 0 : 1)});
    }

    ASSERT_TRUE(OpenSheet(TypeId::BQ30, CString(TypeRowOf(TypeId::BQ30).name) + g_strAppVersion));
    CSetCfgSheet& sheet = Sheet();
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_BQ30AiCfgDlg);
    BQ30AiCfgDlg& page = sheet.m_BQ30AiCfgDlg;
    ASSERT_NE(page.m_hWnd, nullptr);

    ASSERT_TRUE(ClickButton(page, 1087));
    EXPECT_EQ(inst.RequestCount(), 1u + 2u * 16u);
    EXPECT_EQ(EditShows(page, 1898), "-1.5");                       // channel 1 range low
    EXPECT_EQ(EditShows(page, 1899 + 6 * 15), "115");               // channel 16 range high
    EXPECT_EQ(EditShows(page, 1897 + 6 * 9), "9");                  // channel 10 filter
    EXPECT_EQ(ListShows(page, 1895), "4-20mA");                    // channel 1 signal
    EXPECT_EQ(ListShows(page, 1895 + 6 * 2), "");                  // channel 3: code 40
    EXPECT_EQ(ListShows(page, 1896), fltkui::GbkToUtf8("kPa"));    // unit code 3
    EXPECT_EQ(ListShows(page, 1991), fltkui::GbkToUtf8("1位"));
    EXPECT_EQ(ListShows(page, 1354 + 15), fltkui::GbkToUtf8("16路"));
    EXPECT_EQ(ListShows(page, 1354), fltkui::GbkToUtf8("温度"));
    EXPECT_EQ(page.m_signal[2], 40);
    EXPECT_TRUE(page.GetDlgItem(1087)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(1022)->IsWindowEnabled());

    Picture("bq30_input_page.ppm");
}

// The operator is in channel 3's lower range when "读取" fills it with -50: the caret stands
// before the sign, which stays whole on the screen.
TEST_F(BqInputPageOnScreen, ReadShowsTheSignOfTheFocusedField) {
    sim::InstrumentSim& inst = Instrument(TypeId::BQ30);
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::BQ30), 40));
    for (int k = 0; k < 16; ++k) {
        inst.SetItemRegs(40, k, 41, {24, 3, static_cast<uint16_t>(k), 1});
        inst.SetItemFloat(40, k, 45, k == 2 ? -50.0f : 0.0f);
        inst.SetItemFloat(40, k, 47, 100.0f);
    }
    ASSERT_TRUE(OpenSheet(TypeId::BQ30, CString(TypeRowOf(TypeId::BQ30).name) + g_strAppVersion));
    BQ30AiCfgDlg& page = Sheet().m_BQ30AiCfgDlg;
    const int lowRange3 = 1898 + 6 * 2;
    Fl_Widget* edit = fltkui::WidgetOf(*page.m_hWnd->Child(lowRange3));
    ASSERT_TRUE(edit->take_focus());
    ASSERT_TRUE(ClickButton(page, 1087));
    ASSERT_EQ(EditShows(page, lowRange3), "-50");
    ASSERT_EQ(Fl::focus(), edit);

    const fltkui::Screenshot focused = SaveShot(Sheet(), "bq30_focused_sign.ppm");
    fltkui::WidgetOf(*page.m_hWnd->Child(lowRange3 + 1))->take_focus();
    fltkui::PumpEvents();
    fltkui::Screenshot away;
    ASSERT_TRUE(fltkui::CaptureWindow(*Sheet().m_hWnd, away));
    const CaretColumns cols = CaretAndText(away, focused, EditInside(*page.m_hWnd->Child(lowRange3)));
    ASSERT_FALSE(cols.text.empty());
    ASSERT_FALSE(cols.caret.empty()) << "no caret drawn";
    EXPECT_LT(*cols.caret.rbegin(), *cols.text.begin() - 1) << "the caret stands before the sign, apart from it";
}

}  // namespace
