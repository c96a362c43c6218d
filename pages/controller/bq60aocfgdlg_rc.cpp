#include "pages/controller/bq60aocfgdlg.h"

#include "pages/common/pagefields.h"
#include "resources/bqrows.h"

DlgTemplate BQ60AoCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "模拟输出";
    DlgLayout(t)
        .Grid(BqItemGrid("输出", 4,
                         {{f.Name(1286), [&f](int i) { return f.Control(1286 + i); }},
                          {f.Name(1282), [&f](int i) { return f.Control(1282 + i); }},
                          {f.Name(1290), [&f](int i) { return f.Control(1290 + 2 * i); }},
                          {f.Name(1291), [&f](int i) { return f.Control(1291 + 2 * i); }}}))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
