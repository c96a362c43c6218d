// Page "模拟输出" (dialog 412) of the BQ60 flow computer: its 4 analog
// outputs, each reached through select register 70 and the 6 registers
// behind it.
#pragma once

#include "pages/controller/bqcfgpage.h"

class BQ60AoCfgDlg : public CBqCfgPage {
public:
    enum { IDD = 412 };
    // The controls of output 1's fields; output k's input and type are k - 1 after them, its
    // range limits 2 (k - 1) after them.
    enum { kSourceId = 1286, kTypeId = 1282, kLowId = 1290, kRangeId = 1291 };
    static constexpr int kOutputs = 4;

    BQ60AoCfgDlg();
    ~BQ60AoCfgDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // Element k is output k + 1; lists hold the instrument's code.
    int m_source[kOutputs];
    int m_type[kOutputs];
    float m_outlow[kOutputs];
    float m_outrange[kOutputs];
};
