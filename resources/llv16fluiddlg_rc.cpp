/*
 * Builds template 351, the fluid medium page: the flow buttons first, the medium rows from the
 * line below them, then the read and write buttons once Fit has set the size.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/llv16fluiddlg.h"
#include "resources/llv16flowrows.h"

DlgTemplate LLV16FluidDlgTemplate() {
    using Page = CLLV16FluidDlg;
    DlgTemplate t;
    t.id = 351;
    t.caption = "流体介质";
    DlgLayout l(t, 7, AddFlowButtons(t));
    l.labelWidth = 40;
    l.controlWidth = 100;
    FluidRows(l, Page::kMedia.Items(), Page::kReferenceTemps.Items()).Fit();
    AddReadWriteButtons(t);
    return t;
}
