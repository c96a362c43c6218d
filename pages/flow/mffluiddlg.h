// Page "介质参数" (dialog 291) of the NW00, GK00 and GK30 flow meters: the
// medium and its reference conditions in three blocks, 119..136, 221..226 and
// register 243 (the reference humidity, 0..100), exchanged in that order.
#pragma once

#include "pages/flow/flowpage.h"

class CKvLayout;

class CMfFluidDlg : public CFlowPage {
public:
    enum { IDD = 291 };

    CMfFluidDlg();
    ~CMfFluidDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The configuration file's section "[Fluid Config]" with its empty line after.
    void DescribeFluidSection(CKvLayout& lay);

    // The dialog template, its labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // The medium list: the flow recorders' media and natural gas.
    static const CListTable& Media();

    // The configuration file carries them in "[Fluid Config]" under the member's name.
    int m_fluidtype = -1;
    float m_Pa = 0.0f;
    int m_T0 = -1;
    float m_Lu0 = 0.0f;
    int m_Humid = 0;
    int m_Humid0 = 0;
    int m_Dry = 0;
    float m_Z = 0.0f;
    float m_k = 0.0f;
    float m_u = 0.0f;
    float m_A1 = 0.0f;
    float m_A2 = 0.0f;
    float m_B1 = 0.0f;
    float m_B2 = 0.0f;
    float m_H0 = 0.0f;
};
