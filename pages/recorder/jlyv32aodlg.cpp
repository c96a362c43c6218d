#include "pages/recorder/jlyv32aodlg.h"

#include "resources/pagetemplates.h"

CJlyV32AoDlg::CJlyV32AoDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &JlyV32AoDlgTemplate);
}

CJlyV32AoDlg::~CJlyV32AoDlg() = default;
