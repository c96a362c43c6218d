#include "pages/lcd/lcdspidsysdlg.h"

#include "resources/pagetemplates.h"

CLcdsPidSysDlg::CLcdsPidSysDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdsPidSysDlgTemplate);
}

CLcdsPidSysDlg::~CLcdsPidSysDlg() = default;
