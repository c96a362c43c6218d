/*
 * Builds template 151, the first-level menu, in one column: LedAlarmRows puts its rows in first,
 * the SV display list follows, and the read and write buttons close the column before Fit.
 */
#include "resources/pagetemplates.h"

#include "resources/ledmenurows.h"

DlgTemplate Ledx1Cfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 151;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 60;
    l.controlWidth = 80;
    LedAlarmRows(l)
        .Row("SV显示内容", DropList(1103, {"分度号", "第一报警值", "第二报警值", "第三报警值", "第四报警值", "时间",
                                          "摄氏度", "不显示"}))
        .Skip(6)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
