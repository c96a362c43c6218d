#include "pages/flow/llv16compdlg.h"

#include "resources/pagetemplates.h"

CLLV16CompDlg::CLLV16CompDlg() : CPropertyPage(IDD), m_nChannelCount(1), m_nFlowCount(1) {
    EnsurePageTemplate(IDD, &LLV16CompDlgTemplate);
}

CLLV16CompDlg::~CLLV16CompDlg() = default;
