#include "pages/lcd/lcdjlyaocfgdlg.h"

#include "resources/pagetemplates.h"

CLcdJlyAoCfgDlg::CLcdJlyAoCfgDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdJlyAoCfgDlgTemplate);
}

CLcdJlyAoCfgDlg::~CLcdJlyAoCfgDlg() = default;
