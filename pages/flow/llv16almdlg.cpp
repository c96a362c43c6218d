#include "pages/flow/llv16almdlg.h"

#include "resources/pagetemplates.h"

CLLV16AlmDlg::CLLV16AlmDlg() : CPropertyPage(IDD), m_nFlowCount(1), m_nDoCount(1) {
    EnsurePageTemplate(IDD, &LLV16AlmDlgTemplate);
}

CLLV16AlmDlg::~CLLV16AlmDlg() = default;
