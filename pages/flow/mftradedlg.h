// Page "贸易参数" (dialog 293) of the NW00, GK00 and GK30 flow meters: the
// trade-settlement values in one block, 137..158.
#pragma once

#include "pages/common/listtable.h"
#include "pages/flow/flowpage.h"

class CKvLayout;

class CMfTradeDlg : public CFlowPage {
public:
    enum { IDD = 293 };
    enum {
        kFlowunitId = 1384,
        kHeatunitId = 1385,
        kLowlimitId = 1386,
        kLowvalueId = 1387,
        kHighlimitId = 1388,
        kHighkId = 1389,
        kSumkId = 1390,
        kPoffflowId = 1391,
        kPoffheatId = 1392,
        kPcutoffId = 1393,
        kTcutoffId = 1394,
        kFlowpointId = 1395,
        kHeatpointId = 1396,
    };

    CMfTradeDlg();
    ~CMfTradeDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);
    // The configuration file's section "[Trade Config]".
    void DescribeTradeSection(CKvLayout& lay);

    static const CListTable kFlowUnits;
    static const CListTable kHeatUnits;
    static const CListTable kDecimals;  // "0位" .. "5位"

    // The configuration file carries them in "[Trade Config]" under the member's name.
    int m_flowunit = -1;
    int m_heatunit = -1;
    float m_lowlimit = 0.0f;
    float m_lowvalue = 0.0f;
    float m_highlimit = 0.0f;
    float m_highk = 0.0f;
    float m_sumk = 0.0f;
    float m_poffflow = 0.0f;
    float m_poffheat = 0.0f;
    float m_pcutoff = 0.0f;
    float m_tcutoff = 0.0f;
    int m_flowpoint = -1;
    int m_heatpoint = -1;
};
