#include "pages/lcd/lcdpidkbdlg.h"

#include "resources/pagetemplates.h"

CLcdPidKbDlg::CLcdPidKbDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdPidKbDlgTemplate);
}

CLcdPidKbDlg::~CLcdPidKbDlg() = default;
