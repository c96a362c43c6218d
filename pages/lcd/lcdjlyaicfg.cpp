#include "pages/lcd/lcdjlyaicfg.h"

#include "resources/pagetemplates.h"

CLcdJlyAiCfg::CLcdJlyAiCfg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdJlyAiCfgTemplate);
}

CLcdJlyAiCfg::~CLcdJlyAiCfg() = default;
