#include "pages/lcd/lcdpidalmdlg.h"

#include "resources/pagetemplates.h"

CLcdPidAlmDlg::CLcdPidAlmDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdPidAlmDlgTemplate);
}

CLcdPidAlmDlg::~CLcdPidAlmDlg() = default;
