// The automatic page in a real calibration sheet under X: the current run goes
// through the simulated terminal box, calibrator and instrument, fills its rows
// and reports its end; the picture is saved as cal_auto.ppm. Its fields hold
// their figures whole (cal_auto_grid.ppm).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"
#include "platform/fltk/textcodec.h"
#include "tests/support/gui/calscreen.h"
#include "tests/support/gui/screentest.h"
#include "tests/sim/auxsim.h"
#include "tests/sim/calsim.h"
#include "tests/sim/instrumentsim.h"
// Last: X's macros, which fl_draw.H brings, clash with names above.
#include <FL/Fl_Input.H>
#include <FL/fl_draw.H>

namespace {

class AutoOnScreen : public CalScreenTest {
protected:
    const char* WorkName() const override { return "autoscreen"; }
};

TEST_F(AutoOnScreen, CurrentRunFillsItsRows) {
    sim::InstrumentSim inst(IndexOf(TypeId::NU00), 1);
    sim::CalSim cal(inst, true);
    cal.SetSampleCycle({{0, 0}, {20000 * 256, 20000 * 256}, {10000 * 256, 10000 * 256}});
    sim::AuxSim aux;
    ASSERT_NO_FATAL_FAILURE(StartAux(aux));

    CMainDlg main;
    std::unique_ptr<CBiaoDingSheet> sheet;
    ASSERT_NO_FATAL_FAILURE(OpenSheet(main, inst, TypeId::NU00, 0, "V5.00", sheet, true));
    CAutoDlg& page = sheet->m_autoDlg;
    ASSERT_EQ(sheet->GetPageIndex(&page), 0);
    ASSERT_NO_FATAL_FAILURE(ShowPage(*sheet, page));

    std::string done;
    AnswerNextMessageBox(&done);
    ASSERT_TRUE(ClickButton(page, 1182));
    EXPECT_EQ(done, platform::GbkToUtf8("电流信号自动标定完成"));
    EXPECT_EQ(EditShows(page, CAutoDlg::kRowIds[1][0]), "0.000100");
    EXPECT_EQ(EditShows(page, CAutoDlg::kRowIds[2][0]), "0.0");
    ASSERT_EQ(cal.Writes().size(), 1u);
    EXPECT_EQ(cal.Writes()[0].first, 20000);
    EXPECT_LT(main.m_commTermBox.m_hComm, 0);
    EXPECT_LT(main.m_commCalibrator.m_hComm, 0);
    fltkui::Screenshot shot = SaveShot(*sheet, "cal_auto.ppm");
    ExpectLabelsDraw(shot, page, 2);
    for (CComm& c : main.m_comm) c.Close();
}

// An FLTK input scrolls its text unless it is this much narrower than the input: the box's
// border and the text's margins.
constexpr int kInputFrame = 8;

TEST_F(AutoOnScreen, FieldsShowTheirFiguresWhole) {
    sim::InstrumentSim inst(IndexOf(TypeId::LJ00), 1);
    CMainDlg main;
    std::unique_ptr<CBiaoDingSheet> sheet;
    ASSERT_NO_FATAL_FAILURE(OpenSheet(main, inst, TypeId::LJ00, 0, "", sheet, true));
    CAutoDlg& page = sheet->m_autoDlg;
    ASSERT_NO_FATAL_FAILURE(ShowPage(*sheet, page));
    const char* const figures[] = {"10.047498", "-10.047498", "0.047498"};
    for (int r = 0; r < CAutoDlg::kRows; ++r)
        for (int k = 0; k < CAutoDlg::kColumns; ++k) {
            CEdit& e = page.Row(r)[k];
            e.SetWindowText(figures[(r + k) % 3]);
            auto* in = dynamic_cast<Fl_Input*>(fltkui::WidgetOf(*e.m_hWnd));
            ASSERT_NE(in, nullptr);
            EXPECT_STREQ(in->value(), figures[(r + k) % 3]);
            EXPECT_EQ(in->position(), 0);
            fl_font(in->textfont(), in->textsize());
            EXPECT_LE(fl_width("-10.047498") + kInputFrame, in->w()) << "row " << r << " column " << k;
        }
    // Text wider than its field shows from its first character too.
    page.Row(0)[0].SetWindowText("123456789012345678901234567890");
    EXPECT_EQ(dynamic_cast<Fl_Input*>(fltkui::WidgetOf(*page.Row(0)[0].m_hWnd))->position(), 0);
    page.Row(0)[0].SetWindowText("10.047498");
    fltkui::Screenshot shot = SaveShot(*sheet, "cal_auto_grid.ppm");
    ExpectLabelsDraw(shot, page, 2);
    for (CComm& c : main.m_comm) c.Close();
}

}  // namespace
