// Configuration page "报警参数" (dialog 307) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdMPidAlmDlg : public CPropertyPage {
public:
    enum { IDD = 307 };

    CLcdMPidAlmDlg();
    ~CLcdMPidAlmDlg() override;
};
