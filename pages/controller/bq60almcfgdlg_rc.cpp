#include "pages/controller/bq60almcfgdlg.h"

#include "pages/common/pagefields.h"
#include "resources/bqrows.h"

DlgTemplate BQ60AlmCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "报警参数";
    DlgLayout(t)
        .Grid(BqItemGrid("触点", 3,
                         {{f.Name(1257), [&f](int i) { return f.Control(1257 + i); }},
                          {f.Name(1263), [&f](int i) { return f.Control(1263 + i); }},
                          {f.Name(1269), [&f](int i) { return f.Control(1269 + i); }},
                          {f.Name(1275), [&f](int i) { return f.Control(1275 + i); }}}))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
