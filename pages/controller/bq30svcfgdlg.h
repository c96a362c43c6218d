// Page "设定参数" (dialog 408) of the BQ30 regulator: for each of its 16
// loops the set-point source, the fixed set value, power-on mode, time unit,
// start and cycle segments (registers 111 to 117 behind loop select 110) and
// a program of 32 segments, each behind the segment select 118 of the loop
// selected: set value in 119-120, time in 121. One record per loop, the loop
// chosen with "回路1" .. "回路16" shown. A read whose segment request fails
// keeps that loop's remaining segments and goes on with the next loop; any
// other failure ends the exchange. A segment is written with its select in
// one request.
#pragma once

#include "pages/controller/bqlooppage.h"
#include "platform/button.h"

struct BQ30SvLoop {
    static constexpr int kSegments = 32;
    int settype = -1;
    float sv = 0.0f;
    int powermode = -1;
    int startseg = 0;
    int cycleseg = 0;
    int timeunit = -1;
    float segsv[kSegments] = {};
    int segtime[kSegments] = {};
};

class BQ30SvCfgDlg : public CBqLoopPage {
public:
    enum { IDD = 408 };
    static constexpr int kSegments = BQ30SvLoop::kSegments;
    static constexpr int kSegmentSelect = 118;

    BQ30SvCfgDlg();
    ~BQ30SvCfgDlg() override;
    // The dialog template: the loop buttons, the head and the program of the loop shown.
    static DlgTemplate Template(const CPageFields& f);

    // Controls of the head of the loop shown (the segments': BqSegmentValueEdit, BqSegmentTimeEdit).
    enum {
        kSetTypeCombo = 1081, kSetValueEdit = 1099, kPowerModeCombo = 1082, kTimeUnitCombo = 1080,
        kStartSegmentEdit = 1102, kCycleSegmentEdit = 1101,
    };

    void DescribeLoop(CPagePlan& plan, int n) override;

    BQ30SvLoop m_loop[kLoops];
    CButton m_btnWrite;
    CButton m_btnRead;
    CButton m_btnLoop[kLoops];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
