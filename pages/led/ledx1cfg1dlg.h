// First menu "一级菜单" of the RB00 indicator: the lock,
// four alarm values and hystereses, what the lower display shows.
#pragma once

#include "pages/led/ledindicatormenupage.h"

class CLedx1Cfg1Dlg : public CLedIndicatorMenuPage {
public:
    enum { IDD = 151 };
    enum {
        kSdisId = 1103,
    };

    CLedx1Cfg1Dlg();
    ~CLedx1Cfg1Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_sdis = -1;
};
