// Configuration page "付费参数" (dialog 323) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CMfPayDlg : public CPropertyPage {
public:
    enum { IDD = 323 };

    CMfPayDlg();
    ~CMfPayDlg() override;
};
