/*
 * Builds the shift page from shared row and button helpers; the callback returns a shift's four
 * controls in register-window order.
 */
#include "pages/flow/mfclassdlg.h"

#include "pages/common/pagefields.h"
#include "resources/llv16flowrows.h"

DlgTemplate CMfClassDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "报表参数";
    AddShiftRows(t, f, kCountCtrl, kShifts, [](int k) {
        return std::array<int, 4>{kStartHourCtrl[k], kStartMinuteCtrl[k], kEndHourCtrl[k], kEndMinuteCtrl[k]};
    });
    AddReadWriteButtons(t);
    return t;
}
