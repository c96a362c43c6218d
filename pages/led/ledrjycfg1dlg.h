// First menu "一级菜单" of the LG20 volume meter: the lock,
// four alarm values and hystereses, which quantities the two displays show.
// It exchanges like the RB00 indicator's first menu.
#pragma once

#include "pages/led/ledindicatormenupage.h"

class CLedRjyCfg1Dlg : public CLedIndicatorMenuPage {
public:
    enum { IDD = 196 };
    enum {
        kPvdispId = 1103,
    };

    CLedRjyCfg1Dlg();
    ~CLedRjyCfg1Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_pvdisp = -1;
};
