// Configuration page "报警、变送" (dialog 419) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class MfcAlmDlg : public CPropertyPage {
public:
    enum { IDD = 419 };

    MfcAlmDlg();
    ~MfcAlmDlg() override;
};
