// Second menu "二级菜单" of the RF00 sixty-segment program regulator: the measuring
// input, four alarm types, communication and printing, the controller
// functions, the control and retransmission outputs. Its m_ctrltype is the
// control mode; the first menu has a control model of the same key.
#pragma once

#include "pages/led/ledsecondmenupage.h"

class CLedPPidCfg2Dlg : public CLedSecondMenuPage {
public:
    enum { IDD = 177 };
    enum {
        kOut1bId = 1088,
        kOut1kId = 1089,
        kAlmtype1Id = 1090,
        kAlmtype2Id = 1091,
        kOutlowId = 1092,
        kOutrangeId = 1093,
        kAlmtype3Id = 1094,
        kAlmtype4Id = 1096,
        kOut2bId = 1120,
        kOut2kId = 1121,
        kOutlow2Id = 1122,
        kOutrange2Id = 1123,
        kCtrltypeId = 1135,
        kFunctypeId = 1139,
        kOutmodeId = 1140,
        kPiddisId = 1141,
        kPidtypeId = 1142,
        kPostId = 1143,
    };

    CLedPPidCfg2Dlg();
    ~CLedPPidCfg2Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_almtype3 = -1;
    int m_almtype4 = -1;
    int m_pidtype = -1;
    int m_post = -1;
};
