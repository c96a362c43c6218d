// First menu "一级菜单" of the LG00 flow meter: alarms,
// flow and density coefficients, working conditions, what PV shows.
#pragma once

#include "pages/led/ledmetermenupage.h"

class CLedLLCfg1Dlg : public CLedMeterFirstMenuPage {
public:
    enum { IDD = 183 };
    enum {
        kA1Id = 1150,
        kA2Id = 1151,
        kLuId = 1152,
        kLu0Id = 1153,
        kTId = 1154,
        kPId = 1155,
    };

    CLedLLCfg1Dlg();
    ~CLedLLCfg1Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    float m_A1 = 0.0f;
    float m_A2 = 0.0f;
    float m_lu = 0.0f;
    float m_lu0 = 0.0f;
    float m_P = 0.0f;
    float m_T = 0.0f;
};
