// Output page "输出参数" (dialog 278) of the LCD gas meter: four outputs; the
// sheet constructs it but shows it for no type.
#pragma once

#include "pages/lcd/lcdaopage.h"

class CLcdGasAoDlg : public CLcdAoPage<4> {
public:
    enum { IDD = 278 };

    CLcdGasAoDlg();
    ~CLcdGasAoDlg() override;

protected:
    const CListTable* SignalEntries(int i) const override;
};
