// Second menu "二级菜单" of the RF00 fifty-segment program regulator: the measuring
// input and the second input (external set value or valve-position feedback),
// four alarm types, communication and printing, the controller functions, the
// valve, the control and retransmission outputs.
#pragma once

#include "pages/led/ledvalvemenupage.h"

class CLedPPid1Cfg2Dlg : public CLedValveMenuPage {
public:
    enum { IDD = 367 };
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
        kPostId = 1146,
    };

    CLedPPid1Cfg2Dlg();
    ~CLedPPid1Cfg2Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_almtype3 = -1;
    int m_almtype4 = -1;
    int m_pidtype = -1;
    int m_post = -1;
};
