// First menu "一级菜单" of the LG00 flow meter (model index 10): alarms,
// flow and density coefficients, working conditions, what PV shows.
#pragma once

#include "pages/common/regpage.h"

class CLedLLCfg1Dlg : public CRegPage {
public:
    enum { IDD = 183 };

    CLedLLCfg1Dlg();
    ~CLedLLCfg1Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;

    float m_almband1 = 0.0f;
    float m_almband2 = 0.0f;
    float m_almvalue1 = 0.0f;
    float m_almvalue2 = 0.0f;
    float m_A1 = 0.0f;
    float m_A2 = 0.0f;
    float m_K1 = 0.0f;
    float m_K2 = 0.0f;
    float m_K3 = 0.0f;
    float m_K4 = 0.0f;
    float m_lu = 0.0f;
    float m_lu0 = 0.0f;
    float m_P = 0.0f;
    float m_T = 0.0f;
    int m_loc = 0;
    int m_pvdisp = -1;
    int m_fqsel = -1;
};
