/*
 * Builds the setpoint template from the same kLayout the exchange uses.
 */
#include "pages/lcd/lcdmpidsvdlg.h"

DlgTemplate CLcdMPidSvDlg::Template(const CPageFields& f) { return CLcdSvPage::Template(f, kLayout, true, true); }
