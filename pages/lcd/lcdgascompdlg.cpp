/*
 * Supplies what the shared flow compensation page leaves open for natural gas: the register
 * layout, the signal and fluid lists, and the orifice, pipe and gas fields.
 */
#include "pages/lcd/lcdgascompdlg.h"

#include "pages/common/listtable.h"

namespace {

const CListTable kSignals({"线性", "差压", "频率"});
const CListTable kFluids({"非流量信号", "天然气"});

}  // namespace

// The last value, 121, is also the register DescribeFluidData asks for, so the two must change
// together.
const CLcdFlowCompPage::Layout CLcdGasCompDlg::kLayout = {98, 138, false, 121};

CLcdGasCompDlg::CLcdGasCompDlg() : CLcdFlowCompPage(IDD, kLayout, kSignals, kFluids) {
    UseTemplate(&Template);
}

CLcdGasCompDlg::~CLcdGasCompDlg() = default;

void CLcdGasCompDlg::DescribeFluidData(const std::function<CRegBlock&(int reg)>& at) {
    // All nine fields go into the one block that holds register 121. Each float takes two
    // registers, so the addresses step by two from 121 to 135 and the list follows at 137.
    CRegBlock& b = at(121);
    b.Float(121, m_bore, "bore", "开孔直径", kBoreId);
    b.Float(123, m_pipe, "pipe", "管道内径", kPipeId);
    b.Float(125, m_boreexp, "boreexp", "孔板膨系", kBoreexpId);
    b.Float(127, m_pipeexp, "pipeexp", "管道膨系", kPipeexpId);
    b.Float(129, m_reldens, "reldens", "真相密度", kReldensId);
    b.Float(131, m_co2, "co2", "二氧化碳", kCo2Id);
    b.Float(133, m_n2, "n2", "氮气摩尔", kN2Id);
    b.Float(135, m_heatvalue, "heatvalue", "体积热量", kHeatvalueId);
    b.List(137, m_tapping, "tapping", "取压方式", kTappingId).Entries({"法兰取压", "角接取压"});
}
