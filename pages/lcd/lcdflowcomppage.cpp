/*
 * Exchanges the compensation parameters, translating between the two model lists on the page and
 * the single code the instrument holds. A read takes the whole range in one block and then splits
 * the code back into fluid and signal. A write packs the code first and leaves out the calculation
 * result, in one or two blocks as the layout asks. The fields in between are described once for
 * both directions through a lookup that finds the block holding a register.
 */
#include "pages/lcd/lcdflowcomppage.h"

// The layout and both lists are kept by reference, so they must outlive the page.
CLcdFlowCompPage::CLcdFlowCompPage(UINT idTemplate, const Layout& layout, const CListTable& signals,
                                   const CListTable& fluids)
    : CRegPage(idTemplate), m_layout(layout), m_signals(signals), m_fluids(fluids) {
    m_nModelReg = 39;
    m_nModelMode = 1;
}

// Fluid 0 gives code 0 whatever the signal, so the signal does not survive a round trip. With
// seven fluids, signal 2 and fluid 3 give 2 * 7 + 3 = 17. Otherwise the code carries only the
// signal, and a nonzero fluid comes back as 1.
int CLcdFlowCompPage::ModelCode(int fluid, int signal) const {
    if (fluid == 0) return 0;
    return m_layout.sevenFluids ? signal * 7 + fluid : signal + 1;
}

// Subtracting 1 first keeps fluid 7 with its own signal: code 17 gives 16 / 7 = 2 and 16 % 7 + 1 =
// 3, and code 7 gives signal 0, fluid 7.
void CLcdFlowCompPage::SplitModelCode(int code, int& fluid, int& signal) const {
    if (code == 0) {
        fluid = signal = 0;
    } else if (m_layout.sevenFluids) {
        signal = (code - 1) / 7;
        fluid = (code - 1) % 7 + 1;
    } else {
        fluid = 1;
        signal = code - 1;
    }
}

void CLcdFlowCompPage::DescribeExchange(CPagePlan& plan) {
    const int first = m_layout.first;
    const int last = m_layout.calcReg + 10;  // the result's second register
    // The two lists make the code: they are taken and checked first, the code goes out.
    CRegBlock& model = plan.Unsent();
    model.List(first, m_fluid, "fluid", "流体类型", kFluid).Entries(m_fluids);
    model.List(first, m_signal, "signal", "信号类型", kSignal).Entries(m_signals);
    CRegBlock* head = nullptr;
    CRegBlock* tail = nullptr;
    if (plan.IsRead()) {
        head = tail = &plan.Block(first, last - first + 1);
    } else {
        // Everything but the result; split in two requests where the page says so.
        const int split = m_layout.writeSplit ? m_layout.writeSplit : last - 1;
        head = &plan.Block(first, split - first);
        tail = m_layout.writeSplit ? &plan.Block(split, last - 1 - split) : head;
        m_nModelCode = ModelCode(m_fluid, m_signal);
    }
    // The block is chosen by a field's first register alone, so writeSplit must not fall between
    // the two registers of a float.
    auto at = [&](int reg) -> CRegBlock& { return reg < head->Start() + head->Count() ? *head : *tail; };

    head->Byte(first, m_nModelCode, nullptr, "流量补偿模型", 0);
    head->Float(first + 1, m_atmpress, "atmpress", "工况大气压", kAtmPress);
    head->Float(first + 3, m_cutoff, "cutoff", "小信号切除", kCutoff);
    static const char* const kKLabels[9] = {"流量系数K0", "流量系数K1", "流量系数K2", "流量系数K3", "流量系数K4",
                                            "流量系数K5", "流量系数K6", "流量系数K7", "流量系数K8"};
    static const char* const kKKeys[9] = {"flowk0", "flowk1", "flowk2", "flowk3", "flowk4",
                                          "flowk5", "flowk6", "flowk7", "flowk8"};
    for (int n = 0; n < 9; ++n) at(first + 5 + 2 * n).Float(first + 5 + 2 * n, m_flowk[n], kKKeys[n], kKLabels[n], kKCtrl[n]);
    DescribeFluidData(at);
    const int c = m_layout.calcReg;
    at(c).List(c, m_autocalc, "autocalc", "自动演算", kAutoCalc).Entries({"关闭", "打开"});
    at(c + 1).Float(c + 1, m_instflow, "instflow", "瞬时流量", kInstFlow);
    at(c + 3).Float(c + 3, m_workflow, "workflow", "工作流量", kWorkFlow);
    at(c + 5).Float(c + 5, m_worktemp, "worktemp", "工作温度", kWorkTemp);
    at(c + 7).Float(c + 7, m_workpress, "workpress", "工作压力", kWorkPress);
    if (plan.IsRead()) {
        tail->Float(c + 9, m_calcresult, "calcresult", "演算结果", kCalcResult);
        // Queued behind the read block, so the code has arrived from the instrument before it is
        // split into the two lists' values.
        plan.Call([this](CPageLink&) {
            SplitModelCode(m_nModelCode, m_fluid, m_signal);
            return true;
        });
    }
}
