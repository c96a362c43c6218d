#include "pages/flow/llv16meterdlg.h"

#include "resources/pagetemplates.h"

CLLV16MeterDlg::CLLV16MeterDlg() : CPropertyPage(IDD), m_nFlowCount(1) {
    EnsurePageTemplate(IDD, &LLV16MeterDlgTemplate);
}

CLLV16MeterDlg::~CLLV16MeterDlg() = default;
