#include "pages/controller/bq30aocfgdlg.h"

#include "resources/bqrows.h"

DlgTemplate BQ30AoCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "模拟输出";
    // The sources as the regulator has them; the page fills the lists by type when it opens.
    BqOutputRows(t, f);
    return t;
}
