#include "pages/recorder/jlyxb00ncomdlg.h"

#include "resources/pagetemplates.h"

CJlyXB00NComDlg::CJlyXB00NComDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &JlyXB00NComDlgTemplate);
}

CJlyXB00NComDlg::~CJlyXB00NComDlg() = default;
