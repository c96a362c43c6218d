#include "pages/flow/mfpaydlg.h"

#include "cfgfile/kvlayout.h"
#include "core/types/typerow.h"
#include "pages/flow/flowlists.h"

const CListTable CMfPayDlg::kTariffs({"不分时", "分时"});
const CListTable CMfPayDlg::kAmountCtrls({"关闭", "开启"});

int CMfPayDlg::BaseRegister(const TypeRow& type) { return type.page.flowMap == FlowMeterMap::Simple ? 450 : 208; }

CMfPayDlg::CMfPayDlg() : CFlowPage(IDD) { UseTemplate(&Template); }

CMfPayDlg::~CMfPayDlg() = default;

void CMfPayDlg::DescribeExchange(CPagePlan& plan) {
    const int B = BaseRegister(Type());
    CRegBlock& b = plan.Block(B, 12);
    b.List(B, m_seperate, "seperate", "分时计费", 1549).Entries(kTariffs);
    struct Time {
        int& hour;
        int& minute;
        const char* hourKey;
        const char* minuteKey;
        const char* hourLabel;
        const char* minuteLabel;
    };
    const Time times[] = {
        {m_highstarthour, m_highstartminute, "highstarthour", "highstartminute", "峰值起始(时)", "峰值起始(分)"},
        {m_highendhour, m_highendminute, "highendhour", "highendminute", "峰值结束(时)", "峰值结束(分)"},
        {m_lowstarthour, m_lowstartminute, "lowstarthour", "lowstartminute", "谷值起始(时)", "谷值起始(分)"},
        {m_lowendhour, m_lowendminute, "lowendhour", "lowendminute", "谷值结束(时)", "谷值结束(分)"},
    };
    for (int i = 0; i < 4; ++i) {
        const Time& t = times[i];
        b.Packed(B + 1 + i, RegEnc::kWord, t.hourLabel)
            .Part(t.hour, 256, 256, 1550 + 2 * i, RegBind::kList, t.hourKey)
            .PartEntries(kFlowHourList)
            .PartLabel(t.hourLabel)
            .Part(t.minute, 1, 256, 1551 + 2 * i, RegBind::kList, t.minuteKey)
            .PartEntries(kFlowMinuteList)
            .PartLabel(t.minuteLabel);
    }
    b.Float(B + 5, m_highprice, "highprice", "峰值单价", 1558);
    b.Float(B + 7, m_lowprice, "lowprice", "谷值单价", 1559);
    b.Float(B + 9, m_normalprice, "normalprice", "平值单价", 1560);
    b.List(B + 11, m_amountctrl, "amountctrl", "余量控制", 1561).Entries(kAmountCtrls);
}

void CMfPayDlg::DescribePaySection(CKvLayout& lay) {
    lay.Section("[Pay Config]").Fields(*this);
    lay.Keys({"seperate", "highstarthour", "highstartminute", "highendhour", "highendminute", "lowstarthour",
              "lowstartminute", "lowendhour", "lowendminute", "highprice", "lowprice", "normalprice", "amountctrl"});
}
