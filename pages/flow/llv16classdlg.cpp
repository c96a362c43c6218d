#include "pages/flow/llv16classdlg.h"

#include "resources/pagetemplates.h"

CLLV16ClassDlg::CLLV16ClassDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LLV16ClassDlgTemplate);
}

CLLV16ClassDlg::~CLLV16ClassDlg() = default;
