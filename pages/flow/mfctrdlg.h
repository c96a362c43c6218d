// Page "定量控制" (dialog 333) of the flow meters and the rail-mount flow
// computer: batching in one block B..B+7, B 500 on the NW60, 170 on the BQ60
// and 227 elsewhere. The model check is register 39 on every model.
#pragma once

#include "pages/common/listtable.h"
#include "pages/flow/flowpage.h"

class CKvLayout;

class CMFCtrDlg : public CFlowPage {
public:
    enum { IDD = 333 };
    enum {
        kOnoffId = 1562,
        kStartId = 1563,
        kOutId = 1564,
        kAutozeroId = 1565,
        kSumId = 1566,
        kDbandId = 1567,
    };

    CMFCtrDlg();
    ~CMFCtrDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);
    // The configuration file's section "[Ctrl Config]".
    void DescribeCtrlSection(CKvLayout& lay);

    static int BaseRegister(const TypeRow& type);

    static const CListTable kOnOff;    // "关闭", "开启"
    static const CListTable kStarts;   // "手动", "自动"
    static const CListTable kOutputs;  // "断开", "闭合"

    // The configuration file carries them in "[Ctrl Config]" under the member's name.
    int m_onoff = -1;
    int m_start = -1;
    int m_out = -1;
    int m_autozero = -1;
    float m_sum = 0.0f;
    float m_dband = 0.0f;
};
