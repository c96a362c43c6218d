#include "pages/led/ledxjaodlg.h"

#include "pages/led/xjlists.h"
#include "resources/lcdchannelgrid.h"

DlgTemplate CLedXjAoDlg::Template(const CPageFields& f) {
    // The output signal is described only for the types that carry it.
    DlgTemplate t = GridTemplate(
        f, "输出通道", 8, 44,
        {{kOutTypeName, [](int c) { return DropList(OutTypeCtrl(c), kXjAoSignalList.Items()); }}});
    // The page hides the output-signal row's label with its lists.
    for (DlgControl& c : t.controls)
        if (c.kind == WndKind::Static && c.text == kOutTypeName) c.id = kOutTypeLabel;
    return t;
}
