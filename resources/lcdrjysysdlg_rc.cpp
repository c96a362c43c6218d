/*
 * Builds template 272 through CLcdSysPage::SysTemplate, using its kVolume variant.
 */
#include "pages/lcd/lcdsyspage.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdRjySysDlgTemplate() { return CLcdSysPage::SysTemplate(272, CLcdSysPage::kVolume); }
