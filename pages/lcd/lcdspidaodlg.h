// Output page "输出参数" (dialog 396) of the NU00 regulator:
// two outputs.
#pragma once

#include "pages/lcd/lcdaopage.h"

class CLcdsPidAoDlg : public CLcdAoPage<2> {
public:
    enum { IDD = 396 };

    CLcdsPidAoDlg();
    ~CLcdsPidAoDlg() override;

protected:
    const CListTable* SignalEntries(int i) const override;
};
