// System page "系统参数" (dialog 335) of the LJ40 patrol meter (model index
// 14): registers 30 to 41 as on the other patrol meters, without channel
// display time and alarm memory (written as 0), and the computation unit
// with the decimal point of its result in registers 86 and 87.
#pragma once

#include "pages/led/ledpatrolsyspage.h"

class CLedXJ4SysDlg : public CLedPatrolSysPage {
public:
    enum { IDD = 335 };
    enum {
        kColdbId = 1109,
        kColdkId = 1110,
        kPrttimeId = 1205,
        kPrtalmId = 1206,
        kBaudId = 1207,
        kAddrId = 1208,
        kAlmmodeId = 1209,
        kCaltypeId = 1210,
        kLocId = 1211,
        kCalpointId = 1568,
    };

    CLedXJ4SysDlg();
    ~CLedXJ4SysDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_caltype = -1;
    int m_calpoint = -1;
};
