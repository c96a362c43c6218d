// Page "校对参数" (dialog 407) of the BQ10 acquisition unit and the BQ30
// regulator: shift ratio and shift zero of the 16 inputs and the 16
// outputs, all behind select register 80 (inputs 0 .. 15, then outputs
// 16 .. 31), zero first in registers 81-82, ratio in 83-84.
#pragma once

#include "pages/controller/bqcfgpage.h"

class BQ30KbCfgDlg : public CBqCfgPage {
public:
    enum { IDD = 407 };
    static constexpr int kChannels = 16;

    BQ30KbCfgDlg();
    ~BQ30KbCfgDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // Element i is input or output channel i + 1.
    float m_k[kChannels];
    float m_b[kChannels];
    float m_outk[kChannels];
    float m_outb[kChannels];
};
