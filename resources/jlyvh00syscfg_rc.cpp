/*
 * Builds dialog template 388, the system settings, with two groups in each of two columns. Control
 * ids are written as numbers here, so they must agree with the ids used by the code that handles
 * the dialog. DlgLayout places the groups in the order of the calls, and the buttons come after
 * Fit.
 */
#include "resources/pagetemplates.h"

#include "platform/dlglayout.h"

namespace {

// Counts from 0 without leading zeros, so the selected index can be read as the hour or minute
// itself: index 7 is "7".
std::vector<CString> Numbers(int count) {
    std::vector<CString> items;
    for (int i = 0; i < count; ++i) items.push_back(CString::Formatted("%d", i));
    return items;
}

}  // namespace

DlgTemplate JlyVH00SysCfgTemplate() {
    DlgTemplate t;
    t.id = 388;
    t.caption = "系统组态";
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 80;
    // The hour list is 1313 with 24 entries and the minute list 1314 with 60. Both share one line
    // with their unit labels.
    l.BeginGroup("显示与打印")
        .Row("语言选择", DropList(1502, {"简体中文", "English"}))
        .Row("设备名称", EditBox(1301))
        .Row("打印间隔", EditBox(1305))
        .Line({Label("开始时间").At(0, 0, l.labelWidth, 8), DropList(1313, Numbers(24)).At(0, 0, 30, 120),
               Label("时").At(0, 0, 8, 8), DropList(1314, Numbers(60)).At(0, 0, 30, 120), Label("分").At(0, 0, 8, 8)},
              2)
        .Row("报警打印", DropList(1306, {"无", "有"}))
        .EndGroup();
    l.BeginGroup("输入")
        .Row("冷端调整", EditBox(1300))
        .Row("断偶处理", DropList(1503, {"量程上限", "量程下限", "保持前值", "-.--"}))
        .EndGroup();
    l.NextColumn(10);
    // The page sets the baud entries for the model it shows.
    l.BeginGroup("串行通讯")
        .Row("设备地址", EditBox(1302))
        .Row("波特率", DropList(1303, {"2400", "4800", "9600", "19200"}))
        .Row("校验位", DropList(1307, {"无校验", "奇校验", "偶校验"}))
        .Row("字节交换", DropList(1308, {"1-2 3-4", "2-1 4-3", "3-4 1-2", "4-3 2-1"}))
        .EndGroup();
    l.BeginGroup("以太网")
        .Row("IP地址", IpAddress(1504).At(0, 0, 80, 12))
        .Row("子网掩码", IpAddress(1505).At(0, 0, 80, 12))
        .Row("默认网关", IpAddress(1506).At(0, 0, 80, 12))
        .Row("端口", EditBox(1304))
        .EndGroup();
    l.Fit();
    // The old height becomes the top of the buttons, and 14 + 7 is then added so that they and a
    // margin fit inside the dialog.
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
