// Output page "输出参数" (dialog 269) of the GK20 volume meter:
// four outputs.
#pragma once

#include "pages/lcd/lcdaopage.h"

class CLcdRjyAoDlg : public CLcdAoPage<4> {
public:
    enum { IDD = 269 };

    CLcdRjyAoDlg();
    ~CLcdRjyAoDlg() override;

protected:
    const CListTable* SignalEntries(int i) const override;
};
