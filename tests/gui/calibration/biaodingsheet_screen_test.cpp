// Calibration in real windows under X: Enter in the main window opens the
// calibration sheet, and the 0-5 V page calibrates against the simulated
// instrument with the values shown in its edits. The picture is saved as
// cal_sheet.ppm in the build tree's pictures folder, to be looked at. Every page's
// "精度" field holds the longest figure it can show whole (cal_error_<type>.ppm).
#include <gtest/gtest.h>

#include <string>

#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"
#include "tests/support/gui/calscreen.h"
#include "tests/support/gui/screentest.h"
#include "tests/sim/calsim.h"
#include "tests/sim/instrumentsim.h"
// Last: X's macros, which fl_draw.H brings, clash with names above.
#include <FL/Fl_Input.H>
#include <FL/fl_draw.H>

namespace {

class CalSheetOnScreen : public ScreenTest {
protected:
    const char* WorkName() const override { return "calscreen"; }
};

TEST_F(CalSheetOnScreen, EnterOpensTheSheetAndThePageCalibrates) {
    sim::InstrumentSim inst(IndexOf(TypeId::RD00), 1);
    sim::CalSim cal(inst, false);
    cal.SetSampleCycle(sim::CalSim::DemoCycle(false));
    ASSERT_FALSE(inst.StartPty().empty());
    ASSERT_TRUE(inst.LinkCom(1, Work().Path() + "/data"));

    CMainDlg main;
    ASSERT_TRUE(main.Create());
    main.m_nModelIndex = IndexOf(TypeId::RD00);
    main.UpdateData(FALSE);
    main.OnSelTypeChanged();
    fltkui::PumpEvents();
    ASSERT_TRUE(platform::input::Key(*main.m_hWnd, VK_RETURN));
    fltkui::PumpEvents();

    ASSERT_TRUE(main.m_pCalSheet);
    CBiaoDingSheet& sheet = *main.m_pCalSheet;
    ASSERT_NE(sheet.m_hWnd, nullptr);
    EXPECT_TRUE(fltkui::WidgetOf(*sheet.m_hWnd)->visible());
    EXPECT_FALSE(fltkui::WidgetOf(*main.m_hWnd)->visible());
    ASSERT_EQ(sheet.GetPage(0), &sheet.m_dlg5v);

    CDlg5v& page = sheet.m_dlg5v;
    for (int id : {1073, 1001, 1024, 1030, 1031, 1022}) {
        ASSERT_TRUE(platform::input::Click(*page.m_hWnd->Child(id))) << id;
        fltkui::PumpEvents();
    }
    EXPECT_EQ(cal.SignalType(0), 28);
    EXPECT_EQ(EditShows(page, 1036), "100");
    EXPECT_EQ(EditShows(page, 1041), "20104");
    EXPECT_EQ(EditShows(page, 1046), "20102");
    EXPECT_EQ(EditShows(page, 1047), "101");
    EXPECT_EQ(EditShows(page, 1021), "0.0474977");
    ASSERT_EQ(cal.Writes().size(), 1u);
    EXPECT_EQ(page.m_strWriteStatus, CString("成功"));

    fltkui::Screenshot shot = SaveShot(sheet, "cal_sheet.ppm");
    EXPECT_GT(shot.width, 0);

    ASSERT_TRUE(platform::input::CloseBox(*sheet.m_hWnd));
    fltkui::PumpEvents();
    EXPECT_TRUE(fltkui::WidgetOf(*main.m_hWnd)->visible());
    EXPECT_EQ(main.m_comm[0].m_hComm, -1);
    main.DestroyWindow();
    inst.Stop();
}

// An FLTK input scrolls its text unless it is this much narrower than the input: the box's
// border and the text's margins.
constexpr int kInputFrame = 8;

class CalErrorOnScreen : public CalScreenTest {
protected:
    const char* WorkName() const override { return "calerror"; }
};

// The error in percent, as the page shows a float (six digits): no shorter than 0.0001 in
// magnitude, so the longest figures are these.
TEST_F(CalErrorOnScreen, EveryPageShowsItsErrorWhole) {
    constexpr int kError = 1021;
    const char* const figures[] = {"0.0474977", "-0.0474977", "-0.000123457", "-1.23457e+06", "-123457"};
    // Range and reference-pair pages (RD00), the board Pt100 pages of both kinds (LJ02, XB00).
    for (TypeId model : {TypeId::RD00, TypeId::LJ02, TypeId::XB00}) {
        SCOPED_TRACE(IndexOf(model));
        sim::InstrumentSim inst(IndexOf(model), 1);
        CMainDlg main;
        std::unique_ptr<CBiaoDingSheet> sheet;
        ASSERT_NO_FATAL_FAILURE(OpenSheet(main, inst, model, 0, "V5.00", sheet, true));
        int pages = 0;
        for (int i = 0; i < sheet->GetPageCount(); ++i) {
            CPropertyPage& page = *sheet->GetPage(i);
            ASSERT_NO_FATAL_FAILURE(ShowPage(*sheet, page));
            WndState* edit = page.m_hWnd->Child(kError);
            if (!edit) continue;
            ++pages;
            auto* in = dynamic_cast<Fl_Input*>(fltkui::WidgetOf(*edit));
            ASSERT_NE(in, nullptr);
            fl_font(in->textfont(), in->textsize());
            for (const char* f : figures) EXPECT_LE(fl_width(f) + kInputFrame, in->w()) << f << " on page " << i;
            page.SetDlgItemText(kError, "-0.000123457");
            fltkui::PumpEvents();
            fltkui::Screenshot shot = SaveShot(*sheet, ("cal_error_" + std::to_string(IndexOf(model)) + "_" + std::to_string(i) + ".ppm").c_str());
            ExpectLabelsDraw(shot, page, 8);
        }
        EXPECT_GT(pages, 0);
        CloseAll(main, sheet, inst);
    }
}

}  // namespace
