#include "pages/recorder/jlyxb00nsysdlg.h"

#include "resources/pagetemplates.h"

CJlyXB00NSysDlg::CJlyXB00NSysDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &JlyXB00NSysDlgTemplate);
}

CJlyXB00NSysDlg::~CJlyXB00NSysDlg() = default;
