#include "pages/lcd/lcdjlykbcfgdlg.h"

DlgTemplate CLcdJlyKbCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t = TrimTemplate(f, 4, 4);
    // The fourth rows' labels carry ids: the NS00 hides them.
    for (DlgControl& c : t.controls) {
        if (c.kind != WndKind::Static) continue;
        if (c.text == "输入通道4") c.id = kInput4Label;
        if (c.text == "输出通道4") c.id = kOutput4Label;
    }
    return t;
}
