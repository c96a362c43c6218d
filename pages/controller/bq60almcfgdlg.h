// Page "报警参数" (dialog 413) of the BQ60 flow computer: its 3 alarm
// contacts, each reached through select register 60 and the 6 registers
// behind it.
#pragma once

#include "pages/controller/bqcfgpage.h"

class BQ60AlmCfgDlg : public CBqCfgPage {
public:
    enum { IDD = 413 };
    // The controls of contact 1's fields; contact k's are k - 1 after them.
    enum { kChanId = 1257, kTypeId = 1263, kValueId = 1269, kBandId = 1275 };
    static constexpr int kAlarms = 3;

    BQ60AlmCfgDlg();
    ~BQ60AlmCfgDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template, its fields' labels and lists taken from the description.
    static DlgTemplate Template(const CPageFields& f);

    // Element k is contact k + 1; lists hold the instrument's code.
    float m_almband[kAlarms];
    int m_almchan[kAlarms];
    int m_almtype[kAlarms];
    float m_almvalue[kAlarms];
};
