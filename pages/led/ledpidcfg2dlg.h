// Second menu "二级菜单" of the RD01 regulator: setpoint,
// measuring input, external setpoint / valve feedback input, alarm types,
// control and retransmission outputs, valve parameters and controller
// functions.
#pragma once

#include "pages/led/ledpidmenupage.h"

class CLedPidCfg2Dlg : public CLedPidMenuPage {
public:
    enum { IDD = 171 };
    enum {
        kGzlow1Id = 1102,
        kGzhigh1Id = 1103,
        kSVId = 1124,
        kPotypeId = 1137,
        kVtypeId = 1138,
        kPidtypeId = 1142,
    };

    CLedPidCfg2Dlg();
    ~CLedPidCfg2Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_pidtype = -1;
    int m_vtype = -1;
};
