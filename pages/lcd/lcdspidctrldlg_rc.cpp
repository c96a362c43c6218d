/*
 * Builds the template from the shared control-page layout, with the layout's second argument off.
 */
#include "pages/lcd/lcdspidctrldlg.h"

DlgTemplate CLcdsPidCtrlDlg::Template(const CPageFields& f) { return CLcdCtrlPage::Template(f, false); }
