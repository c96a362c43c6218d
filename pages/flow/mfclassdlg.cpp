/*
 * Exchanges the number of shifts and the start and end times of three shifts, and describes the
 * same members for the configuration file. Register addresses are relative to a base chosen by
 * model. The count goes first, then each shift is selected and its window of four registers is
 * transferred.
 */
#include "pages/flow/mfclassdlg.h"

#include "pages/common/itemlabel.h"
#include "cfgfile/kvlayout.h"
#include "core/types/typerow.h"
#include "pages/common/regfield.h"
#include "pages/flow/flowlists.h"

int CMfClassDlg::BaseRegister(const TypeRow& type) { return type.page.flowMap == FlowMeterMap::Simple ? 400 : 202; }

const int CMfClassDlg::kStartHourCtrl[kShifts] = {1547, 1551, 1555};
const int CMfClassDlg::kStartMinuteCtrl[kShifts] = {1548, 1552, 1556};
const int CMfClassDlg::kEndHourCtrl[kShifts] = {1549, 1553, 1557};
const int CMfClassDlg::kEndMinuteCtrl[kShifts] = {1550, 1554, 1558};

const CListTable CMfClassDlg::kShiftCounts({"1班", "2班", "3班"}, {1, 2, 3});
// The last argument is the index for a minute not listed: 15 shows as index 1, "30".
const CListTable CMfClassDlg::kMinutes({"0", "30"}, {0, 30}, 1);

CMfClassDlg::CMfClassDlg() : CFlowPage(IDD) { UseTemplate(&Template); }

CMfClassDlg::~CMfClassDlg() = default;

void CMfClassDlg::DescribeExchange(CPagePlan& plan) {
    const int B = BaseRegister(Type());
    plan.Block(B, 1).List(B, m_classnum, "classnum", "班次总数", kCountCtrl, &kShiftCounts);
    // Has to stay between the count and the loop, so that a failed shift still leaves the values
    // already read on show.
    ShowFromHere(plan);
    plan.Loop(kShifts, [&](CPagePlan& shift, int s) {
        // With B 202, register 203 selects the shift and 204 to 207 then carry that shift's times.
        CRegBlock& w = shift.SelectWindow(B + 1, 4, s);
        const int n = s + 1;
        w.List(B + 2, m_starthour[s], "starthour", ItemLabel("%d班", n, "起始时间(时)"), kStartHourCtrl[s],
               &kFlowHourList);
        w.List(B + 3, m_startminute[s], "startminute", ItemLabel("%d班", n, "起始时间(分)"), kStartMinuteCtrl[s],
               &kMinutes);
        w.List(B + 4, m_endhour[s], "endhour", ItemLabel("%d班", n, "结束时间(时)"), kEndHourCtrl[s], &kFlowHourList);
        w.List(B + 5, m_endminute[s], "endminute", ItemLabel("%d班", n, "结束时间(分)"), kEndMinuteCtrl[s], &kMinutes);
    });
}

// Each time key is passed with its shift index, giving four keys for one shift before the next.
void CMfClassDlg::DescribeClassSection(CKvLayout& lay) {
    // The count as shown: the list index + 1.
    lay.Section("[Class Config]").Fields(*this).Key("classnum").Shown(1);
    for (int s = 0; s < kShifts; ++s)
        for (const char* key : {"starthour", "startminute", "endhour", "endminute"}) lay.Key(key, s);
}
