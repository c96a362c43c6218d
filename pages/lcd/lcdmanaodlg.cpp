#include "pages/lcd/lcdmanaodlg.h"

#include "resources/pagetemplates.h"

CLcdManAoDlg::CLcdManAoDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdManAoDlgTemplate);
}

CLcdManAoDlg::~CLcdManAoDlg() = default;
