/*
 * Builds template 240 from the page's set point layout with both flags off.
 */
#include "pages/lcd/lcdpidsvdlg.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdPidSvDlgTemplate() { return CLcdSvPage::Template(240, CLcdPidSvDlg::kLayout, false, false); }
