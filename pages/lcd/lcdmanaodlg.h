// Output page "输出参数" (dialog 244) of the GH00 manual station (model index
// 27): four outputs.
#pragma once

#include "pages/lcd/lcdaopage.h"

class CLcdManAoDlg : public CLcdAoPage<4> {
public:
    enum { IDD = 244 };

    CLcdManAoDlg();
    ~CLcdManAoDlg() override;

protected:
    const CListTable* SignalEntries(int i) const override;
};
