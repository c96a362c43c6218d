/*
 * Builds the template from the shared setpoint layout, with the loop heading and without disabling
 * surplus segments.
 */
#include "pages/lcd/lcdmppidsvdlg.h"

DlgTemplate CLcdMPPidSvDlg::Template(const CPageFields& f) { return CLcdSvPage::Template(f, kLayout, true, false); }
