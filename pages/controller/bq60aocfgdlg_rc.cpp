/*
 * Lays out the four outputs as one grid; the 2 given with the range limits matches the id step
 * between outputs.
 */
#include "pages/controller/bq60aocfgdlg.h"

#include "pages/common/pagefields.h"
#include "resources/bqrows.h"

DlgTemplate BQ60AoCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "模拟输出";
    DlgLayout(t)
        .Grid(BqItemGrid(f, 4, {{kSourceId}, {kTypeId}, {kLowId, 2}, {kRangeId, 2}}))
        .Fit();
    LedReadWriteButtons(t);
    return t;
}
