#include "pages/lcd/lcdgasaidlg.h"

#include "resources/pagetemplates.h"

CLcdGasAiDlg::CLcdGasAiDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdGasAiDlgTemplate);
}

CLcdGasAiDlg::~CLcdGasAiDlg() = default;
