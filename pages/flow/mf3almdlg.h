// Configuration page "报警参数" (dialog 329) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CMF3AlmDlg : public CPropertyPage {
public:
    enum { IDD = 329 };

    CMF3AlmDlg();
    ~CMF3AlmDlg() override;
};
