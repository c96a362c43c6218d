// Configuration page "输入参数" (dialog 274) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdGasAiDlg : public CPropertyPage {
public:
    enum { IDD = 274 };

    CLcdGasAiDlg();
    ~CLcdGasAiDlg() override;
};
