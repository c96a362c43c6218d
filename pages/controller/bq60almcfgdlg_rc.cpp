/*
 * Lays out the three contacts as one grid of four fields, which BqItemGrid builds from contact 1's
 * control ids.
 */
#include "pages/controller/bq60almcfgdlg.h"

#include "pages/common/pagefields.h"
#include "resources/bqrows.h"

DlgTemplate BQ60AlmCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "报警参数";
    DlgLayout(t)
        .Grid(BqItemGrid(f, 3, {{kChanId}, {kTypeId}, {kValueId}, {kBandId}}))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
