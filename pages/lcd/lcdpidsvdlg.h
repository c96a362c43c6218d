// Configuration page "设定参数" (dialog 240) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdPidSvDlg : public CPropertyPage {
public:
    enum { IDD = 240 };

    CLcdPidSvDlg();
    ~CLcdPidSvDlg() override;
};
