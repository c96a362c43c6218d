// Page "付费参数" (dialog 323) of the NW00 and GK00 flow meters: prepaid
// billing in one block B..B+11 (B 450 on the NW60, 208 elsewhere); the peak
// and valley periods are packed times, hour in the high byte and minute in
// the low byte.
#pragma once

#include "pages/common/listtable.h"
#include "pages/flow/flowpage.h"

class CKvLayout;

class CMfPayDlg : public CFlowPage {
public:
    enum { IDD = 323 };
    enum {
        kTariffId = 1549,
        kHighStartHourId = 1550,
        kHighStartMinuteId = 1551,
        kHighEndHourId = 1552,
        kHighEndMinuteId = 1553,
        kLowStartHourId = 1554,
        kLowStartMinuteId = 1555,
        kLowEndHourId = 1556,
        kLowEndMinuteId = 1557,
        kHighPriceId = 1558,
        kLowPriceId = 1559,
        kNormalPriceId = 1560,
        kAmountCtrlId = 1561,
    };
    // The hour and minute lists of the four periods, peak start first.
    static constexpr int kPeriodHourIds[4] = {kHighStartHourId, kHighEndHourId, kLowStartHourId, kLowEndHourId};
    static constexpr int kPeriodMinuteIds[4] = {kHighStartMinuteId, kHighEndMinuteId, kLowStartMinuteId,
                                                kLowEndMinuteId};

    CMfPayDlg();
    ~CMfPayDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);
    // The configuration file's section "[Pay Config]".
    void DescribePaySection(CKvLayout& lay);

    static int BaseRegister(const TypeRow& type);

    static const CListTable kTariffs;       // "不分时", "分时"
    static const CListTable kAmountCtrls;   // "关闭", "开启"

    // The configuration file carries them in "[Pay Config]" under the member's name.
    int m_seperate = -1;
    int m_highstarthour = -1;
    int m_highstartminute = -1;
    int m_highendhour = -1;
    int m_highendminute = -1;
    int m_lowstarthour = -1;
    int m_lowstartminute = -1;
    int m_lowendhour = -1;
    int m_lowendminute = -1;
    float m_highprice = 0.0f;
    float m_lowprice = 0.0f;
    float m_normalprice = 0.0f;
    int m_amountctrl = -1;
};
