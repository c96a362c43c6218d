#include "pages/recorder/jlyxb00ninitdlg.h"

#include "resources/pagetemplates.h"

CJlyXB00NInitDlg::CJlyXB00NInitDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &JlyXB00NInitDlgTemplate);
}

CJlyXB00NInitDlg::~CJlyXB00NInitDlg() = default;
