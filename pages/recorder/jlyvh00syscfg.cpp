#include "pages/recorder/jlyvh00syscfg.h"

#include "resources/pagetemplates.h"

CJlyVH00SysCfg::CJlyVH00SysCfg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &JlyVH00SysCfgTemplate);
}

CJlyVH00SysCfg::~CJlyVH00SysCfg() = default;
