/*
 * Builds template 409 as a column of plain rows followed by the shared link rows.
 */
#include "pages/controller/bqlists.h"
#include "resources/bqrows.h"
#include "resources/pagetemplates.h"

DlgTemplate BQ30SysCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 409;
    t.caption = "系统组态";
    DlgLayout l(t);
    l.Row("冷补零点", EditBox(1300))
        .Row("采样周期", DropList(1313, kBqSamplePeriodList.Items()))
        .Row("记录间隔", DropList(1312, kBqRecordIntervalList.Items()));
    // BqLinkRows returns the layout it was given, so Fit covers the rows above and the link rows
    // together.
    BqLinkRows(l).Fit();
    LedReadWriteButtons(t);
    return t;
}
