// Page "报警参数" (dialog 406) of the BQ10 acquisition unit and the BQ30
// regulator: the 16 alarm outputs, each reached through select register 60
// and the 6 registers behind it.
#pragma once

#include "pages/controller/bqcfgpage.h"

class BQ30AlmCfgDlg : public CBqCfgPage {
public:
    enum { IDD = 406 };
    static constexpr int kAlarms = 16;

    BQ30AlmCfgDlg();
    ~BQ30AlmCfgDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // Element k is output row k + 1; lists hold the instrument's code.
    int m_almchan[kAlarms];
    int m_almtype[kAlarms];
    float m_almvalue[kAlarms];
    float m_almband[kAlarms];
};
