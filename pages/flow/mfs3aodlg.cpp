#include "pages/flow/mfs3aodlg.h"

#include "resources/pagetemplates.h"

CMFs3AoDlg::CMFs3AoDlg() : CLcdAoPage(IDD, 67) {
    EnsurePageTemplate(IDD, &MFs3AoDlgTemplate);
}

CMFs3AoDlg::~CMFs3AoDlg() = default;
