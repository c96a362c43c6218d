// Control-alarm page "控制报警" (dialog 360) of the regulating recorders (model
// indices 35, 38) and the ultra-thin regulators (46, 49, 52): the four alarms
// of every control loop, one record per loop, the loop chosen with "回路1" ..
// shown. Register S selects the loop and register A the alarm of that loop;
// the alarm's function, type, contact, value and hysteresis follow A.
#pragma once

#include "pages/controller/looppage.h"
#include "platform/button.h"
#include "platform/combobox.h"
#include "platform/dlgtemplate.h"

class CPidV16AlmDlg : public CLoopPage {
public:
    enum { IDD = 360 };
    enum { kAlarms = 4 };

    // One alarm; lists hold the entry index (-1 nothing chosen), the contact 0 for none and
    // k for relay output k.
    struct Alarm {
        int Func = -1;
        int Type = -1;
        int AlmPoint = -1;
        float AlmValue = 0.0f;
        float AlmDBand = 0.0f;

        // The field a configuration-file key names ("Func" .. "AlmDBand", the field's own
        // name); empty for any other key.
        CRegMemberRef FindMember(const char* key);
    };
    struct Loop {
        Alarm alm[kAlarms];
    };
    using LoopRec = Loop;

    CPidV16AlmDlg();
    ~CPidV16AlmDlg() override;

    void DescribeLoop(CPagePlan& plan, int n) override;
    // The dialog template: the loop buttons and the four alarms of the loop shown.
    static DlgTemplate Template(const CPageFields& f);

    // Controls of alarms 1..4.
    static const int kFuncCtrl[kAlarms];
    static const int kTypeCtrl[kAlarms];
    static const int kPointCtrl[kAlarms];
    static const int kValueCtrl[kAlarms];
    static const int kDBandCtrl[kAlarms];

    // Alarm-select register of a type: 101 on the V16 map's regulators, 460 on the wide map's
    // (the loop-select registers are the control page's); 0 on a type without these loops.
    static int AlarmSelectRegister(const TypeRow& type);

    Loop m_loop[kMaxLoops];     // stored alarms of loops 1..8
    int m_nDoCount = 0;         // relay outputs offered as contacts; given by the sheet
    int m_nAlmSelReg = 0;       // alarm-select register, set when the page starts
    CButton m_btnWrite;
    CButton m_btnRead;
    CButton m_btnLoop[kMaxLoops];
    CComboBox m_cbContact[kAlarms];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void InitLoopControls() override;
};
