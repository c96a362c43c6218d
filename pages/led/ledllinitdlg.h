// Configuration page "初始化" (dialog 188) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedLLInitDlg : public CPropertyPage {
public:
    enum { IDD = 188 };

    CLedLLInitDlg();
    ~CLedLLInitDlg() override;
};
