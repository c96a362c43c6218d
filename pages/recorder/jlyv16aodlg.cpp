#include "pages/recorder/jlyv16aodlg.h"

#include "resources/pagetemplates.h"

CJlyV16AoDlg::CJlyV16AoDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &JlyV16AoDlgTemplate);
}

CJlyV16AoDlg::~CJlyV16AoDlg() = default;
