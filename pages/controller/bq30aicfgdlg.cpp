/*
 * Describes sixteen analog inputs that share one register window: the lambda binds element i of
 * each member array to the same registers but to that input's own controls. Lists start at -1 and
 * numbers at zero.
 */
#include "pages/controller/bq30aicfgdlg.h"

#include "pages/controller/bqlists.h"

BQ30AiCfgDlg::BQ30AiCfgDlg() : CBqCfgPage(IDD, true) {
    UseTemplate(&Template);
    for (int i = 0; i < kChannels; ++i) {
        m_tag[i] = m_signal[i] = m_unit[i] = m_point[i] = -1;
        m_range[i] = m_low[i] = m_cutoff[i] = 0.0f;
        m_filter[i] = 0;
    }
}

BQ30AiCfgDlg::~BQ30AiCfgDlg() = default;

void BQ30AiCfgDlg::DescribeExchange(CPagePlan& plan) {
    // The 11 registers are 41 to 51; a float takes two, so 45 is followed by 47.
    SelectLoop(plan, 40, 11, kChannels, [this](CRegBlock& b, int i) {
        const char* row = "输入通道%d：";
        const int n = i + 1;
        b.List(41, m_signal[i], nullptr, ItemLabel(row, n, "信号类型"), kSignalId + 6 * i)
            .Entries(kBqSignalTypeList);
        b.List(42, m_unit[i], nullptr, ItemLabel(row, n, "单位"), kUnitId + 6 * i).Entries(kBqUnitList);
        b.Byte(43, m_filter[i], nullptr, ItemLabel(row, n, "滤波"), kFilterId + 6 * i);
        // Decimal point and tag ids advance by 1, the others by 6: for i = 1 the point is 1992 but
        // the signal type 1901.
        b.List(44, m_point[i], nullptr, ItemLabel(row, n, "小数点"), kPointId + i).Entries(kDecimalPointList);
        b.Float(45, m_low[i], nullptr, ItemLabel(row, n, "量程下限"), kLowId + 6 * i);
        b.Float(47, m_range[i], nullptr, ItemLabel(row, n, "量程上限"), kRangeId + 6 * i);
        b.Float(49, m_cutoff[i], nullptr, ItemLabel(row, n, "小信号切除"), kCutoffId + 6 * i);
        b.List(51, m_tag[i], nullptr, ItemLabel(row, n, "位号"), kTagId + i).Entries(BqTagList(n));
    });
}
