/*
 * Builds template 413, three contacts by four fields. Each field numbers its contacts
 * consecutively, and the fields start six ids apart: the sources are 1257 to 1259 and the types
 * 1263 to 1265.
 */
#include "pages/controller/bqlists.h"
#include "resources/bqrows.h"
#include "resources/pagetemplates.h"

DlgTemplate BQ60AlmCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 413;
    t.caption = "报警参数";
    DlgLayout(t)
        .Grid(BqItemGrid("触点", 3,
                         {{"输入通道", [](int i) { return DropList(1257 + i, kBq60SourceList.Items()); }},
                          {"报警类型", [](int i) { return DropList(1263 + i, kBq60AlarmTypeList.Items()); }},
                          {"报警值", [](int i) { return EditBox(1269 + i); }},
                          {"报警回差", [](int i) { return EditBox(1275 + i); }}}))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
