// Configuration page "人工煤气组分" (dialog 322) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CDlgCoalGas : public CPropertyPage {
public:
    enum { IDD = 322 };

    CDlgCoalGas();
    ~CDlgCoalGas() override;
};
