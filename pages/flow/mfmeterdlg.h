// Page "装置参数" (dialog 289) of the NW00, GK00 and GK30 flow meters: the
// primary element, its materials, bores and expansion coefficients (block
// 102..113), the eight coefficient segments behind select register 114
// (window 115..118, all eight whatever the count) and the square-root mode
// (register 220). A read that fails in the segments still reads 220 and shows
// what arrived; a failure at 220 leaves the controls as they were.
#pragma once

#include "pages/flow/flowpage.h"

class CKvLayout;

class CMfMeterDlg : public CFlowPage {
public:
    enum { IDD = 289 };
    enum {
        kPipeBoreId = 1338,
        kOrificeBoreId = 1339,
        kPipeExpansionId = 1345,
        kOrificeExpansionId = 1346,
        kMetertypeId = 1367,
        kPipeMaterialId = 1368,
        kOrificeMaterialId = 1369,
        kKnumId = 1370,
        kKftypeId = 1372,
    };
    static constexpr int kSegments = 8;
    static constexpr int kSegmentSelect = 114;
    static const int kQmaxCtrl[kSegments];
    static const int kKCtrl[kSegments];

    CMfMeterDlg();
    ~CMfMeterDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);
    // The configuration file's section "[Meter Config]" with its empty line after.
    void DescribeMeterSection(CKvLayout& lay);

    // The configuration file carries them in "[Meter Config]" under the member's name.
    int m_metertype = -1;
    int m_Dtype = -1;
    int m_dtype = -1;
    float m_D = 0.0f;
    float m_d = 0.0f;
    float m_AD = 0.0f;
    float m_Ad = 0.0f;
    int m_knum = -1;    // segment count - 1
    int m_kftype = -1;
    float m_qmax[kSegments] = {};
    float m_k[kSegments] = {};
};
