#include "pages/recorder/jlyv32sysdlg.h"

#include "resources/pagetemplates.h"

CJlyV32SysDlg::CJlyV32SysDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &JlyV32SysDlgTemplate);
}

CJlyV32SysDlg::~CJlyV32SysDlg() = default;
