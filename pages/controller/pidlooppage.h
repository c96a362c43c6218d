// Base of the per-loop PID control pages: the PID settings of the loop
// shown (input channel, control type, action, output type and period, output
// limits, suppression, set-value input and set value, P, I, D) bound to their
// controls, the channel and set-input lists the counts give, and the output
// limits shown in units while the records keep tenths. A page adds its
// records, its registers and the fields of its own; its description gives
// the PID fields of the loop shown their controls (kInputChannelId ..).
#pragma once

#include "pages/common/listtable.h"
#include "pages/controller/looppage.h"
#include "pages/controller/pidv16ctrlloop.h"
#include "platform/button.h"
#include "platform/combobox.h"
#include "platform/dlgtemplate.h"

class CPidLoopPage : public CLoopPage {
public:
    // The dialog: `loops` loop buttons down the left, the PID rows of the loop shown (with the
    // control kind and the second output when `secondOutput`), the read and write buttons.
    static DlgTemplate Template(const CPageFields& f, int loops, bool secondOutput);

    // Controls of the PID fields of the loop shown.
    enum {
        kInputChannelId = 1659, kControlTypeId = 1668, kActionId = 1661, kOutputTypeId = 1662,
        kOutputPeriodId = 1663, kOutputLowId = 1664, kOutputHighId = 1665, kSuppressionId = 1666,
        kSetInputId = 1667, kSetValueId = 1587, kPropBandId = 1588, kIntegralTimeId = 1589,
        kDerivativeTimeId = 1590,
    };

    int m_nChannelCount = 0;    // input channels offered as sources; given by the sheet

    CButton m_btnWrite;
    CButton m_btnRead;
    CComboBox m_cbInputChannel;
    CComboBox m_cbSetInput;

protected:
    explicit CPidLoopPage(UINT idTemplate);

    // The stored record of loop n (0 .. RecordsHeld() - 1).
    virtual const CPidV16CtrlLoop& PidRecord(int n) const = 0;

    // The entries of the PID lists, for the descriptions.
    static const CListTable kControlTypes;  // "温度控制", "经典控制"
    static const CListTable kActions;       // "正作用", "反作用"
    static const CListTable kOutputTypes;   // "PWM", "模拟量"

    void DoDataExchange(CDataExchange* pDX) override;
    // "输入通道": "通道1" ..; "设定输入": "固定值", "设定曲线", the channels, then "回路1" ...
    void InitLoopControls() override;
    // The limits of every loop in use fit their registers (unsigned tenths), then every field.
    bool CheckLoops(const CPagePlan& plan) override;
};
