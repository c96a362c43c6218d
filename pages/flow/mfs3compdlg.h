// Configuration page "补偿参数" (dialog 389) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CMfs3CompDlg : public CPropertyPage {
public:
    enum { IDD = 389 };

    CMfs3CompDlg();
    ~CMfs3CompDlg() override;
};
