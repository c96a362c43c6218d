/*
 * Exchanges the four analog outputs by running one description per output through SelectLoop, and
 * starts with no list entry chosen and zero ranges.
 */
#include "pages/controller/bq60aocfgdlg.h"

#include "pages/controller/bqlists.h"

BQ60AoCfgDlg::BQ60AoCfgDlg() : CBqCfgPage(IDD, false) {
    UseTemplate(&Template);
    for (int k = 0; k < kOutputs; ++k) {
        m_source[k] = m_type[k] = -1;
        m_outlow[k] = m_outrange[k] = 0.0f;
    }
}

BQ60AoCfgDlg::~BQ60AoCfgDlg() = default;

void BQ60AoCfgDlg::DescribeExchange(CPagePlan& plan) {
    // The 6 registers are 71 to 76: two list codes, then the low and high limits as floats.
    SelectLoop(plan, 70, 6, kOutputs, [this](CRegBlock& b, int k) {
        // "输出1：输入通道": the item, "：", the field's name.
        const auto label = [](int n, const char* name) { return ItemLabel("输出%d", n, name).Separated("："); };
        b.List(71, m_source[k], nullptr, label(k + 1, "输入通道"), kSourceId + k).Entries(kBq60SourceList);
        b.List(72, m_type[k], nullptr, label(k + 1, "输出类型"), kTypeId + k).Entries(kBqOutputTypeList);
        // The ids of the low and high limits alternate, hence the step of 2: output 3 (k = 2) has
        // 1294 and 1295.
        b.Float(73, m_outlow[k], nullptr, label(k + 1, "变送量程下限"), kLowId + 2 * k);
        b.Float(75, m_outrange[k], nullptr, label(k + 1, "变送量程上限"), kRangeId + 2 * k);
    });
}
