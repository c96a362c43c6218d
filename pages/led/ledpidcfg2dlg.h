// Second menu "二级菜单" of the RD01 regulator: setpoint,
// measuring input, external setpoint / valve feedback input, alarm types,
// control and retransmission outputs, valve parameters and controller
// functions.
#pragma once

#include "pages/led/ledpidmenupage.h"

class CLedPidCfg2Dlg : public CLedPidMenuPage {
public:
    enum { IDD = 171 };
    enum {
        kOut1bId = 1088,
        kOut1kId = 1089,
        kAlmtype1Id = 1090,
        kAlmtype2Id = 1091,
        kOutlowId = 1092,
        kOutrangeId = 1093,
        kAlmtype3Id = 1094,
        kAlmtype4Id = 1096,
        kGzlow1Id = 1102,
        kGzhigh1Id = 1103,
        kOut2bId = 1120,
        kOut2kId = 1121,
        kOutlow2Id = 1122,
        kOutrange2Id = 1123,
        kSVId = 1124,
        kCtrltypeId = 1135,
        kPotypeId = 1137,
        kVtypeId = 1138,
        kFunctypeId = 1139,
        kOutmodeId = 1140,
        kPiddisId = 1141,
        kPidtypeId = 1142,
    };

    CLedPidCfg2Dlg();
    ~CLedPidCfg2Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_pidtype = -1;
    int m_vtype = -1;
};
