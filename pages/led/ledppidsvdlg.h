// Configuration page "曲线设定" (dialog 179) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedPPidSvDlg : public CPropertyPage {
public:
    enum { IDD = 179 };

    CLedPPidSvDlg();
    ~CLedPPidSvDlg() override;
};
