/*
 * Builds the fluid page's template; the rows start at the height AddFlowButtons returns, and Fit
 * precedes the read and write buttons.
 */
#include "pages/flow/llv16fluiddlg.h"

#include "pages/common/pagefields.h"
#include "resources/llv16flowrows.h"

DlgTemplate CLLV16FluidDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "流体介质";
    DlgLayout l(t, 7, AddFlowButtons(t, f.OuterItem(kMediumId)));
    l.labelWidth = 40;
    l.controlWidth = 100;
    FluidRows(l, f).Fit();
    AddReadWriteButtons(t);
    return t;
}
