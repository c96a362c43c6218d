#include "pages/lcd/lcdjlyinitdlg.h"

#include "resources/pagetemplates.h"

CLcdJlyInitDlg::CLcdJlyInitDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdJlyInitDlgTemplate);
}

CLcdJlyInitDlg::~CLcdJlyInitDlg() = default;
