#include "pages/controller/pidv16svscfg.h"

#include "core/types/typerow.h"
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
    // The V16 map's regulators; elsewhere the page keeps the registers it was given.
    const TypeRow& type = Type();
    if (type.page.map == RecorderMap::V16 && type.counts.loops > 0) {
        m_nSelReg = 77;
        m_nCurveReg = 93;
    }
}
