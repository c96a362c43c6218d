// Configuration page "输入参数" (dialog 325) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CMF3AiDlg : public CPropertyPage {
public:
    enum { IDD = 325 };

    CMF3AiDlg();
    ~CMF3AiDlg() override;
};
