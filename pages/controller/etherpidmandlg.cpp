#include "pages/controller/etherpidmandlg.h"

#include "resources/pagetemplates.h"

CEtherPIDManDlg::CEtherPIDManDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &EtherPIDManDlgTemplate);
}

CEtherPIDManDlg::~CEtherPIDManDlg() = default;
