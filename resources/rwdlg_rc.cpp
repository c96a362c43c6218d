/*
 * Lays out a parameter page with one group per input channel on the left, and the alarm values
 * with three stacked buttons on the right. The channel groups come from a small id table and share
 * one list of signal types.
 */
#include "platform/dlglayout.h"
#include "resources/coretemplates.h"

DlgTemplate RwdlgTemplate() {
    // Static, so the entries are built once, on the first call, and all three signal lists show
    // them in the same order.
    static const std::vector<CString> kTypes = {
        "0-5V", "1-5V", "0-10mA", "0-20mA", "4-20mA", "B", "E", "J", "K", "S", "T", "WRe", "Pt100",
        "Pt100.1", "Cu50", "Cu100", "Ba1", "Ba2", "F2", "4-20mA开方", "0-10mA开方", "1-5V开方", "0-5V开方",
        "0-350欧姆", "-5-5V", "-0.1-0.1V"};
    struct Channel {
        const char* title;
        int type, low, high;
    };
    // The ids follow no fixed step from channel to channel (1079, 1083, 1084 for the type), so
    // they are listed instead of calculated.
    static const Channel kChannels[] = {
        {"第一通道", 1079, 1081, 1082}, {"第二通道", 1083, 1085, 1086}, {"第三通道", 1084, 1088, 1090}};
    DlgTemplate t;
    t.id = 137;
    t.caption = "参数设置";
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 80;
    for (const Channel& c : kChannels) {
        l.BeginGroup(c.title)
            .Row("信号类型", DropList(c.type, kTypes))
            .Row("量程下限", EditBox(c.low))
            .Row("量程上限", EditBox(c.high))
            .EndGroup();
    }
    // The buttons are added as rows after the group is closed, which stacks them under it instead
    // of side by side.
    l.NextColumn()
        .BeginGroup("报警通道")
        .Row("第1报警值", EditBox(1092))
        .Row("第2", EditBox(1093))
        .Row("第3报警值", EditBox(1094))
        .EndGroup()
        .Row(PushButton(1087, "读取").At(0, 0, 50, 14))
        .Row(PushButton(1022, "写入").At(0, 0, 50, 14))
        .Row(PushButton(1089, "初始化").At(0, 0, 50, 14))
        .Fit();
    return t;
}
