/*
 * Builds the exchange plans of pages whose channels share one select register. SelectLoop is the
 * case where the block follows that register and hands over to SelectLoopAt; TrimLoop walks inputs
 * and outputs as one run of items.
 */
#include "pages/controller/bqcfgpage.h"

#include <string>

CBqCfgPage::CBqCfgPage(UINT idTemplate, bool lockButtons, int writeButton) : CRegPage(idTemplate) {
    m_nModelReg = kModelIdRegister;
    m_nModelMode = 2;
    m_bShowAfterFailedRead = true;
    if (lockButtons) m_lockButtons = {1087, writeButton};
}

void CBqCfgPage::SelectLoop(CPagePlan& plan, int sel, int count, int items,
                            const std::function<void(CRegBlock&, int)>& fill) {
    SelectLoopAt(plan, sel, sel + 1, count, items, fill);
}

void CBqCfgPage::SelectLoopAt(CPagePlan& plan, int sel, int first, int count, int items,
                              const std::function<void(CRegBlock&, int)>& fill) {
    plan.Loop(
        items,
        [&](CPagePlan& item, int i) {
            // The index has to go out before the block is asked for, or the block would belong to
            // the item selected earlier.
            item.Select(sel, i);
            fill(item.Block(first, count), i);
        },
        CPagePlan::kStopAll);
}


void CBqCfgPage::TrimLoop(CPagePlan& plan, const TrimSet& inputs, const TrimSet& outputs) {
    SelectLoop(plan, 80, 4, inputs.count + outputs.count, [&](CRegBlock& b, int index) {
        const bool in = index < inputs.count;
        const TrimSet& set = in ? inputs : outputs;
        // With 3 inputs and 4 outputs, index 5 is i = 2 of the outputs, labelled channel 3.
        const int i = in ? index : index - inputs.count;
        const char* row = in ? "输入通道%d：" : "输出通道%d：";
        b.Float(81, set.zero[i], nullptr, ItemLabel(row, i + 1, "迁移零点"), set.ids[1][i]);
        b.Float(83, set.ratio[i], nullptr, ItemLabel(row, i + 1, "迁移比例"), set.ids[0][i]);
    });
}
