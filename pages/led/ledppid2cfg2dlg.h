// Second menu "二级菜单" of the RF01 fifty-segment program regulator (model
// index 7): the measuring input and the second input (external set value
// or valve-position feedback), two alarm types, communication and
// printing, the controller functions with the heating-cooling mode and a
// second output, the valve and both outputs' shifts.
#pragma once

#include "pages/common/regpage.h"

class CLedPPid2Cfg2Dlg : public CRegPage {
public:
    enum { IDD = 378 };

    CLedPPid2Cfg2Dlg();
    ~CLedPPid2Cfg2Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;

    int m_alg1 = -1;
    int m_almtype1 = -1;
    int m_almtype2 = -1;
    int m_baud = -1;
    float m_cb1 = 0.0f;
    float m_ck1 = 0.0f;
    int m_ctrltype = -1;
    float m_cutoff1 = 0.0f;
    int m_faalltime = 0;
    int m_filter1 = 0;
    int m_filter2 = 0;
    int m_functype = -1;
    float m_gahigh1 = 0.0f;
    float m_galow1 = 0.0f;
    float m_low1 = 0.0f;
    float m_low2 = 0.0f;
    float m_manoh = 0.0f;
    int m_outmode = -1;
    float m_out1b = 0.0f;
    float m_out2b = 0.0f;
    float m_out1k = 0.0f;
    float m_out2k = 0.0f;
    float m_outlow = 0.0f;
    float m_outlow2 = 0.0f;
    float m_outrange = 0.0f;
    float m_outrange2 = 0.0f;
    float m_pb1 = 0.0f;
    float m_pb2 = 0.0f;
    float m_pk1 = 0.0f;
    float m_pk2 = 0.0f;
    int m_point1 = -1;
    int m_point2 = -1;
    int m_prtalm = -1;
    int m_prttime = 0;
    int m_unit = -1;
    float m_range1 = 0.0f;
    float m_range2 = 0.0f;
    int m_signal1 = -1;
    int m_signal2 = -1;
    int m_post = -1;
    int m_piddis = -1;
    int m_zfzmode = -1;
    int m_addr = 0;
    int m_hcmode = -1;
    int m_outmode2 = -1;
    int m_pgain = -1;
};
