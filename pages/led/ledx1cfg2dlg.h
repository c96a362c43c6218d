// Second menu "二级菜单" of the RB00 indicator: input,
// alarm types, flashing alarm and bar graph, break display, communication,
// printing, shifts, transmitter and measuring ranges, small-signal cut-off.
#pragma once

#include "pages/common/regpage.h"

// Holds the second menu's settings as plain members, one for each field that DescribeExchange ties
// to a register and a control. To add a setting, add its member and id here, its register in
// DescribeExchange and its row in Template.
class CLedx1Cfg2Dlg : public CRegPage {
public:
    enum { IDD = 153 };
    // The ids follow neither the register order nor the groups: kOutlowId stands between alarm
    // types, yet its register is 79. Take the register from DescribeExchange, not from the id's
    // place. 1087 is left out; the first menu uses it for its read button.
    enum {
        kSignalId = 1079,
        kPointId = 1080,
        kLow1Id = 1081,
        kRange1Id = 1082,
        kPbId = 1083,
        kPkId = 1084,
        kCbId = 1085,
        kCkId = 1086,
        kOut1bId = 1088,
        kOut1kId = 1089,
        kAlmtype1Id = 1090,
        kAlmtype2Id = 1091,
        kOutlowId = 1092,
        kOutrangeId = 1093,
        kAlmtype3Id = 1094,
        kGalowId = 1095,
        kAlmtype4Id = 1096,
        kBrkdisId = 1097,
        kAlgId = 1098,
        kBaudId = 1099,
        kPrtalmId = 1100,
        kGahighId = 1101,
        kGzlowId = 1102,
        kGzhighId = 1103,
        kFilterId = 1104,
        kAlmfunId = 1105,
        kAddrId = 1106,
        kPrttimeId = 1107,
        kCutoffId = 1108,
        kPrtunitId = 1109,
        kOut2bId = 1110,
        kOut2kId = 1111,
    };

    CLedx1Cfg2Dlg();
    ~CLedx1Cfg2Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_addr = 0;
    // List members start at -1, which for a combo box means no entry selected, while 0 would
    // already be the first entry. Plain numbers start at 0.
    int m_alg = -1;
    int m_almfun = 0;
    int m_almtype1 = -1;
    int m_almtype2 = -1;
    int m_almtype3 = -1;
    int m_almtype4 = -1;
    int m_baud = -1;
    int m_brkdis = -1;
    float m_cb = 0.0f;
    float m_ck = 0.0f;
    float m_cutoff = 0.0f;
    int m_filter = 0;
    float m_gahigh = 0.0f;
    float m_galow = 0.0f;
    float m_gzhigh = 0.0f;
    float m_gzlow = 0.0f;
    float m_low1 = 0.0f;
    float m_out1b = 0.0f;
    float m_out1k = 0.0f;
    float m_outlow = 0.0f;
    float m_outrange = 0.0f;
    float m_pb = 0.0f;
    float m_pk = 0.0f;
    int m_point = -1;
    int m_prtalm = -1;
    int m_prttime = 0;
    int m_prtunit = -1;
    float m_range1 = 0.0f;
    int m_signal = -1;
    float m_out2b = 0.0f;
    float m_out2k = 0.0f;
};
