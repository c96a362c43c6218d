// Second menu "二级菜单" of the RF00 fifty-segment program regulator: the measuring
// input and the second input (external set value or valve-position feedback),
// four alarm types, communication and printing, the controller functions, the
// valve, the control and retransmission outputs.
#pragma once

#include "pages/led/ledvalvemenupage.h"

class CLedPPid1Cfg2Dlg : public CLedValveMenuPage {
public:
    enum { IDD = 367 };
    enum {
        kPidtypeId = 1142,
        kPostId = 1146,
    };

    CLedPPid1Cfg2Dlg();
    ~CLedPPid1Cfg2Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_almtype3 = -1;
    int m_almtype4 = -1;
    int m_pidtype = -1;
    int m_post = -1;
};
