/*
 * Fills the shared fluid rows with this page's own media but with the reference temperatures of
 * CLLV16FluidDlg, so an edit to that list shows here too.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/llv16fluiddlg.h"
#include "pages/flow/mffluiddlg.h"
#include "resources/llv16flowrows.h"

DlgTemplate MfFluidDlgTemplate() {
    DlgTemplate t;
    t.id = CMfFluidDlg::IDD;
    t.caption = "介质参数";
    DlgLayout l(t);
    l.labelWidth = 40;
    l.controlWidth = 100;
    FluidRows(l, CMfFluidDlg::MediumItems(), CLLV16FluidDlg::kReferenceTemps.Items()).Fit();
    AddReadWriteButtons(t);
    return t;
}
