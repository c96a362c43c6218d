/*
 * Delegates to GasMixTemplate for mole fractions, with the component names kept in the page class.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/dlgfluidgasx.h"
#include "resources/gasmixtemplate.h"

DlgTemplate DlgFluidGasXTemplate() {
    return GasMixTemplate(CDlgFluidGasX::IDD, "天然气组分", "摩尔分数", CDlgFluidGasX::kNames, CDlgFluidGasX::kComponents);
}
