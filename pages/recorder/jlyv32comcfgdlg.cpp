#include "pages/recorder/jlyv32comcfgdlg.h"

#include "resources/pagetemplates.h"

CJlyV32ComCfgDlg::CJlyV32ComCfgDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &JlyV32ComCfgDlgTemplate);
}

CJlyV32ComCfgDlg::~CJlyV32ComCfgDlg() = default;
