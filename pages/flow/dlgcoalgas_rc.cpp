/*
 * Builds the shared gas-mixture template, titled for manufactured gas in volume percent.
 */
#include "pages/flow/dlgcoalgas.h"

#include "resources/gasmixtemplate.h"

DlgTemplate CDlgCoalGas::Template(const CPageFields& f) {
    return GasMixTemplate(f, "人工煤气组分", "体积百分数", kNames, kComponents);
}
