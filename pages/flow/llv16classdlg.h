// Configuration page "报表组态" (dialog 356) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLLV16ClassDlg : public CPropertyPage {
public:
    enum { IDD = 356 };

    CLLV16ClassDlg();
    ~CLLV16ClassDlg() override;
};
