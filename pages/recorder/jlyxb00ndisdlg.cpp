#include "pages/recorder/jlyxb00ndisdlg.h"

#include "resources/pagetemplates.h"

CJlyXB00NDisDlg::CJlyXB00NDisDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &JlyXB00NDisDlgTemplate);
}

CJlyXB00NDisDlg::~CJlyXB00NDisDlg() = default;
