#include "pages/flow/dlgfluidgasx.h"

#include "resources/pagetemplates.h"

CDlgFluidGasX::CDlgFluidGasX() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &DlgFluidGasXTemplate);
}

CDlgFluidGasX::~CDlgFluidGasX() = default;
