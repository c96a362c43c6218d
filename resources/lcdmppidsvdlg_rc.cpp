/*
 * Builds template 383 from the page's set point layout with the first flag on and the second off.
 */
#include "pages/lcd/lcdmppidsvdlg.h"
#include "resources/pagetemplates.h"

DlgTemplate LcdMPPidSvDlgTemplate() { return CLcdSvPage::Template(383, CLcdMPPidSvDlg::kLayout, true, false); }
