/*
 * Builds the medium page from the shared fluid rows, with the buttons added after Fit.
 */
#include "pages/flow/mffluiddlg.h"

#include "pages/common/pagefields.h"
#include "resources/llv16flowrows.h"

DlgTemplate CMfFluidDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "介质参数";
    DlgLayout l(t);
    l.labelWidth = 40;
    l.controlWidth = 100;
    FluidRows(l, f).Fit();
    AddReadWriteButtons(t);
    return t;
}
