// Every drop-down list and combo of every page of every type's configuration sheet, in each
// firmware version the type offers, clicked open in a real window under X as the operator
// does: the list opens below its control (above it when the screen's work area has no room
// below), as high as its drop height, its entries or that room allow, inside the work area,
// with a scroll bar when its entries do not fit; Escape closes it with nothing changed.
#include <gtest/gtest.h>

#include <string>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typerow.h"
#include "platform/textcodec.h"
#include "tests/support/gui/droplistscreen.h"
#include "tests/support/gui/screentest.h"
#include "tests/support/gui/xevents.h"
#include "tests/support/sheetcases.h"

namespace {

using sheetcases::SheetCase;

class EveryDropListOfASheet : public ScreenTest, public ::testing::WithParamInterface<SheetCase> {
protected:
    const char* WorkName() const override { return "droplists"; }
};

TEST_P(EveryDropListOfASheet, OpensInPlace) {
    const TypeArg model = GetParam().model;
    CMainDlg main;
    main.m_nModelIndex = model;
    main.m_strVersion = GetParam().version;
    CSetCfgSheet sheet(CString(TypeRowOf(model).name) + g_strAppVersion, &main, 0);
    ASSERT_TRUE(sheet.Create());
    HandleSent();
    int opened = 0;
    for (int i = 0; i < sheet.GetPageCount(); ++i) {
        ClickTab(sheet, i);
        HandleSent();
        CPropertyPage* page = sheet.GetPage(i);
        ASSERT_EQ(sheet.GetActivePage(), page);
        SCOPED_TRACE("page " + std::to_string(i) + " \"" + platform::GbkToUtf8(page->GetCaption().GetString()) + "\"");
        opened += ExpectEveryListDropsInPlace(*page);
    }
    RecordProperty("lists", opened);
    sheet.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Sheets, EveryDropListOfASheet, ::testing::ValuesIn(sheetcases::AllSheets(true)),
                         [](const auto& info) { return sheetcases::CaseName(info.param); });

}  // namespace
