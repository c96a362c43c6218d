// First menu "一级菜单" of the RF00 sixty-segment program regulator: alarm values
// and hysteresis, the loop-break alarm, the control model with its P, I and D
// below and above the set value, periods, self-tuning and the logic hysteresis.
#pragma once

#include "pages/led/ledalarmmenupage.h"

class CLedPPidCfg1Dlg : public CLedAlarmMenuPage {
public:
    enum { IDD = 175 };
    enum {
        kP1Id = 1104,
        kI1Id = 1105,
        kD1Id = 1106,
        kT0Id = 1107,
        kAutoId = 1108,
        kManautoahId = 1109,
        kP2Id = 1111,
        kI2Id = 1112,
        kD2Id = 1113,
        kT1Id = 1134,
        kCtrltypeId = 1135,
    };

    CLedPPidCfg1Dlg();
    ~CLedPPidCfg1Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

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
