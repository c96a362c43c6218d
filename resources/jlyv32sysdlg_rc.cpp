/*
 * Builds dialog template 370, the system settings, with display and printing on the left and input
 * on the right. Entries come from the page class, except the hours and minutes, which Numbers
 * makes.
 */
#include "resources/pagetemplates.h"

#include "pages/recorder/jlyv32sysdlg.h"
#include "platform/dlglayout.h"

namespace {

using Page = CJlyV32SysDlg;

// An entry's index equals its value: Numbers(60) runs from "0" to "59", with no leading zeros.
std::vector<CString> Numbers(int count) {
    std::vector<CString> items;
    for (int i = 0; i < count; ++i) items.push_back(CString::Formatted("%d", i));
    return items;
}

}  // namespace

DlgTemplate JlyV32SysDlgTemplate() {
    DlgTemplate t;
    t.id = 370;
    t.caption = "系统组态";
    DlgLayout l(t);
    l.labelWidth = 50;
    l.controlWidth = 80;
    // The start-time label takes l.labelWidth to line up with the rows around it, so that width
    // must be set before this chain. The height of 120 on the hour and minute lists includes the
    // opened list.
    l.BeginGroup("显示与打印")
        .Row("语言选择", DropList(Page::kLanguageId, Page::kLanguageList.Items()))
        .Row("设备名称", EditBox(Page::kMachineNameId))
        .Row("打印间隔", EditBox(Page::kTypeIntId))
        .Line({Label("开始时间").At(0, 0, l.labelWidth, 8),
               DropList(Page::kTypeStartHourId, Numbers(24)).At(0, 0, 30, 120), Label("时").At(0, 0, 8, 8),
               DropList(Page::kTypeStartMinuteId, Numbers(60)).At(0, 0, 30, 120), Label("分").At(0, 0, 8, 8)},
              2)
        .Row("报警打印", DropList(Page::kAlmTypeId, Page::kOffOnList.Items()))
        .Row("报警邮件", DropList(Page::kAlmEmailId, Page::kOffOnList.Items()))
        .EndGroup();
    l.NextColumn(10);
    l.BeginGroup("输入")
        .Row("冷端调整", EditBox(Page::kColdAdjId))
        .Row("断线处理", DropList(Page::kBurnModeId, Page::kBurnModeList.Items()))
        .EndGroup();
    l.Fit();
    // Taken after Fit, since the buttons stand below the taller column. They leave a gap of 40
    // around the centre.
    const int y = t.cy;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(1022, "写入").At(t.cx / 2 + 20, y, 50, 14));
    t.cy = y + 14 + 7;
    return t;
}
