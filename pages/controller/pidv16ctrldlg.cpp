#include "pages/controller/pidv16ctrldlg.h"

#include "resources/pagetemplates.h"

CPidV16CtrlDlg::CPidV16CtrlDlg() : CPropertyPage(IDD), m_nChannelCount(0), m_nLoopCount(0) {
    EnsurePageTemplate(IDD, &PidV16CtrlDlgTemplate);
}

CPidV16CtrlDlg::~CPidV16CtrlDlg() = default;
