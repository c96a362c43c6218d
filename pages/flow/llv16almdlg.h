// Flow page "流量报警" (dialog 354) of the flow recorders: four alarms per
// flow (flow low and high, heat low and high), each behind the alarm select A
// (A+1 .. A+8) within the flow selected; an alarm's index travels with its
// data on writing. The contact lists offer the sheet's relay outputs.
#pragma once

#include "pages/flow/llv16flowpage.h"

struct CLLV16FlowAlarm {
    int AlmFunc = -1;  // list indexes
    int Input = -1;
    int AlmClear = -1;
    int AlmPoint = -1;  // 0 no contact, k relay output k
    float AlmValue = 0.0f;
    float AlmDBand = 0.0f;
};

struct CLLV16AlmFlow {
    enum { kAlarms = 4 };
    CLLV16AlmFlow() { alm[0].AlmClear = alm[2].AlmClear = 0; }
    CLLV16FlowAlarm alm[kAlarms];  // flow low, flow high, heat low, heat high
};

class CLLV16AlmDlg : public CLLV16FlowRecords<CLLV16AlmFlow> {
public:
    enum { IDD = 354 };
    using Alarm = CLLV16FlowAlarm;
    using Flow = CLLV16AlmFlow;

    // Controls of alarm a, by field.
    // The dialog template, its controls' kinds and lists taken from the shown flow's fields.
    static DlgTemplate Template(const CPageFields& f);

    static const int kFuncIds[Flow::kAlarms];
    static const int kInputIds[Flow::kAlarms];
    static const int kClearIds[Flow::kAlarms];
    static const int kPointIds[Flow::kAlarms];
    static const int kValueIds[Flow::kAlarms];
    static const int kDBandIds[Flow::kAlarms];

    CLLV16AlmDlg();
    ~CLLV16AlmDlg() override;

    int m_nDoCount;     // relay outputs offered as contacts; given by the sheet
    int m_nAlmReg = 0;  // alarm select

    CComboBox m_cbPoint[Flow::kAlarms];

protected:
    void Describe(CPagePlan& plan, int n, Flow& r, bool controls) override;
    void SetRegisters(const TypeRow& type) override;
    void InitFlowControls() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
