// Configuration page "天然气组分" (dialog 318) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CDlgFluidGasX : public CPropertyPage {
public:
    enum { IDD = 318 };

    CDlgFluidGasX();
    ~CDlgFluidGasX() override;
};
