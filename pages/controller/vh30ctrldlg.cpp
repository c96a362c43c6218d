#include "pages/controller/vh30ctrldlg.h"

#include "resources/pagetemplates.h"

VH30CtrlDlg::VH30CtrlDlg() : CPropertyPage(IDD), m_nChannelCount(0), m_nLoopCount(0) {
    EnsurePageTemplate(IDD, &VH30CtrlDlgTemplate);
}

VH30CtrlDlg::~VH30CtrlDlg() = default;
