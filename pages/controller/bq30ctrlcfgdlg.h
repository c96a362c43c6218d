// Page "控制参数" (dialog 403) of the BQ30 regulator: the PID settings of its
// 16 control loops, one record per loop, the loop chosen with "回路1" ..
// "回路16" shown. Loop n lies behind select register 110 in registers 140 to
// 156. The output-type list follows the loop shown: loops 1 and 2 offer the
// two reversing drives as well; a code the list does not hold is kept.
#pragma once

#include "pages/controller/bqlooppage.h"
#include "platform/button.h"
#include "platform/combobox.h"

struct BQ30CtrlLoop {
    int ctrltype = -1;
    int act = -1;
    int outtype = -1;
    int cycle = 0;
    float outmin = 0.0f;
    float outmax = 0.0f;
    int suppress = 0;
    float pb = 0.0f;
    int ti = 0;
    int td = 0;
};

class BQ30CtrlCfgDlg : public CBqLoopPage {
public:
    enum { IDD = 403 };
    static constexpr int kReversingLoops = 2;  // loops 1 and 2 drive reversing motors too

    BQ30CtrlCfgDlg();
    ~BQ30CtrlCfgDlg() override;
    // The dialog template: the loop buttons and the PID rows of the loop shown.
    static DlgTemplate Template(const CPageFields& f);

    // Controls of the loop shown.
    enum {
        kCtrlTypeCombo = 1668, kActionCombo = 1661, kOutTypeCombo = 1662, kCycleEdit = 1663, kOutMinEdit = 1664,
        kOutMaxEdit = 1665, kSuppressEdit = 1666, kPropBandEdit = 1588, kIntegralEdit = 1589, kDerivativeEdit = 1590,
    };

    void DescribeLoop(CPagePlan& plan, int n) override;

    BQ30CtrlLoop m_loop[kLoops];
    CButton m_btnWrite;
    CButton m_btnRead;
    CComboBox m_cbOutType;
    CButton m_btnLoop[kLoops];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The output-type list of loop n.
    void PrepareLoopControls(int n) override;
};
