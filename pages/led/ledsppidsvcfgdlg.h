// Configuration page "曲线设定" (dialog 402) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class LedSPPidSVCfgDlg : public CPropertyPage {
public:
    enum { IDD = 402 };

    LedSPPidSVCfgDlg();
    ~LedSPPidSVCfgDlg() override;
};
