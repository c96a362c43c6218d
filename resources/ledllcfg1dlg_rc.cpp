#include "resources/pagetemplates.h"

#include "platform/dlglayout.h"

DlgTemplate LedLLCfg1DlgTemplate() {
    DlgTemplate t;
    t.id = 183;
    t.caption = "一级菜单";
    DlgLayout l(t);
    l.labelWidth = 56;
    l.controlWidth = 76;
    l.Row("LoC", EditBox(1098))
        .Row("第一报警值", EditBox(1092))
        .Row("第二报警值", EditBox(1093))
        .Row("第一报警回差", EditBox(1099))
        .Row("第二报警回差", EditBox(1100))
        .Row("PV显示内容", DropList(1156, {"顺序显示", "当前时间", "瞬时流量", "温度", "压力", "流量", "本次累积",
                                          "总累积"}))
        .Row("流量选择", DropList(1179, {"流量", "热能"}))
        .NextColumn(14)
        .Row("流量系数K1", EditBox(1146))
        .Row("流量系数K2", EditBox(1147))
        .Row("流量系数K3", EditBox(1148))
        .Row("流量系数K4", EditBox(1149))
        .Row("密度系数A1", EditBox(1150))
        .Row("密度系数A2", EditBox(1151))
        .Row("工况密度", EditBox(1152))
        .Row("标况密度", EditBox(1153))
        .Row("工况温度", EditBox(1154))
        .Row("工况压力", EditBox(1155))
        .Fit();
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
