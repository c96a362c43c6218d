#include "pages/recorder/jlyv32didlg.h"

#include "resources/pagetemplates.h"

CJlyV32DiDlg::CJlyV32DiDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &JlyV32DiDlgTemplate);
}

CJlyV32DiDlg::~CJlyV32DiDlg() = default;
