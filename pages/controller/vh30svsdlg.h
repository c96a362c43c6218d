// Set-value curve page "设定曲线" (dialog 423) of the ultra-thin regulators
// (model indices 46, 49 and 52), one or two loops: register 400 selects the
// loop, the curve head 440 .. 445 adds the segment hysteresis to the head of
// the regulating recorders' curves, register 446 selects the segment and
// 447 .. 449 hold its set value and time.
#pragma once

#include "pages/controller/loopcurvepage.h"

class VH30SVsDlg : public CLoopCurvePage {
public:
    enum { IDD = 423 };
    enum { kLoops = 2 };

    struct Curve : CLoopCurve {
        float SegDBand = 0.5f;  // segment hysteresis; not in the configuration file
    };
    using LoopRec = Curve;

    VH30SVsDlg();
    ~VH30SVsDlg() override;
    // The dialog template: the shared layout with two loops and the segment hysteresis.
    static DlgTemplate Template(const CPageFields& f);


    Curve m_loop[kLoops];       // stored curves of loops 1 and 2

protected:
    CLoopCurve& StoredCurve(int n) override { return m_loop[n]; }
    void DescribeHeadTail(CRegBlock& head, CLoopCurve& c, int n) override;
    void InitLoopControls() override;
};
