#include "pages/flow/mfmeterdlg.h"

#include "resources/pagetemplates.h"

CMfMeterDlg::CMfMeterDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &MfMeterDlgTemplate);
}

CMfMeterDlg::~CMfMeterDlg() = default;
