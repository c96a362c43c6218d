// First menu "一级菜单" of the RD01 regulator (model index 5): four alarms,
// the loop-break alarm, the PID parameters, the PID and output periods.
#pragma once

#include "pages/common/regpage.h"

class CLedPidCfg1Dlg : public CRegPage {
public:
    enum { IDD = 169 };

    CLedPidCfg1Dlg();
    ~CLedPidCfg1Dlg() override;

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
    int m_auto = -1;
    int m_T1 = 0;
    int m_D = 0;
    int m_I = 0;
    float m_P = 0.0f;
    int m_T0 = 0;
    float m_SF = 0.0f;
};
