/*
 * Builds template 356, the shift report set-up. AddShiftRows lays out the shift count and the time
 * lists and sets the size, so it runs before AddReadWriteButtons; the function passed in picks
 * shift k's four list ids.
 */
#include "resources/pagetemplates.h"

#include "pages/flow/llv16classdlg.h"
#include "resources/llv16flowrows.h"

DlgTemplate LLV16ClassDlgTemplate() {
    using Page = CLLV16ClassDlg;
    DlgTemplate t;
    t.id = 356;
    t.caption = "报表组态";
    AddShiftRows(t, Page::kCountId, Page::kShiftCounts.Items(), Page::kMinutes.Items(), Page::kShifts, [](int k) {
        return std::array<int, 4>{Page::kStartHourIds[k], Page::kStartMinuteIds[k], Page::kEndHourIds[k],
                                  Page::kEndMinuteIds[k]};
    });
    AddReadWriteButtons(t);
    return t;
}
