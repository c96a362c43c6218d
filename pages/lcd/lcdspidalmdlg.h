// Configuration page "报警参数" (dialog 395) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdsPidAlmDlg : public CPropertyPage {
public:
    enum { IDD = 395 };

    CLcdsPidAlmDlg();
    ~CLcdsPidAlmDlg() override;
};
