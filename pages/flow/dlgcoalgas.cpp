#include "pages/flow/dlgcoalgas.h"

#include "resources/pagetemplates.h"

CDlgCoalGas::CDlgCoalGas() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &DlgCoalGasTemplate);
}

CDlgCoalGas::~CDlgCoalGas() = default;
