// Configuration page "定量控制" (dialog 333) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CMFCtrDlg : public CPropertyPage {
public:
    enum { IDD = 333 };

    CMFCtrDlg();
    ~CMFCtrDlg() override;
};
