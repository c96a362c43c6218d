/*
 * Exchanges the three analog inputs by running one description per channel through SelectLoop,
 * with the control ids and lists picked from tables by channel index. The write button has an id
 * of its own, so it is both passed to the base constructor and routed to OnWrite in the message
 * map.
 */
#include "pages/controller/bq60aicfgdlg.h"

#include "pages/controller/bqlists.h"

namespace {
// Indexed by channel from 0: channels 2 and 3 share a signal list, while the unit lists differ for
// all three.
const CListTable* const kSignalLists[] = {&kBq60Signal1List, &kBq60Signal23List, &kBq60Signal23List};
const CListTable* const kUnitLists[] = {&kBq60Unit1List, &kBq60Unit2List, &kBq60Unit3List};
}  // namespace

// This page's "写入" is control 1023.
BEGIN_MESSAGE_MAP(BQ60AiCfgDlg, CBqCfgPage)
    ON_BN_CLICKED(1023, &BQ60AiCfgDlg::OnWrite)
END_MESSAGE_MAP()

BQ60AiCfgDlg::BQ60AiCfgDlg() : CBqCfgPage(IDD, false, 1023) {
    UseTemplate(&Template);
    for (int i = 0; i < kChannels; ++i) {
        // List members start at -1, no entry chosen, because 0 is already a valid position.
        m_tag[i] = m_signal[i] = m_unit[i] = m_point[i] = -1;
        m_range[i] = m_low[i] = m_cutoff[i] = 0.0f;
        m_filter[i] = 0;
    }
}

BQ60AiCfgDlg::~BQ60AiCfgDlg() = default;

void BQ60AiCfgDlg::DescribeExchange(CPagePlan& plan) {
    // The 11 registers behind select 40 are 41 to 51; the floats at 45, 47 and 49 take two each.
    SelectLoop(plan, 40, 11, kChannels, [this](CRegBlock& b, int i) {
        // "通道1：信号类型": the item, "：", the field's name.
        const auto label = [](int n, const char* name) { return ItemLabel("通道%d", n, name).Separated("："); };
        const int n = i + 1;
        // The signal list goes straight into List instead of through Entries, because m_signal
        // holds a list position and not the instrument's code.
        b.List(41, m_signal[i], nullptr, label(n, "信号类型"), kSignalIds[i], kSignalLists[i]);
        // Channel 1's units start at "Kgf", code 1.
        b.List(42, m_unit[i], nullptr, label(n, "单位"), kUnitIds[i])
            .Offset(i == 0 ? -1 : 0)
            .Entries(*kUnitLists[i]);
        b.Byte(43, m_filter[i], nullptr, label(n, "滤波系数"), kFilterIds[i]);
        b.List(44, m_point[i], nullptr, label(n, "量程小数点"), kPointIds[i]).Entries(kFlowDecimalPointList);
        b.Float(45, m_low[i], nullptr, label(n, "测量量程下限"), kLowIds[i]);
        b.Float(47, m_range[i], nullptr, label(n, "测量量程上限"), kRangeIds[i]);
        b.Float(49, m_cutoff[i], nullptr, label(n, "小信号切除"), kCutoffIds[i]);
        b.List(51, m_tag[i], nullptr, label(n, "位号"), kTagIds[i]).Entries(kBq60TagList);
    });
}
