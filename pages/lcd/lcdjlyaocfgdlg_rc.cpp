#include "pages/lcd/lcdjlyaocfgdlg.h"

#include "pages/common/pagefields.h"

DlgTemplate CLcdJlyAoCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t = LcdAoPageTemplate(f, 4);
    // The fourth column's heading is shown or hidden with the fourth output.
    for (DlgControl& c : t.controls)
        if (c.kind == WndKind::Static && c.text == f.Item(SignalCtrl(3))) c.id = kOutput4Label;
    return t;
}
