#include "resources/pagetemplates.h"

#include "pages/flow/mfclassdlg.h"
#include "resources/llv16flowrows.h"

DlgTemplate MfClassDlgTemplate() {
    using Page = CMfClassDlg;
    DlgTemplate t;
    t.id = Page::IDD;
    t.caption = "报表参数";
    const std::vector<CString> hours = Page::HourItems();
    const std::vector<CString> minutes = Page::kMinutes.Items();
    t.controls.push_back(Label("班次总数：").At(7, 9, 44, 8));
    t.controls.push_back(DropList(Page::kCountCtrl, Page::kShiftCounts.Items()).At(55, 7, 50, 100));
    // Per row: hour list, "时", minute list, "分", twice.
    constexpr int kRowX = 40;
    constexpr int kList = 36;
    auto x = [](int part) { return kRowX + part * (kList + 14) + (part >= 2 ? 12 : 0); };
    int y = 28;
    t.controls.push_back(Label("起始时间").At(x(0), y, 80, 8));
    t.controls.push_back(Label("结束时间").At(x(2), y, 80, 8));
    y += 12;
    for (int k = 0; k < Page::kShifts; ++k, y += 16) {
        t.controls.push_back(Label(CString::Formatted("%d班：", k + 1)).At(7, y + 2, 30, 8));
        const int ids[4] = {Page::kStartHourCtrl[k], Page::kStartMinuteCtrl[k], Page::kEndHourCtrl[k],
                            Page::kEndMinuteCtrl[k]};
        for (int part = 0; part < 4; ++part) {
            t.controls.push_back(DropList(ids[part], part % 2 == 0 ? hours : minutes).At(x(part), y, kList, 100));
            t.controls.push_back(Label(part % 2 == 0 ? "时" : "分").At(x(part) + kList + 2, y + 2, 10, 8));
        }
    }
    t.cx = x(3) + kList + 20;
    t.cy = y + 6;
    AddReadWriteButtons(t);
    return t;
}
