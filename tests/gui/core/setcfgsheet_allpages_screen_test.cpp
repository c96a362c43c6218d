// Every page of every type's configuration sheet, in each firmware version the
// type offers, in a real window under X: the sheet fits a common screen, and
// every label of every page draws its text inside its own rectangle (so no
// label is cut off or hidden behind a control).
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "core/setcfgsheet.h"
#include "platform/textcodec.h"
#include "tests/support/gui/screentest.h"
#include "tests/support/sheetcases.h"
#include "tests/support/typearg.h"

namespace {

using sheetcases::SheetCase;

class EveryPageOnScreen : public ScreenTest, public ::testing::WithParamInterface<SheetCase> {
protected:
    const char* WorkName() const override { return "allpages"; }
};

TEST_P(EveryPageOnScreen, FitsTheScreenAndEveryLabelShowsItsText) {
    const TypeArg model = GetParam().model;
    CMainDlg main;
    main.m_nModelIndex = model;
    main.m_strVersion = GetParam().version;
    CSetCfgSheet sheet(CString(TypeRowOf(model).name) + g_strAppVersion, &main, 0);
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        ClickTab(sheet, i);
        CPropertyPage* page = sheet.GetPage(i);
        ASSERT_EQ(sheet.GetActivePage(), page);
        SCOPED_TRACE("page " + std::to_string(i) + " \"" + platform::GbkToUtf8(page->GetCaption().GetString()) + "\"");
        fltkui::Screenshot shot;
        ASSERT_TRUE(fltkui::CaptureWindow(*sheet.m_hWnd, shot));
        ExpectLabelsDraw(shot, *page, 0);
    }
    sheet.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Sheets, EveryPageOnScreen, ::testing::ValuesIn(sheetcases::AllSheets(false)),
                         [](const auto& info) { return sheetcases::CaseName(info.param); });

}  // namespace
