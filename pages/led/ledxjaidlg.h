// Configuration page "1-8输入通道" (dialog 202) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedXjAiDlg : public CPropertyPage {
public:
    enum { IDD = 202 };

    CLedXjAiDlg();
    ~CLedXjAiDlg() override;
};
