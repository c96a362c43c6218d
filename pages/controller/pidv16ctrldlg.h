// Control page "控制参数" (dialog 358) of the eight-loop regulating recorders
// (model indices 35 and 38): the PID settings of every control loop, one
// record per loop, the loop chosen with "回路1" .. "回路8" shown. Loop n lies
// behind the loop-select register R (77) in registers R+1 .. R+15.
#pragma once

#include "pages/controller/looppage.h"
#include "pages/controller/pidv16ctrlloop.h"
#include "platform/button.h"
#include "platform/combobox.h"

class CPidV16CtrlDlg : public CLoopPage {
public:
    enum { IDD = 358 };
    using Loop = CPidV16CtrlLoop;
    using LoopRec = CPidV16CtrlLoop;

    CPidV16CtrlDlg();
    ~CPidV16CtrlDlg() override;

    // Low and Range are shown in units: the record's tenths / 10, and back x 10 rounded to
    // the nearest tenth.
    void ShowLoop(int n) override;
    void StoreLoop(int n) override;
    void DescribeLoop(CPagePlan& plan, int n) override;

    // Loop-select register of a model: 77 on the eight-loop regulators, 400 on the ultra-thin
    // ones; 0 on any other model.
    static int SelectRegister(int modelIndex);

    Loop m_loop[kMaxLoops];     // stored records of loops 1..8
    int m_nChannelCount = 0;    // input channels offered as sources; given by the sheet

    // The loop shown.
    int m_D = 0;
    int m_I = 0;
    int m_FuncMode = -1;
    int m_T = 0;
    float m_Low = 0.0f;
    int m_OutMode = -1;
    float m_Range = 0.0f;
    float m_P = 0.0f;
    int m_Pgain = -1;
    int m_PVin = -1;
    int m_SF = 0;
    float m_SV = 0.0f;
    int m_SvType = -1;

    CButton m_btnWrite;
    CButton m_btnRead;
    CButton m_btnLoop[kMaxLoops];
    CComboBox m_cbInputChannel;
    CComboBox m_cbSetInput;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void InitLoopControls() override;
    bool CheckLoops(const CPagePlan& plan) override;
};
