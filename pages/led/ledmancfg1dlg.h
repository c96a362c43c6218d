// First menu "一级菜单" of the RH00 manual station: the
// lock, four alarm values each with its hysteresis, the valve travel time.
#pragma once

#include "pages/common/regpage.h"

class CLedManCfg1Dlg : public CRegPage {
public:
    enum { IDD = 163 };
    enum {
        kAlmvalue1Id = 1092,
        kAlmvalue2Id = 1093,
        kAlmvalue3Id = 1094,
        kAlmvalue4Id = 1097,
        kLocId = 1098,
        kAlmband1Id = 1099,
        kAlmband2Id = 1100,
        kAlmband3Id = 1101,
        kAlmband4Id = 1102,
        kVTId = 1133,
    };

    CLedManCfg1Dlg();
    ~CLedManCfg1Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    float m_almband1 = 0.0f;
    float m_almband2 = 0.0f;
    float m_almband3 = 0.0f;
    float m_almband4 = 0.0f;
    float m_almvalue1 = 0.0f;
    float m_almvalue2 = 0.0f;
    float m_almvalue3 = 0.0f;
    float m_almvalue4 = 0.0f;
    int m_loc = 0;
    int m_VT = 0;
};
