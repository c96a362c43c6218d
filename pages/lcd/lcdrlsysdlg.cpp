#include "pages/lcd/lcdrlsysdlg.h"

#include "resources/pagetemplates.h"

CLcdRLSysDlg::CLcdRLSysDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdRLSysDlgTemplate);
}

CLcdRLSysDlg::~CLcdRLSysDlg() = default;
