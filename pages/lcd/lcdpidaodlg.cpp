#include "pages/lcd/lcdpidaodlg.h"

#include "resources/pagetemplates.h"

CLcdPidAoDlg::CLcdPidAoDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdPidAoDlgTemplate);
}

CLcdPidAoDlg::~CLcdPidAoDlg() = default;
