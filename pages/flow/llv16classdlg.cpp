/*
 * Exchanges the number of shifts and the start and end times of five shifts, which lie behind a
 * select register. OnRead and OnWrite first derive the base register from the recorder type,
 * because DescribeExchange computes its addresses from it. The shift count comes first; once a
 * read has passed it, a later failure no longer keeps the controls from being refreshed.
 */
#include "pages/flow/llv16classdlg.h"

#include "pages/common/itemlabel.h"
#include "pages/flow/flowlists.h"
#include "pages/flow/llv16flowpage.h"

const int CLLV16ClassDlg::kStartHourIds[kShifts] = {1638, 1640, 1641, 1650, 1654};
const int CLLV16ClassDlg::kStartMinuteIds[kShifts] = {1639, 1642, 1643, 1651, 1655};
const int CLLV16ClassDlg::kEndHourIds[kShifts] = {1644, 1645, 1646, 1652, 1656};
const int CLLV16ClassDlg::kEndMinuteIds[kShifts] = {1647, 1648, 1649, 1653, 1657};

// Codes differ from indexes: "3班" is index 2 and travels as 3.
const CListTable CLLV16ClassDlg::kShiftCounts({"1班", "2班", "3班", "4班", "5班"}, {1, 2, 3, 4, 5});
const CListTable CLLV16ClassDlg::kMinutes({"0", "30"}, {0, 30}, 1);

CLLV16ClassDlg::CLLV16ClassDlg() : CRegPage(IDD) {
    m_nModelReg = 0;
    m_nModelMode = 1;
    // The arrays have no initialisers of their own, so they get their "nothing selected" value
    // here.
    for (int k = 0; k < kShifts; ++k) m_StartHour[k] = m_StartMinute[k] = m_EndHour[k] = m_EndMinute[k] = -1;
    UseTemplate(&Template);
}

CLLV16ClassDlg::~CLLV16ClassDlg() = default;

int CLLV16ClassDlg::BaseRegister(const TypeRow& type) { return CLLV16FlowPage::RegisterOf(type, 176, 720); }

void CLLV16ClassDlg::SetRegisters() { m_nBaseReg = BaseRegister(Type()); }

void CLLV16ClassDlg::DescribeExchange(CPagePlan& plan) {
    const int B = m_nBaseReg;
    plan.Block(B, 1).List(B, m_ClassSum, "ClassSum", "班次总数", kCountId, &kShiftCounts);
    // Past the shift count a failed read still shows what arrived.
    if (plan.IsRead()) plan.Call([this](CPageLink&) { return m_bShowAfterFailedRead = true; });
    plan.Loop(kShifts, [&](CPagePlan& shift, int k) {
        // With B = 176, register 177 selects the shift, and 178 and 179 hold its start and end.
        CRegBlock& w = shift.SelectWindow(B + 1, 2, k);
        auto time = [&](int reg, int& hour, int& minute, int hourId, int minuteId, const char* hourLabel,
                        const char* minuteLabel, const char* hourKey, const char* minuteKey) {
            // The hour has weight 256 and the minute weight 1: 8:30 is 8 * 256 + 30 = 2078, held
            // as hour index 8 and minute index 1.
            w.Packed(reg, RegEnc::kWord, ItemLabel("%d班", k + 1, hourLabel))
                .Part(hour, 256, 256, hourId, RegBind::kList, hourKey)
                .PartEntries(kFlowHourList)
                .PartLabel(ItemLabel("%d班", k + 1, hourLabel))
                .Part(minute, 1, 256, minuteId, RegBind::kList, minuteKey)
                .PartCodes(&kMinutes)
                .PartLabel(ItemLabel("%d班", k + 1, minuteLabel));
        };
        time(B + 2, m_StartHour[k], m_StartMinute[k], kStartHourIds[k], kStartMinuteIds[k], "起始时间(时)",
             "起始时间(分)", "StartHour", "StartMinute");
        time(B + 3, m_EndHour[k], m_EndMinute[k], kEndHourIds[k], kEndMinuteIds[k], "结束时间(时)", "结束时间(分)",
             "EndHour", "EndMinute");
    });
}

void CLLV16ClassDlg::OnRead() {
    SetRegisters();
    // Cleared for each read, or the flag set by an earlier one would also cover a failure on the
    // shift count.
    m_bShowAfterFailedRead = false;
    CRegPage::OnRead();
}

void CLLV16ClassDlg::OnWrite() {
    SetRegisters();
    CRegPage::OnWrite();
}
