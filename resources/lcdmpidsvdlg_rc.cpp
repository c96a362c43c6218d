/*
 * Builds template 313 from the page's set point layout with both flags on.
 */
#include "pages/lcd/lcdmpidsvdlg.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdMPidSvDlgTemplate() { return CLcdSvPage::Template(313, CLcdMPidSvDlg::kLayout, true, true); }
