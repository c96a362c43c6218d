#include "pages/recorder/jlyv32netcfgdlg.h"

#include "resources/pagetemplates.h"

CJlyV32NetCfgDlg::CJlyV32NetCfgDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &JlyV32NetCfgDlgTemplate);
}

CJlyV32NetCfgDlg::~CJlyV32NetCfgDlg() = default;
