// Configuration page "报警参数" (dialog 219) of the configuration sheet.
#pragma once

#include "platform/propertypage.h"

class CLcdJlyAlmCfg : public CPropertyPage {
public:
    enum { IDD = 219 };

    CLcdJlyAlmCfg();
    ~CLcdJlyAlmCfg() override;
};
