// Configuration page "系统组态" (dialog 302) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CDlgJlyV16Sys : public CPropertyPage {
public:
    enum { IDD = 302 };

    CDlgJlyV16Sys();
    ~CDlgJlyV16Sys() override;
};
