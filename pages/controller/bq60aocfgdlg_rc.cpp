#include "pages/controller/bq60aocfgdlg.h"

#include "pages/common/pagefields.h"
#include "resources/bqrows.h"

DlgTemplate BQ60AoCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "模拟输出";
    DlgLayout(t)
        .Grid(BqItemGrid("输出", 4,
                         {{"输入通道", [&f](int i) { return f.Control(1286 + i); }},
                          {"输出类型", [&f](int i) { return f.Control(1282 + i); }},
                          {"变送量程下限", [&f](int i) { return f.Control(1290 + 2 * i); }},
                          {"变送量程上限", [&f](int i) { return f.Control(1291 + 2 * i); }}}))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
