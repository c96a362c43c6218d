#include "pages/controller/bq60aocfgdlg.h"

#include "pages/common/pagefields.h"
#include "resources/bqrows.h"

DlgTemplate BQ60AoCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "模拟输出";
    DlgLayout(t)
        .Grid(BqItemGrid("输出", 4,
                         {{f.Name(kSourceId), [&f](int i) { return f.Control(kSourceId + i); }},
                          {f.Name(kTypeId), [&f](int i) { return f.Control(kTypeId + i); }},
                          {f.Name(kLowId), [&f](int i) { return f.Control(kLowId + 2 * i); }},
                          {f.Name(kRangeId), [&f](int i) { return f.Control(kRangeId + 2 * i); }}}))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
