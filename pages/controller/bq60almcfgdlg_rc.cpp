#include "pages/controller/bq60almcfgdlg.h"

#include "pages/common/pagefields.h"
#include "resources/bqrows.h"

DlgTemplate BQ60AlmCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "报警参数";
    DlgLayout(t)
        .Grid(BqItemGrid("触点", 3,
                         {{f.Name(kChanId), [&f](int i) { return f.Control(kChanId + i); }},
                          {f.Name(kTypeId), [&f](int i) { return f.Control(kTypeId + i); }},
                          {f.Name(kValueId), [&f](int i) { return f.Control(kValueId + i); }},
                          {f.Name(kBandId), [&f](int i) { return f.Control(kBandId + i); }}}))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
