// Configuration page "系统组态" (dialog 425) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CJlyXB00NSysDlg : public CPropertyPage {
public:
    enum { IDD = 425 };

    CJlyXB00NSysDlg();
    ~CJlyXB00NSysDlg() override;
};
