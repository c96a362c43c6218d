/*
 * Builds template 225 through CLcdSysPage::SysTemplate, using its kRecorder variant.
 */
#include "pages/lcd/lcdsyspage.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdJlySysCfgDlgTemplate() { return CLcdSysPage::SysTemplate(225, CLcdSysPage::kRecorder); }
