// Trim page "校对参数" (dialog 280) of the LCD gas meter: rows for inputs 1 to 3
// and outputs 1 to 4; all eight trim channels are exchanged. The sheet
// constructs it and never adds it.
#pragma once

#include "pages/lcd/lcdkbpage.h"

class CLcdGasKbDlg : public CLcdKbPage {
public:
    enum { IDD = 280 };
    static constexpr int kInputRows = 3;
    static constexpr int kOutputRows = 4;

    CLcdGasKbDlg();
    ~CLcdGasKbDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template of the page's fields.
    static DlgTemplate Template(const CPageFields& f);
};
