#include "pages/lcd/lcdgascompdlg.h"

#include "resources/pagetemplates.h"

CLcdGasCompDlg::CLcdGasCompDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdGasCompDlgTemplate);
}

CLcdGasCompDlg::~CLcdGasCompDlg() = default;
