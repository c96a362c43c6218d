// Second menu "二级菜单" of the RC00 dual-loop indicator:
// device number, baud rate and printing, and per loop the input, alarms
// (source and type packed in one register), flashing alarm, shifts and
// ranges.
#pragma once

#include "pages/common/regpage.h"
#include "platform/cstring.h"

class CLedx2Cfg2Dlg : public CRegPage {
public:
    enum { IDD = 159 };

    CLedx2Cfg2Dlg();
    ~CLedx2Cfg2Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // The control ids of one loop's fields, in the order its group shows them; the loop's name
    // heads its fields' labels and its group.
    struct LoopIds {
        CString name;
        const char* barLow;  // the bar graph's limits name the display, not the loop
        const char* barHigh;
        int signal, point, unit, src1, type1, src2, type2, alg, filter, almfun, brkdis;
        int pb, pk, cb, ck, outb, outk, outlow, outrange, galow, gahigh, gzlow, gzhigh, low, range, cutoff;
    };
    static const LoopIds kLoops[2];

    int m_addr = 0;
    int m_alg1 = -1;
    int m_alg2 = -1;
    int m_almfun1 = 0;
    int m_almfun2 = 0;
    int m_almsrc1 = -1;  // alarm sources: not carried by the configuration file
    int m_almsrc2 = -1;
    int m_almsrc3 = -1;
    int m_almsrc4 = -1;
    int m_almtype1 = -1;
    int m_almtype2 = -1;
    int m_almtype3 = -1;
    int m_almtype4 = -1;
    int m_baud = -1;
    int m_brkdis1 = -1;
    int m_brkdis2 = -1;
    float m_cb1 = 0.0f;
    float m_ck1 = 0.0f;
    float m_ck2 = 0.0f;
    float m_cutoff1 = 0.0f;
    float m_cutoff2 = 0.0f;
    int m_filter1 = 0;
    int m_filter2 = 0;
    float m_gahigh1 = 0.0f;
    float m_gahigh2 = 0.0f;
    float m_galow1 = 0.0f;
    float m_galow2 = 0.0f;
    float m_gzhigh1 = 0.0f;
    float m_gzhigh2 = 0.0f;
    float m_gzlow1 = 0.0f;
    float m_gzlow2 = 0.0f;
    float m_low1 = 0.0f;
    float m_low2 = 0.0f;
    float m_out1b = 0.0f;
    float m_out2b = 0.0f;
    float m_out1k = 0.0f;
    float m_out2k = 0.0f;
    float m_outlow1 = 0.0f;
    float m_outlow2 = 0.0f;
    float m_outrange1 = 0.0f;
    float m_outrange2 = 0.0f;
    float m_pb1 = 0.0f;
    float m_pb2 = 0.0f;
    float m_pk1 = 0.0f;
    float m_pk2 = 0.0f;
    int m_point1 = -1;
    int m_point2 = -1;
    int m_prtalm = -1;
    int m_prttime = 0;
    int m_prtunit1 = -1;
    int m_prtunit2 = -1;
    float m_range1 = 0.0f;
    float m_range2 = 0.0f;
    int m_signal1 = -1;
    int m_signal2 = -1;
    float m_cb2 = 0.0f;
};
