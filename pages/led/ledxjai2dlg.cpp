#include "pages/led/ledxjai2dlg.h"

#include "resources/pagetemplates.h"

CLedXjAi2Dlg::CLedXjAi2Dlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LedXjAi2DlgTemplate);
}

CLedXjAi2Dlg::~CLedXjAi2Dlg() = default;
