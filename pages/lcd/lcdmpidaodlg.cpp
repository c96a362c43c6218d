#include "pages/lcd/lcdmpidaodlg.h"

#include "resources/pagetemplates.h"

CLcdMPidAoDlg::CLcdMPidAoDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdMPidAoDlgTemplate);
}

CLcdMPidAoDlg::~CLcdMPidAoDlg() = default;
