#include "pages/flow/mfs3aodlg.h"

#include "resources/pagetemplates.h"

CMFs3AoDlg::CMFs3AoDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &MFs3AoDlgTemplate);
}

CMFs3AoDlg::~CMFs3AoDlg() = default;
