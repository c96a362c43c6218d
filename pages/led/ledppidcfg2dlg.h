// Second menu "二级菜单" of the RF00 sixty-segment program regulator: the measuring
// input, four alarm types, communication and printing, the controller
// functions, the control and retransmission outputs. Its m_ctrltype is the
// control mode; the first menu has a control model of the same key.
#pragma once

#include "pages/led/ledsecondmenupage.h"

class CLedPPidCfg2Dlg : public CLedSecondMenuPage {
public:
    enum { IDD = 177 };
    enum {
        kPidtypeId = 1142,
        kPostId = 1143,
    };

    CLedPPidCfg2Dlg();
    ~CLedPPidCfg2Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_almtype3 = -1;
    int m_almtype4 = -1;
    int m_pidtype = -1;
    int m_post = -1;
};
