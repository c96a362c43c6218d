/*
 * Builds the shared gas-mixture template, titled for natural gas in mole fractions.
 */
#include "pages/flow/dlgfluidgasx.h"

#include "resources/gasmixtemplate.h"

DlgTemplate CDlgFluidGasX::Template(const CPageFields& f) {
    return GasMixTemplate(f, "天然气组分", "摩尔分数", kNames, kComponents);
}
