// Second menu "二级菜单" of the LG10 heat meter: the inlet
// and outlet temperatures and the flow channel, retransmission outputs,
// compensation, alarms, totals, communication and printing.
#pragma once

#include "pages/led/ledmetermenupage.h"

class CLedRLCfg2Dlg : public CLedMeterSecondMenuPage {
public:
    enum { IDD = 192 };

    CLedRLCfg2Dlg();
    ~CLedRLCfg2Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);
};
