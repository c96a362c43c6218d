/*
 * Builds template 335, the system parameters, as one column of labelled rows with the read and
 * write buttons below. Most ids are the same as on template 211, but 1210 selects the calculation
 * unit here and the alarm memory there, and 1209 takes a different list of modes, so code for one
 * page can't be reused blindly for the other.
 */
#include "pages/common/listtable.h"
#include "pages/led/xjlists.h"
#include "platform/dlglayout.h"
#include "resources/pagetemplates.h"

DlgTemplate LedXJ4SysDlgTemplate() {
    DlgTemplate t;
    t.id = 335;
    t.caption = "系统参数";
    DlgLayout l(t);
    l.labelWidth = 80;
    l.controlWidth = 100;
    l.Row("Loc", EditBox(1211))
        .Row("设备号", EditBox(1208))
        .Row("波特率", DropList(1207, kLedBaudList.Items()))
        .Row("报警打印", DropList(1206, kYesNoList.Items()))
        .Row("定时打印", EditBox(1205))
        .Row("统一报警选择", DropList(1209, kXj4AlarmModeList.Items()))
        .Row("冷端补偿迁移零点", EditBox(1109))
        .Row("冷端补偿迁移比例", EditBox(1110))
        .Row("运算单元", DropList(1210, kXj4ComputeList.Items()))
        .Row("运算结果小数点", DropList(1568, kDecimalPointList.Items()))
        .Skip(6)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
