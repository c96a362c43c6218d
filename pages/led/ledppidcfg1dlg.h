// First menu "一级菜单" of the RF00 sixty-segment program regulator (model
// index 6): alarm values and hysteresis, the loop-break alarm, the control
// model with its P, I and D below and above the set value, periods,
// self-tuning and the logic hysteresis.
#pragma once

#include "pages/common/regpage.h"

class CLedPPidCfg1Dlg : public CRegPage {
public:
    enum { IDD = 175 };

    CLedPPidCfg1Dlg();
    ~CLedPPidCfg1Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;

    float m_almband1 = 0.0f;
    float m_almband2 = 0.0f;
    float m_almband3 = 0.0f;
    float m_almband4 = 0.0f;
    int m_almlba = 0;
    float m_almvalue1 = 0.0f;
    float m_almvalue2 = 0.0f;
    float m_almvalue3 = 0.0f;
    float m_almvalue4 = 0.0f;
    int m_loc = 0;
    int m_ctrltype = -1;  // control model; the second menu has a control mode of the same key
    int m_auto = -1;
    float m_manautoah = 0.0f;
    int m_T1 = 0;
    int m_D1 = 0;
    int m_D2 = 0;
    int m_I1 = 0;
    int m_I2 = 0;
    float m_P1 = 0.0f;
    float m_P2 = 0.0f;
    int m_T0 = 0;
};
