#include "pages/lcd/lcdgasaodlg.h"

#include "resources/pagetemplates.h"

CLcdGasAoDlg::CLcdGasAoDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdGasAoDlgTemplate);
}

CLcdGasAoDlg::~CLcdGasAoDlg() = default;
