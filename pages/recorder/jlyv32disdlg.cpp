#include "pages/recorder/jlyv32disdlg.h"

#include "resources/pagetemplates.h"

CJlyV32DisDlg::CJlyV32DisDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &JlyV32DisDlgTemplate);
}

CJlyV32DisDlg::~CJlyV32DisDlg() = default;
