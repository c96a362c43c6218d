/*
 * Builds the control template through the base class's shared version.
 */
#include "pages/lcd/lcdmpidctrldlg.h"

DlgTemplate CLcdMPidCtrlDlg::Template(const CPageFields& f) { return CLcdCtrlPage::Template(f, true); }
