/*
 * Builds template 236 through CLcdSysPage::SysTemplate, using its kRegulator variant.
 */
#include "pages/lcd/lcdsyspage.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdPidSysDlgTemplate() { return CLcdSysPage::SysTemplate(236, CLcdSysPage::kRegulator); }
