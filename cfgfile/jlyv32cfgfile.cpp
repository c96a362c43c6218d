#include "cfgfile/jlyv32cfgfile.h"

#include "resources/pagetemplates.h"

CJlyV32CfgFile::CJlyV32CfgFile() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &JlyV32CfgFileTemplate);
}

CJlyV32CfgFile::~CJlyV32CfgFile() = default;
