// Configuration page "输入参数" (dialog 339) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedXJ4AiDlg : public CPropertyPage {
public:
    enum { IDD = 339 };

    CLedXJ4AiDlg();
    ~CLedXJ4AiDlg() override;
};
