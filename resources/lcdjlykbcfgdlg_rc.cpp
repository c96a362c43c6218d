#include "pages/lcd/lcdjlykbcfgdlg.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdJlyKbCfgDlgTemplate() {
    DlgTemplate t = CLcdKbPage::TrimTemplate(223, 4, 4);
    // The fourth rows' labels carry ids: the NS00 hides them.
    for (DlgControl& c : t.controls) {
        if (c.kind != WndKind::Static) continue;
        if (c.text == "输入通道4") c.id = CLcdJlyKbCfgDlg::kInput4Label;
        if (c.text == "输出通道4") c.id = CLcdJlyKbCfgDlg::kOutput4Label;
    }
    return t;
}
