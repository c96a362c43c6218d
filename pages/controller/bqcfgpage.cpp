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
            item.Select(sel, i);
            fill(item.Block(first, count), i);
        },
        CPagePlan::kStopAll);
}

