// Configuration page "输入参数" (dialog 391) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CMfs3AiDlg : public CPropertyPage {
public:
    enum { IDD = 391 };

    CMfs3AiDlg();
    ~CMfs3AiDlg() override;
};
