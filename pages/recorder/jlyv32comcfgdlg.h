// Configuration page "串口组态" (dialog 372) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CJlyV32ComCfgDlg : public CPropertyPage {
public:
    enum { IDD = 372 };

    CJlyV32ComCfgDlg();
    ~CJlyV32ComCfgDlg() override;
};
