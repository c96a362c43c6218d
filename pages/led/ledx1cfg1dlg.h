// First menu "一级菜单" of the RB00 indicator (model index 2): the lock,
// four alarm values and hystereses, what the lower display shows.
#pragma once

#include "pages/common/regpage.h"

class CLedx1Cfg1Dlg : public CRegPage {
public:
    enum { IDD = 151 };

    CLedx1Cfg1Dlg();
    ~CLedx1Cfg1Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;

    float m_almband1 = 0.0f;
    float m_almband2 = 0.0f;
    float m_almband3 = 0.0f;
    float m_almband4 = 0.0f;
    float m_almvalue1 = 0.0f;
    float m_almvalue2 = 0.0f;
    float m_almvalue3 = 0.0f;
    float m_almvalue4 = 0.0f;
    int m_loc = 0;
    int m_sdis = -1;
};
