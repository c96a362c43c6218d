/*
 * Builds template 163 as a single column that pairs each alarm value with its hysteresis. The
 * value ids jump from 1094 to 1097 for the fourth alarm, so they cannot be counted up. The buttons
 * are a layout line added before Fit(), so the height needs no correction afterwards.
 */
#include "resources/pagetemplates.h"

#include "platform/dlglayout.h"

DlgTemplate LedManCfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 163;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 60;
    l.controlWidth = 80;
    l.Row("LoC", EditBox(1098))
        .Row("第一报警值", EditBox(1092))
        .Row("第一报警回差", EditBox(1099))
        .Row("第二报警值", EditBox(1093))
        .Row("第二报警回差", EditBox(1100))
        .Row("第三报警值", EditBox(1094))
        .Row("第三报警回差", EditBox(1101))
        .Row("第四报警值", EditBox(1097))
        .Row("第四报警回差", EditBox(1102))
        .Row("阀门行程时间", EditBox(1133))
        .Skip(6)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
