// First menu "一级菜单" of the RF00 fifty-segment program regulator: four alarms,
// the loop-break alarm, one PID zone with its suppression coefficient, the
// output period, self-tuning and the logic hysteresis.
#pragma once

#include "pages/led/ledalarmmenupage.h"

class CLedPPid1Cfg1Dlg : public CLedAlarmMenuPage {
public:
    enum { IDD = 366 };
    enum {
        kP1Id = 1104,
        kI1Id = 1105,
        kD1Id = 1106,
        kAutoId = 1108,
        kT1Id = 1134,
        kSFId = 1309,
        kPidautodvId = 1721,
    };

    CLedPPid1Cfg1Dlg();
    ~CLedPPid1Cfg1Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_auto = -1;
    int m_T1 = 0;
    int m_D1 = 0;
    int m_I1 = 0;
    float m_P1 = 0.0f;
    float m_pidautodv = 0.0f;
    float m_SF = 0.0f;
};
