// Control page "控制参数" (dialog 358) of the eight-loop regulating recorders
// (model indices 35 and 38): the PID settings of every control loop, one
// record per loop, the loop chosen with "回路1" .. "回路8" shown. Loop n lies
// behind the loop-select register R (77) in registers R+1 .. R+15.
#pragma once

#include "pages/controller/pidlooppage.h"

class CPidV16CtrlDlg : public CPidLoopPage {
public:
    enum { IDD = 358 };
    using Loop = CPidV16CtrlLoop;
    using LoopRec = CPidV16CtrlLoop;

    CPidV16CtrlDlg();
    ~CPidV16CtrlDlg() override;

    void DescribeLoop(CPagePlan& plan, int n) override;
    // The dialog template: the shared layout with eight loops.
    static DlgTemplate Template(const CPageFields& f);

    // Loop-select register of a type: 77 on the V16 map's regulators, 400 on the wide map's;
    // 0 on a type without these loops.
    static int SelectRegister(const TypeRow& type);

    Loop m_loop[kMaxLoops];     // stored records of loops 1..8
    CButton m_btnLoop[kMaxLoops];

protected:
    const CPidV16CtrlLoop& PidRecord(int n) const override { return m_loop[n]; }
    void DoDataExchange(CDataExchange* pDX) override;
    void InitLoopControls() override;
};
