// Configuration page "补偿参数" (dialog 265) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdGasCompDlg : public CPropertyPage {
public:
    enum { IDD = 265 };

    CLcdGasCompDlg();
    ~CLcdGasCompDlg() override;
};
