// Page "报表参数" (dialog 320) of the flow meters: the number of shifts a day
// (register B) and each shift's start and end, behind the shift select B+1
// (window B+2..B+5: start hour, start minute, end hour, end minute), all
// three shifts whatever the count. B is 400 on the NW60, 202 elsewhere. A
// minute is on the hour (0) or half past (30); another minute read shows as
// half past and goes back as read while it stays so. A failure after the
// count shows what arrived.
#pragma once

#include "pages/common/listtable.h"
#include "pages/flow/flowpage.h"

class CKvLayout;

class CMfClassDlg : public CFlowPage {
public:
    enum { IDD = 320 };
    static constexpr int kShifts = 3;
    static constexpr int kCountCtrl = 1546;
    static const int kStartHourCtrl[kShifts];
    static const int kStartMinuteCtrl[kShifts];
    static const int kEndHourCtrl[kShifts];
    static const int kEndMinuteCtrl[kShifts];

    CMfClassDlg();
    ~CMfClassDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);
    // The configuration file's section "[Class Config]", the count as the number of shifts.
    void DescribeClassSection(CKvLayout& lay);

    // Register B of a type.
    static int BaseRegister(const TypeRow& type);

    static const CListTable kShiftCounts;  // "1班" .. "3班", codes 1..3
    static const CListTable kMinutes;      // "0", "30", codes 0 and 30; any other minute reads as 1

    // The configuration file carries them in "[Class Config]", the count as m_classnum + 1.
    int m_classnum = 0;  // list index: shift count - 1
    int m_starthour[kShifts] = {};
    int m_startminute[kShifts] = {};  // 0: on the hour, 1: half past (any other minute read)
    int m_endhour[kShifts] = {};
    int m_endminute[kShifts] = {};
};
