// First menu "一级菜单" of the LG10 heat meter: alarms, the
// flow coefficients and the instantaneous-heat coefficient, constant inlet
// and outlet temperatures, what PV shows and the flow selection.
#pragma once

#include "pages/led/ledmetermenupage.h"

class CLedRLCfg1Dlg : public CLedMeterFirstMenuPage {
public:
    enum { IDD = 190 };
    enum {
        kTinId = 1180,
        kTouId = 1181,
        kKKId = 1182,
    };

    CLedRLCfg1Dlg();
    ~CLedRLCfg1Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    float m_KK = 0.0f;
    float m_Tin = 0.0f;
    float m_Tou = 0.0f;
};
