// Trim page "校对参数" (dialog 397) of the NU00 regulator: rows for input 1 and
// outputs 1 and 2; all eight trim channels are exchanged.
#pragma once

#include "pages/lcd/lcdkbpage.h"

class CLcdsPidKbDlg : public CLcdKbPage {
public:
    enum { IDD = 397 };
    static constexpr int kInputRows = 1;
    static constexpr int kOutputRows = 2;

    CLcdsPidKbDlg();
    ~CLcdsPidKbDlg() override;

    // The dialog template.
    static DlgTemplate Template(const CPageFields& fields);

    void DescribeExchange(CPagePlan& plan) override;
};
