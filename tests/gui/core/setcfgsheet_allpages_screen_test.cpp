// Every page of every type's configuration sheet, in each firmware version the
// type offers, in a real window under X: the sheet fits a common screen, and
// every label of every page draws its text inside its own rectangle (so no
// label is cut off or hidden behind a control). Every drop-down list and combo
// of every page, clicked open as the operator does, opens below its control
// (above it when the screen's work area has no room below), as high as its
// drop height, its entries or that room allow, inside the work area, with a
// scroll bar when its entries do not fit; Escape closes it with nothing changed.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "core/setcfgsheet.h"
#include "platform/textcodec.h"
#include "tests/support/gui/droplistscreen.h"
#include "tests/support/gui/screentest.h"
#include "tests/support/gui/xevents.h"
#include "tests/support/sheetcases.h"
#include "tests/support/typearg.h"

namespace {

using sheetcases::SheetCase;

// The case's configuration sheet, shown.
class EveryPageOnScreen : public ScreenTest, public ::testing::WithParamInterface<SheetCase> {
protected:
    const char* WorkName() const override { return "allpages"; }
    void SetUp() override {
        ScreenTest::SetUp();
        const TypeArg model = GetParam().model;
        main.m_nModelIndex = model;
        main.m_strVersion = GetParam().version;
        sheet.emplace(CString(TypeRowOf(model).name) + g_strAppVersion, &main, 0);
        ASSERT_TRUE(sheet->Create());
        fltkui::PumpEvents();
    }
    void TearDown() override {
        if (sheet) sheet->DestroyWindow();
        ScreenTest::TearDown();
    }
    CMainDlg main;
    std::optional<CSetCfgSheet> sheet;
};

TEST_P(EveryPageOnScreen, FitsTheScreenAndEveryLabelShowsItsText) {
    for (int i = 0; i < sheet->GetPageCount(); ++i) {
        ClickTab(*sheet, i);
        CPropertyPage* page = sheet->GetPage(i);
        ASSERT_EQ(sheet->GetActivePage(), page);
        SCOPED_TRACE("page " + std::to_string(i) + " \"" + platform::GbkToUtf8(page->GetCaption().GetString()) + "\"");
        fltkui::Screenshot shot;
        ASSERT_TRUE(fltkui::CaptureWindow(*sheet->m_hWnd, shot));
        ExpectLabelsDraw(shot, *page, 0);
    }
}

TEST_P(EveryPageOnScreen, EveryDropListOpensInPlace) {
    HandleSent();
    RecordProperty("lists", ExpectEverySheetListDropsInPlace(*sheet));
}

INSTANTIATE_TEST_SUITE_P(Sheets, EveryPageOnScreen, ::testing::ValuesIn(sheetcases::AllSheets(true)),
                         [](const auto& info) { return sheetcases::CaseName(info.param); });

}  // namespace
