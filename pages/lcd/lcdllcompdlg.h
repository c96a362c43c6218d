// Configuration page "补偿参数" (dialog 255) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdLLCompDlg : public CPropertyPage {
public:
    enum { IDD = 255 };

    CLcdLLCompDlg();
    ~CLcdLLCompDlg() override;
};
