// Configuration page "输出参数" (dialog 278) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdGasAoDlg : public CPropertyPage {
public:
    enum { IDD = 278 };

    CLcdGasAoDlg();
    ~CLcdGasAoDlg() override;
};
