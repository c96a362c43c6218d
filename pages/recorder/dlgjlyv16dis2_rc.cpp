/*
 * Lays out the second display page: five group frames with the read and write buttons below.
 */
#include "pages/recorder/dlgjlyv16dis2.h"

#include "pages/recorder/dlgjlyv16dis.h"

DlgTemplate CDlgJlyV16Dis2::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "显示组态2";
    t.cx = 379;
    t.cy = 395;
    // The buttons follow the returned y, so they move with the frames' height.
    const int y = CDlgJlyV16Dis::AddGroupFrames(t, f, 7) + 2;
    t.controls.push_back(PushButton(1087, "读取").At(t.cx / 2 - 70, y, 50, 14));
    t.controls.push_back(PushButton(CDlgJlyV16Dis::kWriteId, "写入").At(t.cx / 2 + 20, y, 50, 14));
    return t;
}
