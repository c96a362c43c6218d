#include "pages/lcd/lcdllkbdlg.h"

#include "resources/pagetemplates.h"

CLcdLLKbDlg::CLcdLLKbDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdLLKbDlgTemplate);
}

CLcdLLKbDlg::~CLcdLLKbDlg() = default;
