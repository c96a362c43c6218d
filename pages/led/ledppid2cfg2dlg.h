// Second menu "二级菜单" of the RF01 fifty-segment program regulator: the measuring
// input and the second input (external set value or valve-position feedback),
// two alarm types, communication and printing, the controller functions with
// the heating-cooling mode and a second output, the valve and both outputs'
// shifts.
#pragma once

#include "pages/led/ledvalvemenupage.h"

class CLedPPid2Cfg2Dlg : public CLedValveMenuPage {
public:
    enum { IDD = 378 };
    enum {
        kOut1bId = 1088,
        kOut1kId = 1089,
        kAlmtype1Id = 1090,
        kAlmtype2Id = 1091,
        kOutlowId = 1092,
        kOutrangeId = 1093,
        kOut2bId = 1120,
        kOut2kId = 1121,
        kOutlow2Id = 1122,
        kOutrange2Id = 1123,
        kCtrltypeId = 1135,
        kFunctypeId = 1139,
        kOutmodeId = 1140,
        kPiddisId = 1141,
        kOutmode2Id = 1146,
        kHcmodeId = 1147,
        kPostId = 1148,
        kPgainId = 1726,
    };

    CLedPPid2Cfg2Dlg();
    ~CLedPPid2Cfg2Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_post = -1;
    int m_hcmode = -1;
    int m_outmode2 = -1;
    int m_pgain = -1;
};
