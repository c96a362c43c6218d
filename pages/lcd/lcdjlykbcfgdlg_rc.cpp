#include "pages/lcd/lcdjlykbcfgdlg.h"

#include "pages/common/pagefields.h"

DlgTemplate CLcdJlyKbCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t = TrimTemplate(f, 4, 4);
    // The fourth rows' labels carry ids: the NS00 hides them.
    for (DlgControl& c : t.controls) {
        if (c.kind != WndKind::Static) continue;
        if (c.text == f.Item(ZeroControl(3))) c.id = kInput4Label;
        if (c.text == f.Item(ZeroControl(7))) c.id = kOutput4Label;
    }
    return t;
}
