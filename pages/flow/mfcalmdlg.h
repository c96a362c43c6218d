// Page "报警、变送" (dialog 419) of the NW70 batch controller (model index
// 22): the alarm (registers 61-66) and the retransmission output (68-73),
// two blocks exchanged in that order; register 67 is left alone.
#pragma once

#include "pages/common/listtable.h"
#include "pages/flow/flowpage.h"

class MfcAlmDlg : public CFlowPage {
public:
    enum { IDD = 419 };
    enum {
        kAlarmChannelId = 1257,
        kAlarmTypeId = 1263,
        kAlarmValueId = 1269,
        kAlarmBandId = 1275,
        kOutputTypeId = 1282,
        kOutputChannelId = 1286,
        kOutputLowId = 1290,
        kOutputRangeId = 1291,
    };

    MfcAlmDlg();
    ~MfcAlmDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    static const CListTable& ChannelList();  // "流量", "温度", "压力", "瞬时"
    static const CListTable& AlarmTypeList();

    int m_almchan = -1;
    int m_almtype = -1;
    float m_almvalue = 0.0f;
    float m_almband = 0.0f;
    int m_outchan = -1;
    int m_outtype = -1;
    float m_outlow = 0.0f;
    float m_outrange = 0.0f;
};
