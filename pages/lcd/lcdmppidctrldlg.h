// Control page "控制参数" (dialog 382) of the GC00 controller,
// one page per loop: the loop index goes to the loop-select register 106,
// then the loop's registers 107..138 are read or written. Besides the loop
// fields it holds the cooling output (from 125) and the feed-forward input
// (133..137); 自整定 is the last register.
#pragma once

#include "pages/lcd/lcdctrlpage.h"
#include "pages/lcd/lcdloopof.h"

class CLcdMPPidCtrlDlg : public CLcdCtrlPage, public CLcdLoopOf {
public:
    enum { IDD = 382 };
    static constexpr int kLoopSelectReg = 106;
    static constexpr int kFirstReg = 107;
    static constexpr int kRegCount = 32;

    CLcdMPPidCtrlDlg();
    ~CLcdMPPidCtrlDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields\' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // Feed-forward and cooling output, in exchange order.
    int m_ffin = -1;
    float m_ffk = 0.0f;
    float m_ffb = 0.0f;
    int m_HCmode = -1;
    int m_outtype2 = -1;
    int m_outtime2 = 0;
    float m_P2 = 0.0f;
    int m_D2 = 0;
    int m_I2 = 0;
    int m_SF2 = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
