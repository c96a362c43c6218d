#include "pages/lcd/lcdllsysdlg.h"

#include "resources/pagetemplates.h"

CLcdLLSysDlg::CLcdLLSysDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdLLSysDlgTemplate);
}

CLcdLLSysDlg::~CLcdLLSysDlg() = default;
