/*
 * Builds the dialog template of the coal-gas page from top to bottom: flow buttons, component rows
 * in columns, the sum button with its read-only box, then the read and write buttons. The row
 * controls come from the page's fields in f, so their ids must be kFirstComponentId + i, as the
 * page describes them.
 */
#include "pages/flow/llv16coalgas.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

namespace {
const char* const kFormulas[CLLV16CoalGasFlow::kComponents] = {
    "", "N2", "O2", "He", "H2", "Ar", "CO", "CO2", "H2S", "NH3", "CH4", "C2H6", "C3H8", "C4H10", "C2H4", "C3H6", "C4H8",
    "C2H2"};
}  // namespace

DlgTemplate CLLV16COALGAS::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "人工煤气";
    const int top = AddFlowButtons(t, f.OuterItem(kFirstComponentId));
    t.controls.push_back(Label("人工煤气组分").At(7, top, 80, 8));
    DlgLayout l(t, 7, top + 12);
    l.labelWidth = 60;
    l.controlWidth = 60;
    for (int i = 0; i < CLLV16CoalGasFlow::kComponents; ++i) {
        // Ten rows make a column, so i = 0 and i = 10 each open one with its own heading; only the
        // later ones move right first.
        if (i % 10 == 0) {
            if (i) l.NextColumn(14);
            l.Line({Label("组分").At(0, 0, 60, 8), Label("体积百分数").At(0, 0, 60, 8)});
        }
        // The field's label names the flow; the row's names the component and its formula.
        const CString name = CString(kComponentNames[i]) + (*kFormulas[i] ? " " : "") + kFormulas[i];
        l.Row(name, f.Control(kFirstComponentId + i));
    }
    l.Fit();
    // Taken after Fit, so that the sum row starts below the component columns.
    int y = t.cy;
    t.controls.push_back(PushButton(kSumButtonId, "成分总和").At(14, y, 50, 14));
    t.controls.push_back(EditBox(kSumId, ES_READONLY).At(70, y + 1, 60, 12));
    t.cy = y + 14 + 7;
    AddReadWriteButtons(t, 20, 1023);
    return t;
}
