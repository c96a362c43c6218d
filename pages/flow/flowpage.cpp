#include "pages/flow/flowpage.h"

BEGIN_MESSAGE_MAP(CFlowPage, CRegPage)
    // 1022 is a plain control on some input pages: only the page's own write button writes.
    ON_CONTROL_RANGE(BN_CLICKED, 1022, 1023, &CFlowPage::OnWriteButton)
END_MESSAGE_MAP()

CFlowPage::CFlowPage(UINT idTemplate, int writeId) : CRegPage(idTemplate), m_nWriteId(writeId) {
    m_nModelReg = 39;
    m_nModelMode = 1;
}

void CFlowPage::OnRead() {
    const bool own = m_bShowAfterFailedRead;
    CRegPage::OnRead();
    m_bShowAfterFailedRead = own;
}

void CFlowPage::ShowFromHere(CPagePlan& plan) {
    if (plan.IsRead()) plan.Call([this](CPageLink&) { return m_bShowAfterFailedRead = true; });
}

void CFlowPage::OnWriteButton(UINT id) {
    if (static_cast<int>(id) == m_nWriteId) OnWrite();
}
