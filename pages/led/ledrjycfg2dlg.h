// Second menu "二级菜单" of the LG20 volume meter: input
// signal, four alarm types, communication and printing, units and decimal
// points of level, volume and mass, the shifts of input, volume and mass,
// two transmitter outputs, the bar-graph limits and the measuring range.
#pragma once

#include "pages/common/regpage.h"

class CLedRjyCfg2Dlg : public CRegPage {
public:
    enum { IDD = 198 };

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
