// Page "校对参数" (dialog 414) of the BQ60 flow computer: shift ratio and
// shift zero of its 3 inputs and 4 outputs, behind select register 80
// (inputs 0 .. 2, then outputs 3 .. 6).
#pragma once

#include "pages/controller/bqcfgpage.h"

class BQ60KbCfgDlg : public CBqCfgPage {
public:
    enum { IDD = 414 };
    static constexpr int kInputs = 3;
    static constexpr int kOutputs = 4;

    BQ60KbCfgDlg();
    ~BQ60KbCfgDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // Element 3 of m_k and m_b has no input: it is never exchanged.
    float m_k[4];
    float m_b[4];
    float m_outk[kOutputs];
    float m_outb[kOutputs];
};
