// Manual-output page "控制输出" (dialog 381) of the Ethernet PID board: for each of
// the fourteen loops the manual or automatic state, self-tuning and the output
// value, all in the block 4988 .. 5017: the fourteen outputs as floats
// high-order word first, then one bit per loop for automatic (5016) and for
// self-tuning (5017).
#pragma once

#include "pages/common/regpage.h"
#include "platform/button.h"

class CEtherPIDManDlg : public CRegPage {
public:
    enum { IDD = 381 };
    static constexpr int kLoops = 14;

    CEtherPIDManDlg();
    ~CEtherPIDManDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);
    // One read, or one write, of the block.
    bool ReadOutputs();
    bool WriteOutputs();

    // Controls of loop n (0-based): the state list, the self-tuning list and the output edit.
    static int AutoModeControl(int n) { return n == 0 ? 1777 : 1782 + 3 * (n - 1); }
    static int SelfTuneControl(int n) { return n == 0 ? 1779 : 1780 + 3 * (n - 1); }
    static int OutputControl(int n) { return n == 0 ? 1778 : 1781 + 3 * (n - 1); }

    int m_nAutoMode[kLoops];  // "手动" 0 / "自动" 1, -1 nothing chosen
    int m_nSelfTune[kLoops];  // "停止" 0 / "开启" 1
    float m_fOutput[kLoops];

    CButton m_btnRead;
    CButton m_btnWrite;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    bool Run(CPagePlan::Direction dir);
};
