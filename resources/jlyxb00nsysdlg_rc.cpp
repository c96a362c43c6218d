/*
 * Builds template 425, with the display, input and communication groups in the left column and the
 * printing group in the right one. Control ids come from the page class. The print start time is
 * put together by hand as three number lists with unit labels, and the read and write buttons are
 * added once the layout has been fitted.
 */
#include "resources/pagetemplates.h"

#include "pages/recorder/jlyxb00nsysdlg.h"
#include "platform/dlglayout.h"

namespace {

using Page = CJlyXB00NSysDlg;

// Gives the entries "0" to count - 1 without leading zeros, so an entry's index equals its value:
// Numbers(24) ends with "23" at index 23. A count of zero gives an empty list.
std::vector<CString> Numbers(int count) {
    std::vector<CString> items;
    for (int i = 0; i < count; ++i) items.push_back(CString::Formatted("%d", i));
    return items;
}

}  // namespace

DlgTemplate JlyXB00NSysDlgTemplate() {
    DlgTemplate t;
    t.id = 425;
    t.caption = "系统组态";
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 90;
    l.BeginGroup("显示")
        .Row("语言选择", DropList(Page::kLanguageId, {"简体中文", "English"}))
        .Row("设备名称", EditBox(Page::kMachineNameId))
        .EndGroup();
    l.BeginGroup("输入")
        .Row("冷端调整", EditBox(Page::kColdAdjId))
        .Row("断线处理", DropList(Page::kBurnModeId, {"量程上限", "量程下限", "保持前值", "-.--"}))
        .EndGroup();
    l.BeginGroup("通讯")
        .Row("设备地址", EditBox(Page::kAddressId))
        .Row("字节顺序", DropList(Page::kByteOrderId, {"1-2 3-4", "2-1 4-3", "3-4 1-2", "4-3 2-1"}))
        .EndGroup();
    l.NextColumn(10);
    // The start time has its label on a row of its own, because its three lists and three unit
    // labels take 114 units before gaps, more than the 90 of a normal control.
    l.BeginGroup("打印")
        .Row("报警打印", DropList(Page::kAlmTypeId, {"关闭", "开启"}))
        .Row("打印间隔", EditBox(Page::kTypeIntId))
        .Row(Label("开始时间").At(0, 0, l.labelWidth, 8))
        .Line({DropList(Page::kTypeStartHourId, Numbers(24)).At(0, 0, 30, 120), Label("时").At(0, 0, 8, 8),
               DropList(Page::kTypeStartMinId, Numbers(60)).At(0, 0, 30, 120), Label("分").At(0, 0, 8, 8),
               DropList(Page::kTypeStartSecId, Numbers(60)).At(0, 0, 30, 120), Label("秒").At(0, 0, 8, 8)},
              2)
        .EndGroup();
    l.Fit();
    // The final height is needed here, so this has to follow Fit().
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    // Grows the dialog by the button height of 14 and a bottom margin of 7.
    t.cy = y + 14 + 7;
    return t;
}
