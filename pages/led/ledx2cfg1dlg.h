// First menu "一级菜单" of the RC00 dual-loop indicator:
// the lock, two alarms per loop, the operation coefficients and sign, what
// the upper and lower displays show.
#pragma once

#include "pages/common/regpage.h"

class CLedx2Cfg1Dlg : public CRegPage {
public:
    enum { IDD = 157 };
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
        kSdisId = 1103,
        kK1Id = 1104,
        kK2Id = 1105,
        kSubId = 1107,
        kPdisId = 1108,
    };

    CLedx2Cfg1Dlg();
    ~CLedx2Cfg1Dlg() override;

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
    float m_k1 = 0.0f;
    float m_k2 = 0.0f;
    int m_loc = 0;
    int m_pdis = -1;
    int m_sdis = -1;
    int m_sub = -1;
};
