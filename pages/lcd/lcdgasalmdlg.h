// Alarm page "报警参数" (dialog 276) of the LCD gas meter: six contacts; the
// sheet constructs it but shows it for no type.
#pragma once

#include "pages/lcd/lcdalmpage.h"

class CLcdGasAlmDlg : public CLcdAlmPage<6> {
public:
    enum { IDD = 276 };

    CLcdGasAlmDlg();
    ~CLcdGasAlmDlg() override;
};
