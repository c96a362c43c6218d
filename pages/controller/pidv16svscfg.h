// Set-point curve page "设定曲线" (dialog 362) of the eight-loop regulating
// recorders (model indices 35 and 38): register 77 selects the loop, the curve
// head is 93 .. 96, register 97 selects the segment and 98 .. 100 hold its set
// value and time.
#pragma once

#include "pages/controller/loopcurvepage.h"

class CPidV16SVsCfg : public CLoopCurvePage {
public:
    enum { IDD = 362 };
    using Curve = CLoopCurve;
    using LoopRec = CLoopCurve;

    CPidV16SVsCfg();
    ~CPidV16SVsCfg() override;

    // The dialog template: the shared layout with eight loops.
    static DlgTemplate Template(const CPageFields& f);

    Curve m_loop[kMaxLoops];    // stored curves of loops 1..8

protected:
    CLoopCurve& StoredCurve(int n) override { return m_loop[n]; }
    void InitLoopControls() override;
};
