#include "pages/lcd/lcdmpidalmdlg.h"

#include "resources/pagetemplates.h"

CLcdMPidAlmDlg::CLcdMPidAlmDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdMPidAlmDlgTemplate);
}

CLcdMPidAlmDlg::~CLcdMPidAlmDlg() = default;
