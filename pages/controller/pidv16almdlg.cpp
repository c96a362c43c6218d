#include "pages/controller/pidv16almdlg.h"

#include "resources/pagetemplates.h"

CPidV16AlmDlg::CPidV16AlmDlg() : CPropertyPage(IDD), m_nLoopCount(0), m_nDoCount(0) {
    EnsurePageTemplate(IDD, &PidV16AlmDlgTemplate);
}

CPidV16AlmDlg::~CPidV16AlmDlg() = default;
