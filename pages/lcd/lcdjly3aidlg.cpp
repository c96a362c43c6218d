#include "pages/lcd/lcdjly3aidlg.h"

#include "resources/pagetemplates.h"

CLcdJly3AiDlg::CLcdJly3AiDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdJly3AiDlgTemplate);
}

CLcdJly3AiDlg::~CLcdJly3AiDlg() = default;
