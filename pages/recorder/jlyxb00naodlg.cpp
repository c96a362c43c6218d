#include "pages/recorder/jlyxb00naodlg.h"

#include "resources/pagetemplates.h"

CJlyXB00NAoDlg::CJlyXB00NAoDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &JlyXB00NAoDlgTemplate);
}

CJlyXB00NAoDlg::~CJlyXB00NAoDlg() = default;
