#include "pages/lcd/lcdrjysysdlg.h"

#include "resources/pagetemplates.h"

CLcdRjySysDlg::CLcdRjySysDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdRjySysDlgTemplate);
}

CLcdRjySysDlg::~CLcdRjySysDlg() = default;
