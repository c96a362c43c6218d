#include "pages/lcd/lcdspidaodlg.h"

#include "resources/pagetemplates.h"

CLcdsPidAoDlg::CLcdsPidAoDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdsPidAoDlgTemplate);
}

CLcdsPidAoDlg::~CLcdsPidAoDlg() = default;
