// Configuration page "记录组态" (dialog 345) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CDlgJlyV16Rec : public CPropertyPage {
public:
    enum { IDD = 345 };

    CDlgJlyV16Rec();
    ~CDlgJlyV16Rec() override;
};
