/*
 * Binds the page's thirteen members to twelve registers and names the same members for the
 * configuration file. Every register is an offset from the base that the meter's type row selects,
 * so both register maps share one description. The key strings in DescribeExchange and
 * DescribePaySection are the same and have to change together.
 */
#include "pages/flow/mfpaydlg.h"

#include "cfgfile/kvlayout.h"
#include "core/types/typerow.h"
#include "pages/flow/flowlists.h"

const CListTable CMfPayDlg::kTariffs({"不分时", "分时"});
const CListTable CMfPayDlg::kAmountCtrls({"关闭", "开启"});

// The simple map puts the block at 450..461, any other map at 208..219.
int CMfPayDlg::BaseRegister(const TypeRow& type) { return type.page.flowMap == FlowMeterMap::Simple ? 450 : 208; }

CMfPayDlg::CMfPayDlg() : CFlowPage(IDD) { UseTemplate(&Template); }

CMfPayDlg::~CMfPayDlg() = default;

void CMfPayDlg::DescribeExchange(CPagePlan& plan) {
    const int B = BaseRegister(Type());
    // The twelve registers are filled exactly: one choice, four packed times, three floats of two
    // registers each and one choice, 1 + 4 + 6 + 1.
    CRegBlock& b = plan.Block(B, 12);
    b.List(B, m_seperate, "seperate", "分时计费", kTariffId).Entries(kTariffs);
    // A period's hour and minute are named under the period ("峰值起始" of "峰值起始(时)"), as the
    // template's line shows them.
    static const CString kPeriods[4] = {"峰值起始", "峰值结束", "谷值起始", "谷值结束"};
    // The hour and minute are references, so Part is handed the page's own members and not copies
    // in this local table.
    struct Time {
        int& hour;
        int& minute;
        const char* hourKey;
        const char* minuteKey;
        const char* hourLabel;
    };
    // The order has to match kPeriods, kPeriodHourIds and kPeriodMinuteIds, because one index i
    // selects from all of them and also gives the register B + 1 + i.
    const Time times[] = {
        {m_highstarthour, m_highstartminute, "highstarthour", "highstartminute", "峰值起始(时)"},
        {m_highendhour, m_highendminute, "highendhour", "highendminute", "峰值结束(时)"},
        {m_lowstarthour, m_lowstartminute, "lowstarthour", "lowstartminute", "谷值起始(时)"},
        {m_lowendhour, m_lowendminute, "lowendhour", "lowendminute", "谷值结束(时)"},
    };
    for (int i = 0; i < 4; ++i) {
        const Time& t = times[i];
        // The hour part has weight 256 and the minute part weight 1: parts 8 and 30 make 8 * 256 +
        // 30 = 2078.
        b.Packed(B + 1 + i, RegEnc::kWord, t.hourLabel)
            .Part(t.hour, 256, 256, kPeriodHourIds[i], RegBind::kList, t.hourKey)
            .PartEntries(kFlowHourList)
            .PartLabel(CItemLabel(&kPeriods[i], "(时)"))
            .Part(t.minute, 1, 256, kPeriodMinuteIds[i], RegBind::kList, t.minuteKey)
            .PartEntries(kFlowMinuteList)
            .PartLabel(CItemLabel(&kPeriods[i], "(分)"));
    }
    b.Float(B + 5, m_highprice, "highprice", "峰值单价", kHighPriceId);
    b.Float(B + 7, m_lowprice, "lowprice", "谷值单价", kLowPriceId);
    b.Float(B + 9, m_normalprice, "normalprice", "平值单价", kNormalPriceId);
    b.List(B + 11, m_amountctrl, "amountctrl", "余量控制", kAmountCtrlId).Entries(kAmountCtrls);
}

void CMfPayDlg::DescribePaySection(CKvLayout& lay) {
    lay.Section("[Pay Config]").Fields(*this);
    lay.Keys({"seperate", "highstarthour", "highstartminute", "highendhour", "highendminute", "lowstarthour",
              "lowstartminute", "lowendhour", "lowendminute", "highprice", "lowprice", "normalprice", "amountctrl"});
}
