#include "pages/recorder/jlyxb00nnetdlg.h"

#include "resources/pagetemplates.h"

CJlyXB00NNetDlg::CJlyXB00NNetDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &JlyXB00NNetDlgTemplate);
}

CJlyXB00NNetDlg::~CJlyXB00NNetDlg() = default;
