#include "pages/controller/pidv16svscfg.h"

#include "resources/pagetemplates.h"

CPidV16SVsCfg::CPidV16SVsCfg() : CPropertyPage(IDD), m_nLoopCount(0) {
    EnsurePageTemplate(IDD, &PidV16SVsCfgTemplate);
}

CPidV16SVsCfg::~CPidV16SVsCfg() = default;
