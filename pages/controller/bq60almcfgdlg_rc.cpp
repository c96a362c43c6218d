#include "pages/controller/bq60almcfgdlg.h"

#include "pages/common/pagefields.h"
#include "resources/bqrows.h"

DlgTemplate BQ60AlmCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "报警参数";
    DlgLayout(t)
        .Grid(BqItemGrid("触点", 3,
                         {{"输入通道", [&f](int i) { return f.Control(1257 + i); }},
                          {"报警类型", [&f](int i) { return f.Control(1263 + i); }},
                          {"报警值", [&f](int i) { return f.Control(1269 + i); }},
                          {"报警回差", [&f](int i) { return f.Control(1275 + i); }}}))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
