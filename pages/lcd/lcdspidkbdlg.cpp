#include "pages/lcd/lcdspidkbdlg.h"

#include "resources/pagetemplates.h"

CLcdsPidKbDlg::CLcdsPidKbDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdsPidKbDlgTemplate);
}

CLcdsPidKbDlg::~CLcdsPidKbDlg() = default;
