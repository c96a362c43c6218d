#include "pages/flow/llv16fluiddlg.h"

#include "resources/pagetemplates.h"

CLLV16FluidDlg::CLLV16FluidDlg() : CPropertyPage(IDD), m_nFlowCount(1) {
    EnsurePageTemplate(IDD, &LLV16FluidDlgTemplate);
}

CLLV16FluidDlg::~CLLV16FluidDlg() = default;
