/*
 * Builds template 406, an alarm page whose grid, fitted size and buttons are left to BqOutputRows.
 */
#include "pages/controller/bqlists.h"
#include "resources/bqrows.h"
#include "resources/pagetemplates.h"

DlgTemplate BQ30AlmCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 406;
    t.caption = "报警参数";
    BqOutputRows(t, {"输入通道", "报警类型", "报警值", "报警回差"}, BqNumberedItems("通道", 16),
                 kBq30AlarmTypeList.Items());
    return t;
}
