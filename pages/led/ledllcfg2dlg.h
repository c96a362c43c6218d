// Second menu "二级菜单" of the LG00 flow meter: the
// temperature, pressure and flow channels, retransmission outputs,
// compensation, alarms, totals, communication and printing.
#pragma once

#include "pages/led/ledmetermenupage.h"

class CLedLLCfg2Dlg : public CLedMeterSecondMenuPage {
public:
    enum { IDD = 185 };

    CLedLLCfg2Dlg();
    ~CLedLLCfg2Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_compctype = -1;
};
