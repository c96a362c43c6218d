/*
 * Describes three register blocks, exchanged in turn: the dosing quantity, the valves and pump,
 * and the presets. Registers 155 to 159 and 168 to 169 lie between the blocks and take no part.
 */
#include "pages/flow/mfcqualitydlg.h"

#include "pages/common/itemlabel.h"

const int MfcQualityDlg::kPresetCtrl[kPresets] = {2021, 2022, 2023, 2024, 2025, 2026, 2027, 2028};

const CListTable& MfcQualityDlg::UnitList() {
    static const CListTable list({"Kg", "t", "L", "m3"});
    return list;
}

const CListTable& MfcQualityDlg::ValveList() {
    static const CListTable list({"单阀", "大小阀", "大小阀泵"});
    return list;
}

const CListTable& MfcQualityDlg::PresetCountList() {
    static const CListTable list({"1", "2", "3", "4", "5", "6", "7", "8"});
    return list;
}

MfcQualityDlg::MfcQualityDlg() : CFlowPage(IDD) { UseTemplate(&Template); }

MfcQualityDlg::~MfcQualityDlg() = default;

void MfcQualityDlg::DescribeExchange(CPagePlan& plan) {
    CRegBlock& q = plan.Block(150, 5);
    q.List(150, m_qtyunit, "qtyunit", "定量单位", kQuantityUnitId).Entries(UnitList());
    // A float spans two registers, 151 and 152 here, so the batch count follows at 153.
    q.Float(151, m_quantity, "quantity", "定量", kQuantityId);
    q.Word(153, m_batches, "batches", "发料批数", kBatchesId);
    q.Word(154, m_interval, "interval", "发料间隔", kIntervalId);

    CRegBlock& v = plan.Block(160, 8);
    // The codes start at 1: a register value of 3 becomes index 2, "大小阀泵".
    v.List(160, m_valves, "valves", "阀门数量", kValvesId).Offset(-1).Entries(ValveList());
    v.Float(161, m_bigadvance, "bigadvance", "大阀提前", kBigAdvanceId);
    v.Float(163, m_smalladvance, "smalladvance", "小阀提前", kSmallAdvanceId);
    v.Float(165, m_pumpadvance, "pumpadvance", "关泵提前", kPumpAdvanceId);
    v.Word(167, m_pumpdelay, "pumpdelay", "开泵延时", kPumpDelayId);

    // One count and eight floats make 1 + 2 * 8 = 17 registers. A change to kPresets also affects
    // this length, the count list and the control table.
    CRegBlock& p = plan.Block(170, 17);
    p.List(170, m_presets, "presets", "常用组数", kPresetCountId).Offset(-1).Entries(PresetCountList());
    // All eight are exchanged whatever the chosen count; i = 7 is "preset8" in registers 185 and
    // 186.
    for (int i = 0; i < kPresets; ++i)
        p.Float(171 + 2 * i, m_preset[i], ItemLabel("preset%d", i + 1, ""), ItemLabel("常用量%d", i + 1, ""), kPresetCtrl[i]);
}
