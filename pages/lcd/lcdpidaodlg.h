// Output page "输出参数" (dialog 233) of the GE00 regulator:
// four outputs.
#pragma once

#include "pages/lcd/lcdaopage.h"

class CLcdPidAoDlg : public CLcdAoPage<4> {
public:
    enum { IDD = 233 };

    CLcdPidAoDlg();
    ~CLcdPidAoDlg() override;

protected:
    const CListTable* SignalEntries(int i) const override;
};
