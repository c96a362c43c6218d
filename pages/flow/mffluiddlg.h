// Configuration page "介质参数" (dialog 291) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CMfFluidDlg : public CPropertyPage {
public:
    enum { IDD = 291 };

    CMfFluidDlg();
    ~CMfFluidDlg() override;
};
