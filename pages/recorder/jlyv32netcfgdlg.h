// Configuration page "网络组态" (dialog 373) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CJlyV32NetCfgDlg : public CPropertyPage {
public:
    enum { IDD = 373 };

    CJlyV32NetCfgDlg();
    ~CJlyV32NetCfgDlg() override;
};
