#include "pages/lcd/lcdjlyaocfgdlg.h"

DlgTemplate CLcdJlyAoCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t = LcdAoPageTemplate(f, 4);
    // The fourth column's heading is shown or hidden with the fourth output.
    for (DlgControl& c : t.controls)
        if (c.kind == WndKind::Static && c.text == "输出4") c.id = kOutput4Label;
    return t;
}
