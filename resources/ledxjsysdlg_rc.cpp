/*
 * Builds template 211, the system parameters, as a single column of ten labelled rows followed by
 * the read and write buttons. The widths are set before the first Row, and Fit comes last because
 * it sizes the template to what has been added. The control column is 120 units wide, against 100
 * on template 335.
 */
#include "pages/common/listtable.h"
#include "pages/led/xjlists.h"
#include "platform/dlglayout.h"
#include "resources/pagetemplates.h"

DlgTemplate LedXjSysDlgTemplate() {
    DlgTemplate t;
    t.id = 211;
    t.caption = "系统参数";
    DlgLayout l(t);
    l.labelWidth = 80;
    l.controlWidth = 120;
    l.Row("Loc", EditBox(1211))
        .Row("设备号", EditBox(1208))
        .Row("波特率", DropList(1207, kLedBaudList.Items()))
        .Row("报警打印", DropList(1206, kYesNoList.Items()))
        .Row("定时打印", EditBox(1205))
        .Row("通道显示时间", EditBox(1108))
        .Row("报警类型选择", DropList(1209, kXjAlarmModeList.Items()))
        .Row("报警记忆功能", DropList(1210, kXjAlarmMemoryList.Items()))
        .Row("冷端补偿迁移零点", EditBox(1109))
        .Row("冷端补偿迁移比例", EditBox(1110))
        .Skip(6)
        .Line({PushButton(1087, "读取").At(0, 0, 50, 14), PushButton(1022, "写入").At(0, 0, 50, 14)}, 40)
        .Fit();
    return t;
}
