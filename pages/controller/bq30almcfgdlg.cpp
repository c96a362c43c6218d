/*
 * Describes sixteen alarm outputs that take turns in one register window, the lambda binding array
 * element k to output k + 1.
 */
#include "pages/controller/bq30almcfgdlg.h"

#include "pages/controller/bqlists.h"

BQ30AlmCfgDlg::BQ30AlmCfgDlg() : CBqCfgPage(IDD, true) {
    UseTemplate(&Template);
    for (int k = 0; k < kAlarms; ++k) {
        m_almchan[k] = m_almtype[k] = -1;
        m_almvalue[k] = m_almband[k] = 0.0f;
    }
}

BQ30AlmCfgDlg::~BQ30AlmCfgDlg() = default;

void BQ30AlmCfgDlg::DescribeExchange(CPagePlan& plan) {
    // Two lists of one register and two floats of two registers fill 61 to 66, hence the count of
    // 6.
    SelectLoop(plan, 60, 6, kAlarms, [this](CRegBlock& b, int k) {
        const char* row = "输出通道%d：";
        // BqRowControl takes the column first, then the row.
        b.List(61, m_almchan[k], nullptr, ItemLabel(row, k + 1, "输入通道"), BqRowControl(0, k))
            .Entries(kBq30ChannelList);
        b.List(62, m_almtype[k], nullptr, ItemLabel(row, k + 1, "报警类型"), BqRowControl(1, k))
            .Entries(kBq30AlarmTypeList);
        b.Float(63, m_almvalue[k], nullptr, ItemLabel(row, k + 1, "报警值"), BqRowControl(2, k));
        b.Float(65, m_almband[k], nullptr, ItemLabel(row, k + 1, "报警回差"), BqRowControl(3, k));
    });
}
