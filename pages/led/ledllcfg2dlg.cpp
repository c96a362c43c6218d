/*
 * Hands the shared meter description two channel names and starts it at 61, right after the first
 * menu's block, 30 to 60.
 */
#include "pages/led/ledllcfg2dlg.h"

CLedLLCfg2Dlg::CLedLLCfg2Dlg() : CLedMeterSecondMenuPage(IDD) { UseTemplate(&Template); }

CLedLLCfg2Dlg::~CLedLLCfg2Dlg() = default;

void CLedLLCfg2Dlg::DescribeExchange(CPagePlan& plan) {
    // Static, so that the pointers passed on stay valid after the call.
    static const CString kFirst("温度通道"), kSecond("压力通道");
    static const CString* const kChannels[2] = {&kFirst, &kSecond};
    DescribeMeter(plan, 61, kChannels, &m_compctype);
}
