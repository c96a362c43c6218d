#include "pages/lcd/lcdgasalmdlg.h"

#include "resources/pagetemplates.h"

CLcdGasAlmDlg::CLcdGasAlmDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdGasAlmDlgTemplate);
}

CLcdGasAlmDlg::~CLcdGasAlmDlg() = default;
