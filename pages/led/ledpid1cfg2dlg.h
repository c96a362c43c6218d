// Second menu "二级菜单" of the RD00 regulator: setpoint,
// measuring input, external setpoint / valve feedback input, alarm types,
// outputs, valve parameters and controller functions. The last block holds
// the control hysteresis only on firmware "V5.00".
#pragma once

#include "pages/led/ledpidmenupage.h"

class CLedPid1Cfg2Dlg : public CLedPidMenuPage {
public:
    enum { IDD = 376 };
    enum {
        kMandbandId = 1097,
        kGzlow1Id = 1102,
        kGzhigh1Id = 1103,
        kSVId = 1124,
        kPotypeId = 1137,
        kOutmode2Id = 1146,
        kHcmodeId = 1147,
        kPgainId = 1726,
    };

    CLedPid1Cfg2Dlg();
    ~CLedPid1Cfg2Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // True when the instrument version chosen in the main window carries registers 148-149
    // ("控制回差"); any version text other than "V5.00" is taken as the shorter layout.
    bool HasHysteresis() const;

    int m_hcmode = -1;
    int m_outmode2 = -1;
    int m_pgain = -1;
    float m_mandband = 0.0f;
};
