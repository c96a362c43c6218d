// Second menu "二级菜单" of the RB00 indicator: input,
// alarm types, flashing alarm and bar graph, break display, communication,
// printing, shifts, transmitter and measuring ranges, small-signal cut-off.
#pragma once

#include "pages/common/regpage.h"

class CLedx1Cfg2Dlg : public CRegPage {
public:
    enum { IDD = 153 };

    CLedx1Cfg2Dlg();
    ~CLedx1Cfg2Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    int m_addr = 0;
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
