#include "pages/controller/etherpidctrldlg.h"

#include "resources/pagetemplates.h"

CEtherPIDCtrlDlg::CEtherPIDCtrlDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &EtherPIDCtrlDlgTemplate);
}

CEtherPIDCtrlDlg::~CEtherPIDCtrlDlg() = default;
