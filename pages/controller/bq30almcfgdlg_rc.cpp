/*
 * Sets the caption and leaves the rows to BqOutputRows.
 */
#include "pages/controller/bq30almcfgdlg.h"

#include "resources/bqrows.h"

DlgTemplate BQ30AlmCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "报警参数";
    BqOutputRows(t, f);
    return t;
}
