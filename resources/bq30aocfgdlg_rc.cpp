#include "pages/controller/bqlists.h"
#include "resources/bqrows.h"
#include "resources/pagetemplates.h"

DlgTemplate BQ30AoCfgDlgTemplate() {
    DlgTemplate t;
    t.id = 405;
    t.caption = "模拟输出";
    // The sources as the regulator has them; the page fills the lists by type when it opens.
    BqOutputRows(t, {"输入通道", "输出类型", "输出下限", "输出上限"}, BqRegulatorSources(), kBqOutputTypeList.Items());
    return t;
}
