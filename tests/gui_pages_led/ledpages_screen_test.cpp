// The LED menu pages in real windows under X: each page fits a common screen
// and every label draws its text inside its own rectangle (so no label is cut
// off or hidden behind its control). Each page is saved as a PPM picture.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/maindlg.h"
#include "pages/led/ledllcfg1dlg.h"
#include "pages/led/ledllcfg2dlg.h"
#include "pages/led/ledmancfg1dlg.h"
#include "pages/led/ledmancfg2dlg.h"
#include "pages/led/ledx1cfg1dlg.h"
#include "pages/led/ledx1cfg2dlg.h"
#include "pages/led/ledx2cfg1dlg.h"
#include "pages/led/ledx2cfg2dlg.h"
#include "platform/afx.h"
#include "tests/guisupport/screentest.h"

namespace {

struct ScreenCase {
    const char* name;
    std::function<std::unique_ptr<CRegPage>()> make;
};

template <class Page>
ScreenCase Case(const char* name) {
    return {name, [] { return std::make_unique<Page>(); }};
}

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class LedPageOnScreen : public ScreenTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    const char* WorkName() const override { return "ledscreen"; }
};

TEST_P(LedPageOnScreen, FitsTheScreenAndEveryLabelShowsItsText) {
    CMainDlg main;
    std::unique_ptr<CRegPage> page = GetParam().make();
    page->SetMainDlg(&main);
    CPropertySheet sheet("参数设置");
    sheet.AddPage(page.get());
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();
    fltkui::Screenshot shot = SaveShot(sheet, (std::string("ledpage_") + GetParam().name + ".ppm").c_str());
    ExpectLabelsDraw(shot, *page, 6);
    sheet.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Pages, LedPageOnScreen,
                         ::testing::Values(Case<CLedLLCfg1Dlg>("LedLLCfg1"), Case<CLedLLCfg2Dlg>("LedLLCfg2"),
                                           Case<CLedManCfg1Dlg>("LedManCfg1"), Case<CLedManCfg2Dlg>("LedManCfg2"),
                                           Case<CLedx1Cfg1Dlg>("Ledx1Cfg1"), Case<CLedx1Cfg2Dlg>("Ledx1Cfg2"),
                                           Case<CLedx2Cfg1Dlg>("Ledx2Cfg1"), Case<CLedx2Cfg2Dlg>("Ledx2Cfg2")),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
