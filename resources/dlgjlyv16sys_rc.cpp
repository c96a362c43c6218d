/*
 * Builds dialog template 302, the recorder's system settings, as two columns of grouped rows.
 * DlgLayout fills the template while the chained calls run, and the two buttons are placed by hand
 * afterwards, from the size that t holds once Fit has been called.
 */
#include "resources/pagetemplates.h"

#include "pages/recorder/dlgjlyv16sys.h"
#include "platform/dlglayout.h"

namespace {

using Page = CDlgJlyV16Sys;

// Gives "0" up to count - 1 without leading zeros, so an entry's index equals its value:
// Numbers(24) ends with "23" at index 23. A count of 0 gives an empty list.
std::vector<CString> Numbers(int count) {
    std::vector<CString> items;
    for (int i = 0; i < count; ++i) items.push_back(CString::Formatted("%d", i));
    return items;
}

}  // namespace

DlgTemplate DlgJlyV16SysTemplate() {
    DlgTemplate t;
    t.id = 302;
    t.caption = "系统组态";
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 80;
    l.BeginGroup("显示与打印")
        .Row("语言选择", DropList(Page::kLanguageId, {"简体中文", "English"}))
        .Row("设备名称", EditBox(Page::kMachineNameId))
        .Row("打印间隔", EditBox(Page::kTypeIntId))
        .Line({Label("开始时间").At(0, 0, l.labelWidth, 8),
               DropList(Page::kTypeStartHourId, Numbers(24)).At(0, 0, 30, 120), Label("时").At(0, 0, 8, 8),
               DropList(Page::kTypeStartMinuteId, Numbers(60)).At(0, 0, 30, 120), Label("分").At(0, 0, 8, 8)},
              2)
        .Row("报警打印", DropList(Page::kAlmTypeId, {"无", "有"}))
        .EndGroup();
    l.BeginGroup("输入")
        .Row("冷端调整", EditBox(Page::kColdAdjId))
        .Row("断偶处理", DropList(Page::kBurnModeId, {"量程上限", "量程下限", "保持前值", "-.--"}))
        .EndGroup();
    l.NextColumn(10);
    // The baud entries are set by the page for the model shown.
    l.BeginGroup("串行通讯")
        .Row("设备地址", EditBox(Page::kAddrId))
        .Row("波特率", DropList(Page::kBaudId, {"1200", "2400", "4800", "9600", "19200", "38400", "57600"}))
        .EndGroup();
    l.BeginGroup("以太网")
        .Row("IP地址", IpAddress(Page::kIPId).At(0, 0, 80, 12))
        .Row("端口", EditBox(Page::kIPPortId))
        .EndGroup();
    l.Fit();
    // Must follow Fit: y is the bottom of the laid-out rows and becomes the top of the button row.
    // The height then grows by the 14 of a button and a margin of 7.
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
