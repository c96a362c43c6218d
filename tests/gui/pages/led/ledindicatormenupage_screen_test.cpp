// The LED menu pages in real windows under X: each page fits a common screen
// and every label draws its text inside its own rectangle (so no label is cut
// off or hidden behind its control). Each page is saved as a PPM picture.
#include <gtest/gtest.h>

#include "pages/led/ledllcfg1dlg.h"
#include "pages/led/ledllcfg2dlg.h"
#include "pages/led/ledmancfg1dlg.h"
#include "pages/led/ledmancfg2dlg.h"
#include "pages/led/ledrjycfg1dlg.h"
#include "pages/led/ledrjycfg2dlg.h"
#include "pages/led/ledrlcfg1dlg.h"
#include "pages/led/ledrlcfg2dlg.h"
#include "pages/led/ledspidcfgdlg.h"
#include "pages/led/ledsppidsvcfgdlg.h"
#include "pages/led/ledx1cfg1dlg.h"
#include "pages/led/ledx1cfg2dlg.h"
#include "pages/led/ledx2cfg1dlg.h"
#include "pages/led/ledx2cfg2dlg.h"
#include "tests/support/gui/sheetscreen.h"

namespace {

class LedPageOnScreen : public PageAloneOnScreen {
protected:
    const char* WorkName() const override { return "ledscreen"; }
};

TEST_P(LedPageOnScreen, FitsTheScreenAndEveryLabelShowsItsText) { ExpectFitsWithLabels(6, "ledpage_"); }

INSTANTIATE_TEST_SUITE_P(Pages, LedPageOnScreen,
                         ::testing::Values(Case<CLedLLCfg1Dlg>("LedLLCfg1", TypeId::KM00), Case<CLedLLCfg2Dlg>("LedLLCfg2", TypeId::KM00),
                                           Case<CLedManCfg1Dlg>("LedManCfg1", TypeId::KM00), Case<CLedManCfg2Dlg>("LedManCfg2", TypeId::KM00),
                                           Case<CLedx1Cfg1Dlg>("Ledx1Cfg1", TypeId::KM00), Case<CLedx1Cfg2Dlg>("Ledx1Cfg2", TypeId::KM00),
                                           Case<CLedx2Cfg1Dlg>("Ledx2Cfg1", TypeId::KM00), Case<CLedx2Cfg2Dlg>("Ledx2Cfg2", TypeId::KM00),
                                           Case<CLedRLCfg1Dlg>("LedRLCfg1", TypeId::KM00), Case<CLedRLCfg2Dlg>("LedRLCfg2", TypeId::KM00),
                                           Case<CLedRjyCfg1Dlg>("LedRjyCfg1", TypeId::KM00), Case<CLedRjyCfg2Dlg>("LedRjyCfg2", TypeId::KM00),
                                           Case<LedsPidCfgDlg>("LedsPidCfg", TypeId::KM00),
                                           Case<LedSPPidSVCfgDlg>("LedSPPidSVCfg", TypeId::KM00)),
                         ScreenCaseName);

}  // namespace
