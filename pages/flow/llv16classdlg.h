// Report page "报表组态" (dialog 356) of the flow recorders: the number of
// shifts a day and the start and end of each of the five shifts, in whole and
// half hours. Register B holds the shift count, B+1 selects a shift, B+2 and
// B+3 hold its start and end (hour in the high byte, minute in the low byte);
// a shift's index travels with its times on writing. All five shifts are read
// and written whatever the count. The buttons stay enabled during exchanges.
#pragma once

#include "pages/common/listtable.h"
#include "pages/common/regpage.h"

class CLLV16ClassDlg : public CRegPage {
public:
    enum { IDD = 356 };
    enum { kShifts = 5, kCountId = 1637 };
    // Controls of shift k.
    static const int kStartHourIds[kShifts];
    static const int kStartMinuteIds[kShifts];
    static const int kEndHourIds[kShifts];
    static const int kEndMinuteIds[kShifts];

    CLLV16ClassDlg();
    ~CLLV16ClassDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The base register comes from the type first. A read that fails on the shift count
    // leaves the controls as they are; a later failure shows what arrived.
    void OnRead() override;
    void OnWrite() override;

    // Register B of a type: 176 on the XP00 and XP00C, 720 on the VB60, VE60 and VH60.
    static int BaseRegister(const TypeRow& type);
    // The dialog template, its lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    static const CListTable kShiftCounts;  // "1班" .. "5班", codes 1..5
    static const CListTable kMinutes;      // "0", "30", codes 0 and 30; any other minute reads as 1

    int m_ClassSum = -1;  // list index: shift count - 1
    int m_StartHour[kShifts];
    int m_StartMinute[kShifts];  // 0: minute 0, 1: minute 30 (any other minute read)
    int m_EndHour[kShifts];
    int m_EndMinute[kShifts];
    int m_nBaseReg = 0;

private:
    void SetRegisters();
};
