// Output page "输出参数" (dialog 250) of the LCD flow meter: four outputs; the
// sheet constructs it but shows it for no type.
#pragma once

#include "pages/lcd/lcdaopage.h"

class CLcdLLAoDlg : public CLcdAoPage<4> {
public:
    enum { IDD = 250 };

    CLcdLLAoDlg();
    ~CLcdLLAoDlg() override;

protected:
    const CListTable* SignalEntries(int i) const override;
};
