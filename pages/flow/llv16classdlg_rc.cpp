/*
 * Builds the report page's template from the shared shift rows.
 */
#include "pages/flow/llv16classdlg.h"

#include "pages/common/pagefields.h"
#include "resources/llv16flowrows.h"

DlgTemplate CLLV16ClassDlg::Template(const CPageFields& f) {
    DlgTemplate t;
    t.caption = "报表组态";
    // The ids go in as start hour, start minute, end hour, end minute.
    AddShiftRows(t, f, kCountId, kShifts, [](int k) {
        return std::array<int, 4>{kStartHourIds[k], kStartMinuteIds[k], kEndHourIds[k], kEndMinuteIds[k]};
    });
    AddReadWriteButtons(t);
    return t;
}
