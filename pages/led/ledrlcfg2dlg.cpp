/*
 * Describes the second menu through the shared meter description, starting at register 55, right
 * behind the first menu's last register, 54.
 */
#include "pages/led/ledrlcfg2dlg.h"

CLedRLCfg2Dlg::CLedRLCfg2Dlg() : CLedMeterSecondMenuPage(IDD) { UseTemplate(&Template); }

CLedRLCfg2Dlg::~CLedRLCfg2Dlg() = default;

void CLedRLCfg2Dlg::DescribeExchange(CPagePlan& plan) {
    static const CString kFirst("入口温度"), kSecond("出口温度");
    // The array holds pointers to the two names; all three are static, so the pointers stay valid
    // after this call returns.
    static const CString* const kChannels[2] = {&kFirst, &kSecond};
    DescribeMeter(plan, 55, kChannels, nullptr);
}
