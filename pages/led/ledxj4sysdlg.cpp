#include "pages/led/ledxj4sysdlg.h"

#include "resources/pagetemplates.h"

CLedXJ4SysDlg::CLedXJ4SysDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedXJ4SysDlgTemplate);
}

CLedXJ4SysDlg::~CLedXJ4SysDlg() = default;
