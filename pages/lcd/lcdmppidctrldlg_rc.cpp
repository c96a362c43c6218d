/*
 * Builds the control page's template from the shared control-page layout, with the layout's second
 * argument switched on.
 */
#include "pages/lcd/lcdmppidctrldlg.h"

DlgTemplate CLcdMPPidCtrlDlg::Template(const CPageFields& f) { return CLcdCtrlPage::Template(f, true); }
