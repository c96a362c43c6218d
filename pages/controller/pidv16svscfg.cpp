#include "pages/controller/pidv16svscfg.h"

#include "core/maindlg.h"
#include "resources/pagetemplates.h"

CPidV16SVsCfg::CPidV16SVsCfg() : CLoopCurvePage(IDD, 4) {
    EnsurePageTemplate(IDD, &PidV16SVsCfgTemplate);
    for (int n = 0; n < kMaxLoops; ++n) StoreLoop(n);
}

CPidV16SVsCfg::~CPidV16SVsCfg() = default;

void CPidV16SVsCfg::ShowLoop(int n) {
    if (n >= 0 && n < kMaxLoops) m_curve = m_loop[n];
}

void CPidV16SVsCfg::StoreLoop(int n) {
    if (n >= 0 && n < kMaxLoops) m_loop[n] = m_curve;
}

void CPidV16SVsCfg::InitLoopControls() {
    const CMainDlg* pMain = GetMainDlg();
    const int model = pMain ? pMain->m_nModelIndex : -1;
    if (model == 35 || model == 38) {
        m_nSelReg = 77;
        m_nCurveReg = 93;
    }
}
