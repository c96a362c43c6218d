/*
 * Builds the trim dialog: grids for 3 input and 4 output channels.
 */
#include "pages/controller/bq60kbcfgdlg.h"

#include "resources/bqrows.h"

DlgTemplate BQ60KbCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "校对参数";
    BqTrimGrids(t, f, 3, 4);
    return t;
}
