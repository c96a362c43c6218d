// Base of the per-loop set-point curve pages: every control loop follows a
// curve of 36 segments (a set value and a time each) under a head of power-on
// mode, start segment, loop segment and time unit. Register S selects the
// loop; the head starts at C; behind it a segment-select register and the
// selected segment's set value and time. Reading: the loop, the head, then
// per segment its select and its three registers. Writing: the loop, the
// head, then per segment one request of the segment number and its values.
#pragma once

#include "pages/common/listtable.h"
#include "pages/controller/looppage.h"
#include "platform/button.h"
#include "platform/dlgtemplate.h"

// One loop's curve; lists hold the entry index (-1 nothing chosen).
struct CLoopCurve {
    static constexpr int kSegments = 36;

    int Post = -1;               // power-on mode
    int Start = 1;               // start segment
    int Loop = 0;                // loop segment
    int Unit = -1;               // time unit
    float SV[kSegments] = {};    // set value of segments 1..36
    int T[kSegments] = {};       // time of segments 1..36

    // The field a configuration-file key names: "Post", "Start", "Loop", "Unit", "SV01" ..
    // "SV36" and "T01" .. "T36"; empty for any other key.
    CRegMemberRef FindMember(const char* key);
};

class CLoopCurvePage : public CLoopPage {
public:
    void DescribeLoop(CPagePlan& plan, int n) override;

    // The dialog: `loops` loop buttons down the left, the head (with "分段回差" when
    // `hysteresis`), the 36 segments in three columns, the read and write buttons.
    static DlgTemplate Template(const CPageFields& f, int loops, bool hysteresis);

    // Controls of the head of the curve shown.
    enum { kPowerOnId = 1082, kTimeUnitId = 1080, kStartSegmentId = 1102, kLoopSegmentId = 1101, kHysteresisId = 1103 };

    int m_nCurveReg = 0;        // first register of the curve head, set when the page starts
    CButton m_btnWrite;
    CButton m_btnRead;
    CButton m_btnLoop[kMaxLoops];  // the first m_nRecords are bound

    // The entries of the head's lists.
    static const CListTable kPowerOnModes;  // "曲线停止" ..
    static const CListTable kTimeUnits;     // "秒", "分", "时"

protected:
    // headRegs: registers of the head from C, before the segment-select register.
    CLoopCurvePage(UINT idTemplate, int headRegs);

    // Curve n's record.
    virtual CLoopCurve& StoredCurve(int n) = 0;
    // Head values of curve c (loop n) behind the time unit, from C + 4: none here.
    virtual void DescribeHeadTail(CRegBlock& /*head*/, CLoopCurve& /*c*/, int /*n*/) {}

    void DoDataExchange(CDataExchange* pDX) override;

private:
    int m_nHeadRegs;
};
