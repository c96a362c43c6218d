/*
 * Lays out the batch control page as one column of four lists and two edits, then adds the shared
 * read and write buttons.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/mfctrdlg.h"
#include "platform/dlglayout.h"
#include "resources/llv16flowrows.h"

DlgTemplate MFCtrDlgTemplate() {
    using Page = CMFCtrDlg;
    DlgTemplate t;
    t.id = Page::IDD;
    t.caption = "定量控制";
    DlgLayout l(t);
    l.labelWidth = 40;
    l.controlWidth = 80;
    // The first and the fourth list both take kOnOff, so a change to its entries alters the two of
    // them together.
    l.Row("定量控制", DropList(1562, Page::kOnOff.Items()))
        .Row("启动方式", DropList(1563, Page::kStarts.Items()))
        .Row("量到输出", DropList(1564, Page::kOutputs.Items()))
        .Row("自动清零", DropList(1565, Page::kOnOff.Items()))
        .Row("控  制  值", EditBox(1566))
        .Row("控制回差", EditBox(1567))
        .Fit();
    AddReadWriteButtons(t);
    return t;
}
