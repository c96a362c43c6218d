#include "pages/led/ledxjsysdlg.h"

#include "resources/pagetemplates.h"

CLedXjSysDlg::CLedXjSysDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedXjSysDlgTemplate);
}

CLedXjSysDlg::~CLedXjSysDlg() = default;
