// Configuration page "曲线设定" (dialog 368) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLedPPid1SvDlg : public CPropertyPage {
public:
    enum { IDD = 368 };

    CLedPPid1SvDlg();
    ~CLedPPid1SvDlg() override;
};
