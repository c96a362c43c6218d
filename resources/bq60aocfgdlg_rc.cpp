/*
 * Builds template 412, four outputs by four fields. The two range limits alternate in the ids,
 * hence the step of two: output index 1 has its lower limit at 1292 and its upper at 1293.
 */
#include "pages/controller/bqlists.h"
#include "resources/bqrows.h"
#include "resources/pagetemplates.h"

DlgTemplate BQ60AoCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 412;
    t.caption = "模拟输出";
    DlgLayout(t)
        .Grid(BqItemGrid("输出", 4,
                         {{"输入通道", [](int i) { return DropList(1286 + i, kBq60SourceList.Items()); }},
                          {"输出类型", [](int i) { return DropList(1282 + i, kBqOutputTypeList.Items()); }},
                          {"变送量程下限", [](int i) { return EditBox(1290 + 2 * i); }},
                          {"变送量程上限", [](int i) { return EditBox(1291 + 2 * i); }}}))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
