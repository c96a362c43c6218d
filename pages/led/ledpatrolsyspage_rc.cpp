/*
 * Builds the system dialog from the ids a derived page passes, one row per id in the order of the
 * list, with the two buttons on one line below.
 */
#include "pages/led/ledpatrolsyspage.h"

#include "pages/common/pagefields.h"
#include "platform/dlglayout.h"

DlgTemplate CLedPatrolSysPage::SysTemplate(const CPageFields& f, int controlWidth, std::initializer_list<int> rows) {
    DlgTemplate t;
    t.caption = "系统参数";
    DlgLayout l(t);
    l.labelWidth = 80;
    l.controlWidth = controlWidth;
    for (int id : rows) l.Row(f.Field(id));
    l.Skip(6)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
