// Trim page "校对参数" (dialog 254) of the LCD flow meter: inputs 1 to 4 and
// outputs 1 to 4. The sheet constructs it and never adds it.
#pragma once

#include "pages/lcd/lcdkbpage.h"

class CLcdLLKbDlg : public CLcdKbPage {
public:
    enum { IDD = 254 };
    static constexpr int kInputRows = 4;
    static constexpr int kOutputRows = 4;

    CLcdLLKbDlg();
    ~CLcdLLKbDlg() override;

    void DescribeExchange(CPagePlan& plan) override;
    // The dialog template of the page's fields.
    static DlgTemplate Template(const CPageFields& f);
};
