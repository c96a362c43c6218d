// Second menu "二级菜单" of the RF01 fifty-segment program regulator: the measuring
// input and the second input (external set value or valve-position feedback),
// two alarm types, communication and printing, the controller functions with
// the heating-cooling mode and a second output, the valve and both outputs'
// shifts.
#pragma once

#include "pages/led/ledvalvemenupage.h"

class CLedPPid2Cfg2Dlg : public CLedValveMenuPage {
public:
    enum { IDD = 378 };
    enum {
        kOutmode2Id = 1146,
        kHcmodeId = 1147,
        kPostId = 1148,
        kPgainId = 1726,
    };

    CLedPPid2Cfg2Dlg();
    ~CLedPPid2Cfg2Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_post = -1;
    int m_hcmode = -1;
    int m_outmode2 = -1;
    int m_pgain = -1;
};
