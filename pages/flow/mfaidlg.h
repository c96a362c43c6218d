// Configuration page "输入参数" (dialog 283) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CMfAiDlg : public CPropertyPage {
public:
    enum { IDD = 283 };

    CMfAiDlg();
    ~CMfAiDlg() override;
};
