/*
 * Exchanges the three alarm contacts by running one description per contact through SelectLoop,
 * and starts with no list entry chosen and zero values.
 */
#include "pages/controller/bq60almcfgdlg.h"

#include "pages/controller/bqlists.h"

BQ60AlmCfgDlg::BQ60AlmCfgDlg() : CBqCfgPage(IDD, false) {
    UseTemplate(&Template);
    for (int k = 0; k < kAlarms; ++k) {
        m_almchan[k] = m_almtype[k] = -1;
        m_almvalue[k] = m_almband[k] = 0.0f;
    }
}

BQ60AlmCfgDlg::~BQ60AlmCfgDlg() = default;

void BQ60AlmCfgDlg::DescribeExchange(CPagePlan& plan) {
    // The 6 registers are 61 to 66: two list codes, then two floats of two registers each.
    SelectLoop(plan, 60, 6, kAlarms, [this](CRegBlock& b, int k) {
        // "触点1：输入通道": the item, "：", the field's name.
        const auto label = [](int n, const char* name) { return ItemLabel("触点%d", n, name).Separated("："); };
        // Control ids advance with k: contact 3 (k = 2) uses 1259, 1265, 1271 and 1277.
        b.List(61, m_almchan[k], nullptr, label(k + 1, "输入通道"), kChanId + k).Entries(kBq60SourceList);
        b.List(62, m_almtype[k], nullptr, label(k + 1, "报警类型"), kTypeId + k).Entries(kBq60AlarmTypeList);
        b.Float(63, m_almvalue[k], nullptr, label(k + 1, "报警值"), kValueId + k);
        b.Float(65, m_almband[k], nullptr, label(k + 1, "报警回差"), kBandId + k);
    });
}
