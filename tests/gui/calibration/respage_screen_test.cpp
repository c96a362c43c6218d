// The resistance pages in a real calibration sheet under X: the operator's
// clicks and typing reach the simulated instrument and terminal box, the edits
// show the results, and the pages draw their labels. The pictures are saved as
// cal_pt100.ppm, cal_pt100zorn.ppm and cal_res_auto.ppm in the build tree's pictures folder.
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
#include "tests/sim/ressim.h"

namespace {

// The tests share only this fixture: each builds its own simulators, main window and sheet, so no
// calibration state passes from one to the next.
class ResOnScreen : public CalScreenTest {
protected:
    const char* WorkName() const override { return "resscreen"; }
};

TEST_F(ResOnScreen, Pt100PageCalibratesOn32BitInstrument) {
    sim::InstrumentSim inst(IndexOf(TypeId::NU00), 1);
    sim::CalSim cal(inst, true);
    cal.SetSampleCycle({{25, 2537}, {14, 5727}, {20, 4024}});
    CMainDlg main;
    // Declared after the simulators and the main window, so it is destroyed before them on every
    // way out of the test.
    std::unique_ptr<CBiaoDingSheet> sheet;
    // A fatal failure inside a helper only returns from the helper; the wrapper ends the test
    // here, before the empty pointer is used below.
    ASSERT_NO_FATAL_FAILURE(OpenSheet(main, inst, TypeId::NU00, 0, "V5.00", sheet));
    CDlgpt100& page = sheet->m_dlgpt100;
    ASSERT_NO_FATAL_FAILURE(ShowPage(*sheet, page));
    EXPECT_EQ(EditShows(page, 1039), "100");

    ASSERT_TRUE(ClickButton(page, 1073));
    EXPECT_EQ(cal.SignalType(0), 14);
    ASSERT_TRUE(TypeInto(page, 1048, "20000"));
    for (int id : {1001, 1024, 1030}) ASSERT_TRUE(ClickButton(page, id));
    EXPECT_EQ(EditShows(page, 1038), "22");
    ASSERT_TRUE(ClickButton(page, 1031));
    EXPECT_EQ(EditShows(page, 1046), "200");
    EXPECT_EQ(EditShows(page, 1047), "1201");
    EXPECT_EQ(EditShows(page, 1021), "0.0416641");
    ASSERT_TRUE(ClickButton(page, 1022));
    // Exactly one write is required before it is indexed; it must carry the same 1201 that edit
    // 1047 shows.
    ASSERT_EQ(cal.Writes().size(), 1u);
    EXPECT_EQ(cal.Writes()[0].second, 1201);
    EXPECT_EQ(StaticShows(page, 1069), platform::GbkToUtf8("成功"));
    fltkui::Screenshot shot = SaveShot(*sheet, "cal_pt100.ppm");
    ExpectLabelsDraw(shot, page, 8);
    CloseAll(main, sheet, inst);
}

TEST_F(ResOnScreen, OhmsPt100PageCalibrates) {
    sim::InstrumentSim inst(IndexOf(TypeId::XB00), 1);
    sim::CalSim cal(inst, true);
    cal.SetLongBlock(false);
    // The first two readings lie 3000000 counts apart, which the factor 0.0001 turns into 300. The
    // third becomes 200.01: against a reference of 200 that is 0.01 too much, or 0.0025 percent of
    // 400, and single precision makes it 0.00249863.
    cal.SetSampleCycle({{1000000, 0}, {4000000, 0}, {2000100, 0}});
    CMainDlg main;
    std::unique_ptr<CBiaoDingSheet> sheet;
    ASSERT_NO_FATAL_FAILURE(OpenSheet(main, inst, TypeId::XB00, 0, nullptr, sheet));
    CPt100Zorn& page = sheet->m_pt100Zorn;
    ASSERT_NO_FATAL_FAILURE(ShowPage(*sheet, page));
    // The order matters: the readings come before the calculation on 1031, and 1022 writes its
    // result.
    for (int id : {1073, 1001, 1024, 1030, 1031, 1022}) ASSERT_TRUE(ClickButton(page, id));
    EXPECT_EQ(EditShows(page, 1046), "0.0001");
    EXPECT_EQ(EditShows(page, 1021), "0.00249863");
    ASSERT_EQ(cal.Writes().size(), 1u);
    EXPECT_EQ(StaticShows(page, 1069), platform::GbkToUtf8("成功"));
    fltkui::Screenshot shot = SaveShot(*sheet, "cal_pt100zorn.ppm");
    ExpectLabelsDraw(shot, page, 8);
    CloseAll(main, sheet, inst);
}

TEST_F(ResOnScreen, NonCurrentRunFillsTheResistanceRows) {
    sim::InstrumentSim inst(IndexOf(TypeId::LJ00), 1);
    sim::CalSim cal(inst, false);
    sim::AuxSim aux;
    ASSERT_TRUE(aux.Start());
    ASSERT_TRUE(aux.LinkCalibrator(2, Work().Path() + "/data"));
    ASSERT_TRUE(aux.LinkTermBox(3, Work().Path() + "/data"));
    // No sample cycle is set in this test; the auxiliary devices and the instrument's calibration
    // side are tied together here instead, before the run starts.
    sim::PlayAutoCalibration(aux, cal, false);

    CMainDlg main;
    std::unique_ptr<CBiaoDingSheet> sheet;
    ASSERT_NO_FATAL_FAILURE(OpenSheet(main, inst, TypeId::LJ00, 1, "V4.00", sheet, true));
    CAutoDlg& page = sheet->m_autoDlg;
    ASSERT_NO_FATAL_FAILURE(ShowPage(*sheet, page));

    std::string done;
    // Set up before the click, because the run shows its closing message before ClickButton
    // returns.
    AnswerNextMessageBox(&done);
    ASSERT_TRUE(ClickButton(page, 1110));
    EXPECT_EQ(done, platform::GbkToUtf8("非电流信号自动标定完成"));
    // A row shows "0.0" until its result arrives, so a result of exactly zero would fail here too.
    for (int row = 6; row < 10; ++row) EXPECT_NE(EditShows(page, CAutoDlg::kRowIds[row][0]), "0.0") << row;
    // A negative handle means a closed port: the run has to release both auxiliary ports itself,
    // as the loop at the end covers only m_comm.
    EXPECT_LT(main.m_commTermBox.m_hComm, 0);
    EXPECT_LT(main.m_commCalibrator.m_hComm, 0);
    fltkui::Screenshot shot = SaveShot(*sheet, "cal_res_auto.ppm");
    ExpectLabelsDraw(shot, page, 2);
    for (CComm& c : main.m_comm) c.Close();
}

}  // namespace
