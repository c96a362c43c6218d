/*
 * Stacks the cold-junction zero, sampling period and record interval in one column, then the
 * shared link rows and the read and write buttons.
 */
#include "pages/controller/bq30syscfgdlg.h"

#include "pages/common/pagefields.h"
#include "resources/bqrows.h"

DlgTemplate BQ30SysCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "系统组态";
    DlgLayout l(t);
    l.Row(f.Field(kColdZeroEdit)).Row(f.Field(kSamplePeriodId)).Row(f.Field(kRecordIntervalId));
    BqLinkRows(l, f).Fit();
    LedReadWriteButtons(t);
    return t;
}
