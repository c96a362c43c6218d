// First menu "一级菜单" of the RD00 regulator: four alarms,
// the loop-break alarm, the PID parameters and the two output periods.
#pragma once

#include "pages/led/ledalarmmenupage.h"

class CLedPid1Cfg1Dlg : public CLedAlarmMenuPage {
public:
    enum { IDD = 375 };
    enum {
        kP1Id = 1104,
        kI1Id = 1105,
        kD1Id = 1106,
        kAutoId = 1108,
        kT1Id = 1134,
        kT2Id = 1135,
        kSFId = 1309,
    };

    CLedPid1Cfg1Dlg();
    ~CLedPid1Cfg1Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_auto = -1;
    int m_D1 = 0;
    int m_I1 = 0;
    float m_P1 = 0.0f;
    int m_T1 = 0;
    float m_SF = 0.0f;  // travels as hundredths in one byte
    int m_T2 = 0;
};
