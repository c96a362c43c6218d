/*
 * Builds the page from the shared trim grids, 16 channels for both sets.
 */
#include "pages/controller/bq30kbcfgdlg.h"

#include "resources/bqrows.h"

DlgTemplate BQ30KbCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "校对参数";
    BqTrimGrids(t, f, 16, 16);
    return t;
}
