#include "pages/lcd/lcdgaskbdlg.h"

#include "resources/pagetemplates.h"

CLcdGasKbDlg::CLcdGasKbDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdGasKbDlgTemplate);
}

CLcdGasKbDlg::~CLcdGasKbDlg() = default;
