/*
 * Delegates to GasMixTemplate, taking the component names from the page class so both use one
 * list.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/dlgcoalgas.h"
#include "resources/gasmixtemplate.h"

DlgTemplate DlgCoalGasTemplate() {
    return GasMixTemplate(CDlgCoalGas::IDD, "人工煤气组分", "体积百分数", CDlgCoalGas::kNames, CDlgCoalGas::kComponents);
}
