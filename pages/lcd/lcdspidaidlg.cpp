#include "pages/lcd/lcdspidaidlg.h"

#include "resources/pagetemplates.h"

CLcdsPidAiDlg::CLcdsPidAiDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdsPidAiDlgTemplate);
}

CLcdsPidAiDlg::~CLcdsPidAiDlg() = default;
