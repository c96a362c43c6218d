#include "pages/flow/mftradedlg.h"

#include "resources/pagetemplates.h"

CMfTradeDlg::CMfTradeDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &MfTradeDlgTemplate);
}

CMfTradeDlg::~CMfTradeDlg() = default;
