#include "pages/lcd/lcdpidaidlg.h"

#include "resources/pagetemplates.h"

CLcdPidAiDlg::CLcdPidAiDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdPidAiDlgTemplate);
}

CLcdPidAiDlg::~CLcdPidAiDlg() = default;
