// The configuration sheet paged from the keyboard in a real window under X: Ctrl+Tab and
// Ctrl+PageDown show the next page, Ctrl+Shift+Tab and Ctrl+PageUp the previous one, round
// from the last to the first, as a click on the tab does (ExpectPageKeyTurns).
#include <gtest/gtest.h>

#include <string>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typerow.h"
#include "tests/support/gui/pagekeycases.h"
#include "tests/support/gui/screentest.h"

namespace {

const int kBq10 = IndexOf(TypeId::BQ10);  // five pages, each with number fields

class CfgSheetPageKeys : public ScreenTest, public ::testing::WithParamInterface<PageKeyCase> {
protected:
    const char* WorkName() const override { return "cfgpagekeys"; }
};

TEST_P(CfgSheetPageKeys, TurnThePageAsAClickOnItsTab) {
    CMainDlg main;
    main.m_nModelIndex = kBq10;
    CSetCfgSheet sheet(CString(kTypeRows[kBq10].name) + g_strAppVersion, &main, 0);
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();
    ASSERT_EQ(sheet.GetPageCount(), 5);
    const PageKeyCase& c = GetParam();
    ExpectPageKeyTurns(sheet, c.keysym, c.state, c.From(5), c.To(5));
    sheet.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Keys, CfgSheetPageKeys, ::testing::ValuesIn(PageKeyCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
