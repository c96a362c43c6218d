// Configuration page "输出参数" (dialog 327) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CMF3AoDlg : public CPropertyPage {
public:
    enum { IDD = 327 };

    CMF3AoDlg();
    ~CMF3AoDlg() override;
};
