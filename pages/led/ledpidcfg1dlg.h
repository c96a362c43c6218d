// First menu "一级菜单" of the RD01 regulator: four alarms,
// the loop-break alarm, the PID parameters, the PID and output periods.
#pragma once

#include "pages/led/ledalarmmenupage.h"

class CLedPidCfg1Dlg : public CLedAlarmMenuPage {
public:
    enum { IDD = 169 };
    enum {
        kPId = 1104,
        kIId = 1105,
        kDId = 1106,
        kT0Id = 1107,
        kAutoId = 1108,
        kT1Id = 1134,
        kSFId = 1309,
    };

    CLedPidCfg1Dlg();
    ~CLedPidCfg1Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_auto = -1;
    int m_T1 = 0;
    int m_D = 0;
    int m_I = 0;
    float m_P = 0.0f;
    int m_T0 = 0;
    float m_SF = 0.0f;
};
