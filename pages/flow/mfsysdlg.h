// Configuration page "系统参数" (dialog 287) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CMfSysDlg : public CPropertyPage {
public:
    enum { IDD = 287 };

    CMfSysDlg();
    ~CMfSysDlg() override;
};
