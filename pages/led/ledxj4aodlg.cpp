#include "pages/led/ledxj4aodlg.h"

#include "resources/pagetemplates.h"

CLedXJ4AoDlg::CLedXJ4AoDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedXJ4AoDlgTemplate);
}

CLedXJ4AoDlg::~CLedXJ4AoDlg() = default;
