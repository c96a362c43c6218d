// Calibration in real windows under X: Enter in the main window opens the
// calibration sheet, and the 0-5 V page calibrates against the simulated
// instrument with the values shown in its edits. The picture is saved as
// cal_sheet.ppm in the directory the test starts in, to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"
#include "tests/guisupport/screentest.h"
#include "tests/sim/calsim.h"
#include "tests/sim/instrumentsim.h"

namespace {

class CalSheetOnScreen : public ScreenTest {
protected:
    const char* WorkName() const override { return "calscreen"; }
};

TEST_F(CalSheetOnScreen, EnterOpensTheSheetAndThePageCalibrates) {
    sim::InstrumentSim inst(4, 1);
    sim::CalSim cal(inst, false);
    cal.SetSampleCycle(sim::CalSim::DemoCycle(false));
    ASSERT_FALSE(inst.StartPty().empty());
    ASSERT_TRUE(inst.LinkCom(1, Work().Path() + "/data"));

    CMainDlg main;
    ASSERT_TRUE(main.Create());
    main.m_nModelIndex = 4;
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

}  // namespace
