// Second menu "二级菜单" of the LG00 flow meter (model index 10): the
// temperature, pressure and flow channels, retransmission outputs,
// compensation, alarms, totals, communication and printing.
#pragma once

#include "pages/common/regpage.h"

class CLedLLCfg2Dlg : public CRegPage {
public:
    enum { IDD = 185 };

    CLedLLCfg2Dlg();
    ~CLedLLCfg2Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;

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
    int m_compctype = -1;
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
};
