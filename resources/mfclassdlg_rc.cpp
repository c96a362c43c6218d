/*
 * Builds the shift page from shared helpers: the shift count and time rows first, then the read
 * and write buttons.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/mfclassdlg.h"
#include "resources/llv16flowrows.h"

DlgTemplate MfClassDlgTemplate() {
    using Page = CMfClassDlg;
    DlgTemplate t;
    t.id = Page::IDD;
    t.caption = "报表参数";
    // The ids of shift k go in the order start hour, start minute, end hour, end minute; another
    // order would swap the lists on screen.
    AddShiftRows(t, Page::kCountCtrl, Page::kShiftCounts.Items(), Page::kMinutes.Items(), Page::kShifts, [](int k) {
        return std::array<int, 4>{Page::kStartHourCtrl[k], Page::kStartMinuteCtrl[k], Page::kEndHourCtrl[k],
                                  Page::kEndMinuteCtrl[k]};
    });
    AddReadWriteButtons(t);
    return t;
}
