// Configuration page "报警参数" (dialog 231) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdPidAlmDlg : public CPropertyPage {
public:
    enum { IDD = 231 };

    CLcdPidAlmDlg();
    ~CLcdPidAlmDlg() override;
};
