#include "pages/lcd/lcdllaidlg.h"

#include "resources/pagetemplates.h"

CLcdLLAiDlg::CLcdLLAiDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdLLAiDlgTemplate);
}

CLcdLLAiDlg::~CLcdLLAiDlg() = default;
