/*
 * Builds template 399 through CLcdSysPage::SmallTemplate, which takes just the id.
 */
#include "pages/lcd/lcdsyspage.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdsPidSysDlgTemplate() { return CLcdSysPage::SmallTemplate(399); }
