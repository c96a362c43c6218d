// Configuration page "输入参数" (dialog 248) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdLLAiDlg : public CPropertyPage {
public:
    enum { IDD = 248 };

    CLcdLLAiDlg();
    ~CLcdLLAiDlg() override;
};
