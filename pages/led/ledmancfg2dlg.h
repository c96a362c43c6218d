// Second menu "二级菜单" of the RH00 manual station: the
// external setpoint and valve-position inputs, both outputs, alarm types,
// control output, communication and printing.
#pragma once

#include "pages/common/regpage.h"
#include "platform/cstring.h"

class CLedManCfg2Dlg : public CRegPage {
public:
    enum { IDD = 165 };
    enum {
        kOut1bId = 1088,
        kOut1kId = 1089,
        kOutlowId = 1092,
        kOutrangeId = 1093,
        kAlmtype1Id = 1090,
        kAlmtype2Id = 1091,
        kAlmtype3Id = 1094,
        kAlmtype4Id = 1096,
        kCtrllowId = 1097,
        kCtrlhighId = 1105,
        kMtoaholdId = 1114,
        kMtoatimeId = 1115,
        kCtrlhId = 1119,
        kOut2bId = 1120,
        kOut2kId = 1121,
        kOutlow2Id = 1122,
        kOutrange2Id = 1123,
        kDispId = 1132,
        kOuttypeId = 1133,
        kOuttype2Id = 1134,
        kCtrltypeId = 1135,
        kMtoatypeId = 1136,
        kPotypeId = 1137,
        kVtypeId = 1138,
    };

    CLedManCfg2Dlg();
    ~CLedManCfg2Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // The control ids of one input's fields, in the order its group shows them; the input's
    // name heads its fields' labels and its group. Only the external setpoint has the cold
    // junction's shift and the cut-off (0 for none).
    struct InputIds {
        CString name;
        const char* barLow;  // the bar graph's limits name the display, not the input
        const char* barHigh;
        int signal, point, unit, alg, filter, pb, pk, cb, ck, galow, gahigh, gzlow, gzhigh, low, range, cutoff;
    };
    static const InputIds kInputs[2];

    int m_addr = 0;
    int m_alg = -1;
    int m_alg2 = -1;
    int m_baud = -1;
    float m_cb = 0.0f;
    float m_ck = 0.0f;
    float m_ctrlhigh = 0.0f;
    float m_ctrllow = 0.0f;
    int m_ctrltype = -1;
    float m_cutoff = 0.0f;
    int m_disp = -1;
    int m_filter = 0;
    int m_filter2 = 0;
    float m_gahigh = 0.0f;
    float m_gahigh2 = 0.0f;
    float m_galow = 0.0f;
    float m_galow2 = 0.0f;
    float m_gzhigh = 0.0f;
    float m_gzhigh2 = 0.0f;
    float m_gzlow = 0.0f;
    float m_gzlow2 = 0.0f;
    float m_low = 0.0f;
    float m_ctrlh = 0.0f;
    float m_low2 = 0.0f;
    float m_mtoahold = 0.0f;
    int m_mtoatime = 0;
    int m_mtoatype = -1;
    float m_out1b = 0.0f;
    float m_out2b = 0.0f;
    float m_out1k = 0.0f;
    float m_out2k = 0.0f;
    float m_outlow = 0.0f;  // not carried by the configuration file
    float m_outlow2 = 0.0f;
    float m_outrange = 0.0f;  // not carried by the configuration file
    float m_outrange2 = 0.0f;
    int m_outtype = -1;
    int m_outtype2 = -1;
    float m_pb = 0.0f;
    float m_pb2 = 0.0f;
    float m_pk = 0.0f;
    float m_pk2 = 0.0f;
    int m_point = -1;
    int m_point2 = -1;
    int m_potype = -1;
    int m_prtalm = -1;
    int m_prttime = 0;
    int m_unit = -1;
    int m_unit2 = -1;
    float m_range = 0.0f;
    float m_range2 = 0.0f;
    int m_signal = -1;
    int m_signal2 = -1;
    int m_vtype = -1;
    int m_almtype1 = 0;
    int m_almtype2 = 0;
    int m_almtype3 = 0;
    int m_almtype4 = 0;
};
