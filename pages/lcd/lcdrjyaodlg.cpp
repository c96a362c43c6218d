#include "pages/lcd/lcdrjyaodlg.h"

#include "resources/pagetemplates.h"

CLcdRjyAoDlg::CLcdRjyAoDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdRjyAoDlgTemplate);
}

CLcdRjyAoDlg::~CLcdRjyAoDlg() = default;
