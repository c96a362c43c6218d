#include "pages/controller/pidv16svscfg.h"

#include "core/types/typerow.h"

CPidV16SVsCfg::CPidV16SVsCfg() : CLoopCurvePage(IDD, 4) { UseLoopTemplate(&Template); }

CPidV16SVsCfg::~CPidV16SVsCfg() = default;

void CPidV16SVsCfg::InitLoopControls() {
    // The V16 map's regulators; elsewhere the page keeps the registers it was given.
    const TypeRow& type = Type();
    if (type.page.map == RecorderMap::V16 && type.counts.loops > 0) {
        m_nSelReg = 77;
        m_nCurveReg = 93;
    }
}
