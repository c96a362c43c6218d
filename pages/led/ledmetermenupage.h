// Menus of the LED flow and heat meters (LG00, LG10). Both first menus begin
// with LoC, two alarm values and hystereses and the four flow coefficients
// (registers 30 to 46) and end with the display content and the flow
// selection; both second menus hold the same three input channels, outputs,
// compensation, totals, communication and printing, the flow meter's with
// one register more ("质量体积"). Both take the controls before the model
// check on writing.
#pragma once

#include "pages/common/regpage.h"

class CLedMeterFirstMenuPage : public CRegPage {
public:
    enum {
        kLocId = 1098,
        kAlarmValue1Id = 1092,
        kAlarmValue2Id = 1093,
        kAlarmBand1Id = 1099,
        kAlarmBand2Id = 1100,
        kFlowK1Id = 1146,
        kFlowK2Id = 1147,
        kFlowK3Id = 1148,
        kFlowK4Id = 1149,
        kDisplayId = 1156,
        kFlowOrHeatId = 1179,
    };
    explicit CLedMeterFirstMenuPage(UINT idTemplate);
    ~CLedMeterFirstMenuPage() override;

    float m_almband1 = 0.0f;
    float m_almband2 = 0.0f;
    float m_almvalue1 = 0.0f;
    float m_almvalue2 = 0.0f;
    float m_K1 = 0.0f;
    float m_K2 = 0.0f;
    float m_K3 = 0.0f;
    float m_K4 = 0.0f;
    int m_fqsel = -1;
    int m_loc = 0;
    int m_pvdisp = -1;

protected:
    // Registers 30 to 46 of b, a block that starts at 30.
    void DescribeHead(CRegBlock& b);
    // "PV显示内容" in reg, "流量选择" in reg+1.
    void DescribeDisplay(CRegBlock& b, int reg);
};

class CLedMeterSecondMenuPage : public CRegPage {
public:
    enum {
        kComputeTypeId = 1103,
        kAlarmType1Id = 1090,
        kAlarmType2Id = 1091,
        kMassOrVolumeId = 1109,
        kAddrId = 1106,
        kBaudId = 1099,
        kFlowTimeUnitId = 1157,
        kFlowSumPointId = 1158,
        kFlowPointId = 1159,
        kHeatTimeUnitId = 1160,
        kHeatSumPointId = 1161,
        kHeatPointId = 1162,
        kFilterId = 1104,
        kOutput1ZeroId = 1088,
        kOutput1SpanId = 1089,
        kOutput2ZeroId = 1176,
        kOutput2SpanId = 1178,
        kOutputLowId = 1122,
        kOutputRangeId = 1123,
        kAtmosphereId = 1114,
        kCutoffId = 1108,
        kFlowUnitId = 1173,
        kHeatUnitId = 1177,
        kAlarmPrintId = 1100,
        kTimedPrintId = 1107,
        kCompensationId = 1172,
    };
    // The controls of one input channel: channels 1 and 2 (temperature and pressure, or inlet
    // and outlet temperature), then the flow channel, which has no input mode (inputMode 0).
    struct ChannelIds {
        int signal, point, unit, inputMode, low, range, zero, span;
    };
    static constexpr ChannelIds kChannelIds[3] = {
        {1166, 1163, 1169, 1174, 1081, 1082, 1167, 1168},
        {1080, 1164, 1170, 1175, 1085, 1086, 1117, 1118},
        {1092, 1165, 1171, 0, 1093, 1094, 1119, 1124},
    };

    explicit CLedMeterSecondMenuPage(UINT idTemplate);
    ~CLedMeterSecondMenuPage() override;

    int m_addr = 0;
    int m_almtype1 = -1;
    int m_almtype2 = -1;
    int m_baud = -1;
    int m_chanin1 = -1;
    int m_chanin2 = -1;
    int m_point1 = -1;
    int m_point2 = -1;
    int m_point3 = -1;
    int m_signal1 = -1;
    int m_signal2 = -1;
    int m_signal3 = -1;
    int m_unit1 = -1;
    int m_unit2 = -1;
    int m_unit3 = -1;
    int m_compktype = -1;
    float m_comppa = 0.0f;
    int m_comptype = -1;
    float m_cutoff = 0.0f;
    int m_filter = 0;
    int m_flowpoint = -1;
    int m_flowtimeunit = -1;
    int m_flowunit = -1;
    int m_fsumpoint = -1;
    int m_heatpoint = -1;
    int m_heattimeunit = -1;
    int m_heatunit = -1;
    int m_hsumpoint = -1;
    float m_low1 = 0.0f;
    float m_low2 = 0.0f;
    float m_low3 = 0.0f;
    float m_out1b = 0.0f;
    float m_out1k = 0.0f;
    float m_out2b = 0.0f;
    float m_out2k = 0.0f;
    float m_outlow = 0.0f;
    float m_outrange = 0.0f;
    float m_pb1 = 0.0f;
    float m_pb2 = 0.0f;
    float m_pb3 = 0.0f;
    float m_pk1 = 0.0f;
    float m_pk2 = 0.0f;
    float m_pk3 = 0.0f;
    int m_prtalm = -1;
    int m_prttime = 0;
    float m_range1 = 0.0f;
    float m_range2 = 0.0f;
    float m_range3 = 0.0f;

protected:
    // The three blocks from register first on; compctype, when given, stands in first+3
    // ("质量体积") and moves everything after it up by one. channels: the titles of the
    // channels 1 and 2, which their fields are named under ("温度通道" of "温度通道小数点", as
    // the channel's group shows it); they must stay as they are while the page lives.
    void DescribeMeter(CPagePlan& plan, int first, const CString* const (&channels)[2], int* compctype);
};
