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

// Labels of one input channel's fields (they name the channel's group).
struct LedMeterChannelLabels {
    const char* point;
    const char* signal;
    const char* pb;
    const char* pk;
    const char* low;
    const char* range;
    const char* unit;
    const char* chanin;  // null for the flow channel, which has no input mode
};

class CLedMeterSecondMenuPage : public CRegPage {
public:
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
    // ("质量体积") and moves everything after it up by one. channels: the labels of the
    // channels 1 and 2.
    void DescribeMeter(CPagePlan& plan, int first, const LedMeterChannelLabels (&channels)[2], int* compctype);
};
