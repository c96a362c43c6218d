// Second menu "二级菜单" of the RF00 sixty-segment program regulator (model
// index 6): the measuring input, four alarm types, communication and
// printing, the controller functions, the control and retransmission
// outputs.
#pragma once

#include "pages/common/regpage.h"

class CLedPPidCfg2Dlg : public CRegPage {
public:
    enum { IDD = 177 };

    CLedPPidCfg2Dlg();
    ~CLedPPidCfg2Dlg() override;

    void DescribeExchange(CPagePlan& plan) override;

    int m_addr = 0;
    int m_alg1 = -1;
    int m_almtype1 = -1;
    int m_almtype2 = -1;
    int m_almtype3 = -1;
    int m_almtype4 = -1;
    int m_baud = -1;
    float m_cb1 = 0.0f;
    float m_ck1 = 0.0f;
    int m_ctrltype = -1;  // control mode; the first menu has a control model of the same key
    float m_cutoff1 = 0.0f;
    int m_filter1 = 0;
    int m_functype = -1;
    float m_gahigh1 = 0.0f;
    float m_galow1 = 0.0f;
    float m_low1 = 0.0f;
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
    int m_pidtype = -1;
    float m_pk1 = 0.0f;
    int m_point1 = -1;
    int m_post = -1;
    int m_prtalm = -1;
    int m_prttime = 0;
    float m_range1 = 0.0f;
    int m_signal1 = -1;
    int m_piddis = -1;
    int m_unit = -1;
};
