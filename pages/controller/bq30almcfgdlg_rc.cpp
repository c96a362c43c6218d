#include "pages/controller/bq30almcfgdlg.h"

#include "resources/bqrows.h"

DlgTemplate BQ30AlmCfgDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "报警参数";
    BqOutputRows(t, {"输入通道", "报警类型", "报警值", "报警回差"}, f);
    return t;
}
