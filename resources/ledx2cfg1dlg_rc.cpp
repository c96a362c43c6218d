/*
 * Builds template 157, the first-level menu of a two-loop meter, in one column: alarm values and
 * hysteresis for each loop, then the coefficients and operator of the calculation, then what the
 * PV and SV displays show.
 */
#include "resources/pagetemplates.h"

#include "platform/dlglayout.h"

DlgTemplate Ledx2Cfg1DlgTemplate() {
    // Both display lists take these choices, so an index means the same in each: 0 and 1 are the
    // loops, 2 the calculated value, 3 cycling through them.
    const std::vector<CString> shows = {"第1路", "第2路", "运算值", "循环"};
    DlgTemplate t;
    t.id = 157;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 80;
    l.controlWidth = 80;
    l.Row("LoC", EditBox(1098))
        .Row("第一路第一报警值", EditBox(1092))
        .Row("第一路第二报警值", EditBox(1093))
        .Row("第一路第一报警回差", EditBox(1099))
        .Row("第一路第二报警回差", EditBox(1100))
        .Row("第二路第一报警值", EditBox(1094))
        .Row("第二路第二报警值", EditBox(1097))
        .Row("第二路第一报警回差", EditBox(1101))
        .Row("第二路第二报警回差", EditBox(1102))
        .Row("第一路运算系数K1", EditBox(1104))
        .Row("第二路运算系数K2", EditBox(1105))
        .Row("运算符号", DropList(1107, {"乘法", "除法", "加法"}))
        .Row("PV显示内容", DropList(1108, shows))
        .Row("SV显示内容", DropList(1103, shows))
        .Skip(6)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 60)
        .Fit();
    return t;
}
