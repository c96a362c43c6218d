#include "resources/pagetemplates.h"

#include "platform/dlglayout.h"

DlgTemplate LedPPidCfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 175;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 64;
    l.controlWidth = 70;
    l.Row("LoC", EditBox(1098))
        .Row("第一报警值", EditBox(1092))
        .Row("第二报警值", EditBox(1093))
        .Row("第三报警值", EditBox(1094))
        .Row("第四报警值", EditBox(1097))
        .Row("第一报警回差", EditBox(1099))
        .Row("第二报警回差", EditBox(1100))
        .Row("第三报警回差", EditBox(1101))
        .Row("第四报警回差", EditBox(1102))
        .Row("控制环断线报警", EditBox(1103))
        .NextColumn(14);
    l.labelWidth = 76;
    l.Row("控制模型", DropList(1135, {"单区PID", "双区PID"}))
        .Row("下偏差比例带 P", EditBox(1104))
        .Row("下偏差积分时间 I", EditBox(1105))
        .Row("下偏差微分时间 D", EditBox(1106))
        .Row("上偏差比例带 P", EditBox(1111))
        .Row("上偏差积分时间 I", EditBox(1112))
        .Row("上偏差微分时间 D", EditBox(1113))
        .Row("PID运算周期", EditBox(1107))
        .Row("输出周期", EditBox(1134))
        .Row("自整定", DropList(1108, {"停止", "进行"}))
        .Row("逻辑回差值", EditBox(1109))
        .Fit();
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
