// Configuration page "输出参数" (dialog 341) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedXJ4AoDlg : public CPropertyPage {
public:
    enum { IDD = 341 };

    CLedXJ4AoDlg();
    ~CLedXJ4AoDlg() override;
};
