/*
 * Supplies the flow compensation page with this meter's layout, signal and fluid lists, and adds
 * four density fields through the DescribeFluidData hook.
 */
#include "pages/lcd/lcdllcompdlg.h"

#include "pages/common/listtable.h"

namespace {

const CListTable kSignals({"线性", "差压", "√差压", "频率"});
const CListTable kFluids({"非流量信号", "过热蒸汽", "饱和蒸汽(温度)", "饱和蒸汽(压力)", "一般蒸汽(温压)",
                         "一般气体(温度)", "一般气体(压力)", "不补偿"});

}  // namespace

const CLcdFlowCompPage::Layout CLcdLLCompDlg::kLayout = {96, 127, true, 0};

CLcdLLCompDlg::CLcdLLCompDlg() : CLcdFlowCompPage(IDD, kLayout, kSignals, kFluids) {
    UseTemplate(&Template);
}

CLcdLLCompDlg::~CLcdLLCompDlg() = default;

void CLcdLLCompDlg::DescribeFluidData(const std::function<CRegBlock&(int reg)>& at) {
    // One block reference serves all four floats: they fill 119..126 without a gap, two registers
    // each.
    CRegBlock& b = at(119);
    b.Float(119, m_a1, "a1", "密度系数A1", kA1Id);
    b.Float(121, m_a2, "a2", "密度系数A2", kA2Id);
    b.Float(123, m_workdens, "workdens", "工况密度", kWorkdensId);
    b.Float(125, m_stddens, "stddens", "标况密度", kStddensId);
}
