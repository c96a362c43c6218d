#include "pages/led/ledxjaodlg.h"

#include "pages/led/xjlists.h"
#include "resources/lcdchannelgrid.h"

DlgTemplate CLedXjAoDlg::Template(const CPageFields& f) {
    LcdGridSpec s;
    s.caption = "输出通道";
    s.heading = "输出%d";
    s.columns = kOutputs;
    s.perBand = 8;
    s.cellWidth = 44;
    s.labelWidth = 52;
    s.rows = GridRows(f);
    // The output signal is described only for the types that carry it.
    s.rows.push_back({"输出类型", [](int c) { return DropList(OutTypeCtrl(c), kXjAoSignalList.Items()); }});
    DlgTemplate t = LcdGridTemplate(s);
    // The page hides the output-signal row's label with its lists.
    for (DlgControl& c : t.controls)
        if (c.kind == WndKind::Static && c.text == "输出类型") c.id = kOutTypeLabel;
    return t;
}
