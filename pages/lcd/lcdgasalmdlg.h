// Configuration page "报警参数" (dialog 276) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdGasAlmDlg : public CPropertyPage {
public:
    enum { IDD = 276 };

    CLcdGasAlmDlg();
    ~CLcdGasAlmDlg() override;
};
