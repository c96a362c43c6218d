// Base of the per-loop PID control pages: the PID settings of the loop
// shown (input channel, control type, action, output type and period, output
// limits, suppression, set-value input and set value, P, I, D) bound to their
// controls, the channel and set-input lists the counts give, and the output
// limits shown in units while the records keep tenths. A page adds its
// records, its registers and the fields of its own.
#pragma once

#include "pages/controller/looppage.h"
#include "pages/controller/pidv16ctrlloop.h"
#include "platform/button.h"
#include "platform/combobox.h"
#include "platform/dlgtemplate.h"

class CPidLoopPage : public CLoopPage {
public:
    // The dialog: `loops` loop buttons down the left, the PID rows of the loop shown (with the
    // control kind and the second output when `secondOutput`), the read and write buttons.
    static DlgTemplate Template(UINT id, int loops, bool secondOutput);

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
    CComboBox m_cbInputChannel;
    CComboBox m_cbSetInput;

protected:
    explicit CPidLoopPage(UINT idTemplate);

    // The stored record of loop n (0 .. RecordsHeld() - 1).
    virtual const CPidV16CtrlLoop& PidRecord(int n) const = 0;
    // Low and Range are shown in units: the record's tenths / 10, and back x 10 rounded to
    // the nearest tenth.
    void ShowPid(const CPidV16CtrlLoop& r);
    void StorePid(CPidV16CtrlLoop& r) const;

    // A list of the loop shown: an entry index, or a code read that the list does not hold,
    // which stays while the operator chooses nothing.
    void ExchangeList(CDataExchange* pDX, int ctrl, int& member);

    void DoDataExchange(CDataExchange* pDX) override;
    // "输入通道": "通道1" ..; "设定输入": "固定值", "设定曲线", the channels, then "回路1" ...
    void InitLoopControls() override;
    // The limits of every loop in use fit their registers (unsigned tenths), then every field.
    bool CheckLoops(const CPagePlan& plan) override;
};
