#include "pages/lcd/lcdjlykbcfgdlg.h"

#include "resources/pagetemplates.h"

CLcdJlyKbCfgDlg::CLcdJlyKbCfgDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdJlyKbCfgDlgTemplate);
}

CLcdJlyKbCfgDlg::~CLcdJlyKbCfgDlg() = default;
