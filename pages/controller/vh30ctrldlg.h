// Control page "控制参数" (dialog 422) of the ultra-thin regulators (model
// indices 46, 49 and 52): the PID settings of one or two loops, with a control
// kind ("常规控制", or "加热制冷" on loop 1 of the two-loop models) and a
// second output. Register 400 selects the loop; its block is 401 .. 422. A
// second PID set (P2, I2, D2) that no control shows goes back as it was read.
#pragma once

#include "pages/controller/pidlooppage.h"

class VH30CtrlDlg : public CPidLoopPage {
public:
    enum { IDD = 422 };
    enum { kLoops = 2 };

    // One loop as the instrument and the configuration file carry it.
    struct Loop : CPidV16CtrlLoop {
        int HCmode = -1;    // control kind
        int OutMode2 = -1;  // second output type
        int T2 = 0;         // second output period
        float P2 = 0.0f;    // second PID set, shown nowhere and not in the file
        int I2 = 0;
        int D2 = 0;

        // The field a configuration-file key names: the PID keys, "HCmode", "OutMode2" and
        // "T2"; empty for the second PID set and any other key.
        CRegMemberRef FindMember(const char* key);
    };
    using LoopRec = Loop;

    VH30CtrlDlg();
    ~VH30CtrlDlg() override;
    // The dialog template: the shared layout with two loops and the second output.
    static DlgTemplate Template(const CPageFields& f);

    // Controls of the loop shown beyond the PID settings.
    enum { kControlKindId = 1669, kOutputType2Id = 1670, kOutputPeriod2Id = 1671 };

    void DescribeLoop(CPagePlan& plan, int n) override;

    Loop m_loop[kLoops];        // stored records of loops 1 and 2

    CButton m_btnLoop[kLoops];
    CComboBox m_cbControlKind;

protected:
    const CPidV16CtrlLoop& PidRecord(int n) const override { return m_loop[n]; }
    void DoDataExchange(CDataExchange* pDX) override;
    void InitLoopControls() override;
    // "常规控制", and "加热制冷" for loop 1 of the two-loop models.
    void PrepareLoopControls(int n) override;

private:
    bool m_bHeatCool = false;   // the model offers heating and cooling on loop 1
};
