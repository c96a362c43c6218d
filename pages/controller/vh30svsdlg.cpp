#include "pages/controller/vh30svsdlg.h"

#include "resources/pagetemplates.h"

VH30SVsDlg::VH30SVsDlg() : CPropertyPage(IDD), m_nLoopCount(0) {
    EnsurePageTemplate(IDD, &VH30SVsDlgTemplate);
}

VH30SVsDlg::~VH30SVsDlg() = default;
