/*
 * Gives the 16-loop pages their common settings: model check, loop count, select register and the
 * buttons beyond those of the base class, which does the switching itself in OnLoop.
 */
#include "pages/controller/bqlooppage.h"

#include "pages/common/itemlabel.h"
#include "pages/controller/bqcfgpage.h"
#include "pages/controller/bqlists.h"

// Loops 9 to 16 are listed here; other messages pass on to CLoopPage's map. The ids must match
// BqLoopButton.
BEGIN_MESSAGE_MAP(CBqLoopPage, CLoopPage)
    ON_BN_CLICKED(1660, &CBqLoopPage::OnLoop9)
    ON_BN_CLICKED(1669, &CBqLoopPage::OnLoop10)
    ON_BN_CLICKED(1670, &CBqLoopPage::OnLoop11)
    ON_BN_CLICKED(1671, &CBqLoopPage::OnLoop12)
    ON_BN_CLICKED(1672, &CBqLoopPage::OnLoop13)
    ON_BN_CLICKED(1673, &CBqLoopPage::OnLoop14)
    ON_BN_CLICKED(1674, &CBqLoopPage::OnLoop15)
    ON_BN_CLICKED(1675, &CBqLoopPage::OnLoop16)
END_MESSAGE_MAP()

CBqLoopPage::CBqLoopPage(UINT idTemplate) : CLoopPage(idTemplate) {
    m_nModelReg = CBqCfgPage::kModelIdRegister;
    m_nModelMode = 2;
    m_nLoopCount = kLoops;
    m_nSelReg = kLoopSelect;
}

int CBqLoopPage::LoopButton(int k) const { return BqLoopButton(k); }

CItemLabel CBqLoopPage::LoopLabel(int n, const CItemLabel& label) { return ItemLabel("回路%d", n + 1, label); }
