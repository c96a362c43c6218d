#include "pages/lcd/lcdllaodlg.h"

#include "resources/pagetemplates.h"

CLcdLLAoDlg::CLcdLLAoDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdLLAoDlgTemplate);
}

CLcdLLAoDlg::~CLcdLLAoDlg() = default;
