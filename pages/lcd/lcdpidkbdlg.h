// Trim page "校对参数" (dialog 235) of the GE00 regulator, the GH00 manual
// station and the GK20 volume meter: rows for inputs 1 and 2 and outputs 1 to
// 4; all eight trim channels are exchanged.
#pragma once

#include "pages/lcd/lcdkbpage.h"

class CLcdPidKbDlg : public CLcdKbPage {
public:
    enum { IDD = 235 };
    static constexpr int kInputRows = 2;
    static constexpr int kOutputRows = 4;

    CLcdPidKbDlg();
    ~CLcdPidKbDlg() override;

    // The dialog template.
    static DlgTemplate Template(const CPageFields& fields);

    void DescribeExchange(CPagePlan& plan) override;
};
