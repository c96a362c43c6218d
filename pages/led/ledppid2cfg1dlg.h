// First menu "一级菜单" of the RF01 fifty-segment program regulator: two alarms,
// the loop-break alarm, one PID zone with its suppression coefficient, both
// output periods (heating and cooling), self-tuning and the logic hysteresis.
#pragma once

#include "pages/common/regpage.h"

class CLedPPid2Cfg1Dlg : public CRegPage {
public:
    enum { IDD = 377 };
    enum {
        kAlmvalue1Id = 1092,
        kAlmvalue2Id = 1093,
        kLocId = 1098,
        kAlmband1Id = 1099,
        kAlmband2Id = 1100,
        kAlmlbaId = 1103,
        kP1Id = 1104,
        kI1Id = 1105,
        kD1Id = 1106,
        kAutoId = 1108,
        kT1Id = 1134,
        kT2Id = 1135,
        kSFId = 1309,
        kPidautodvId = 1721,
    };

    CLedPPid2Cfg1Dlg();
    ~CLedPPid2Cfg1Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    float m_almband1 = 0.0f;
    float m_almband2 = 0.0f;
    int m_almlba = 0;
    float m_almvalue1 = 0.0f;
    float m_almvalue2 = 0.0f;
    int m_loc = 0;
    int m_auto = -1;
    int m_D1 = 0;
    int m_I1 = 0;
    float m_P1 = 0.0f;
    int m_T1 = 0;
    float m_SF = 0.0f;
    int m_T2 = 0;
    float m_pidautodv = 0.0f;
};
