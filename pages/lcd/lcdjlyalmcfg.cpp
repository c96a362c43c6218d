#include "pages/lcd/lcdjlyalmcfg.h"

#include "resources/pagetemplates.h"

CLcdJlyAlmCfg::CLcdJlyAlmCfg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdJlyAlmCfgTemplate);
}

CLcdJlyAlmCfg::~CLcdJlyAlmCfg() = default;
