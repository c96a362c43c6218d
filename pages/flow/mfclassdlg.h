// Configuration page "报表参数" (dialog 320) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CMfClassDlg : public CPropertyPage {
public:
    enum { IDD = 320 };

    CMfClassDlg();
    ~CMfClassDlg() override;
};
