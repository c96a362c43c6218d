// Second menu "二级菜单" of the LG20 volume meter: input
// signal, four alarm types, communication and printing, units and decimal
// points of level, volume and mass, the shifts of input, volume and mass,
// two transmitter outputs, the bar-graph limits and the measuring range.
#pragma once

#include "pages/common/regpage.h"

class CLedRjyCfg2Dlg : public CRegPage {
public:
    enum { IDD = 198 };
    enum {
        kSignalId = 1079,
        kPointId = 1080,
        kLowId = 1081,
        kRangeId = 1082,
        kPbId = 1083,
        kPkId = 1084,
        kVbId = 1085,
        kVkId = 1086,
        kOut1bId = 1088,
        kOut1kId = 1089,
        kAlmtype1Id = 1090,
        kAlmtype2Id = 1091,
        kOutlowId = 1092,
        kOutrangeId = 1093,
        kAlmtype3Id = 1094,
        kAlmtype4Id = 1096,
        kVpointId = 1097,
        kMpointId = 1098,
        kBaudId = 1099,
        kPrtalmId = 1100,
        kGzlowId = 1102,
        kGzhighId = 1103,
        kFilterId = 1104,
        kKpointId = 1105,
        kAddrId = 1106,
        kPrttimeId = 1107,
        kMbId = 1108,
        kUnitId = 1109,
        kVunitId = 1110,
        kMunitId = 1111,
        kMkId = 1112,
        kOutlow2Id = 1122,
        kOutrange2Id = 1123,
        kGzlow2Id = 1126,
        kGzhigh2Id = 1127,
        kOut2bId = 1176,
        kOut2kId = 1178,
    };

    CLedRjyCfg2Dlg();
    ~CLedRjyCfg2Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_addr = 0;
    int m_almtype1 = -1;
    int m_almtype2 = -1;
    int m_almtype3 = -1;
    int m_almtype4 = -1;
    int m_baud = -1;
    float m_vb = 0.0f;
    float m_mb = 0.0f;
    float m_vk = 0.0f;
    float m_mk = 0.0f;
    int m_filter = 0;
    float m_gzhigh = 0.0f;
    float m_gzhigh2 = 0.0f;
    float m_gzlow = 0.0f;
    float m_gzlow2 = 0.0f;
    float m_low = 0.0f;
    int m_munit = -1;
    int m_kpoint = -1;
    int m_mpoint = -1;
    float m_out1b = 0.0f;
    float m_out1k = 0.0f;
    float m_out2b = 0.0f;
    float m_out2k = 0.0f;
    float m_outlow = 0.0f;
    float m_outlow2 = 0.0f;
    float m_outrange = 0.0f;
    float m_outrange2 = 0.0f;
    float m_pb = 0.0f;
    float m_pk = 0.0f;
    int m_point = -1;
    int m_prttime = 0;
    int m_prtalm = -1;
    int m_unit = -1;
    float m_range = 0.0f;
    int m_signal = -1;
    int m_vpoint = -1;
    int m_vunit = -1;
};
