/*
 * Builds the template from the shared setpoint layout, without a loop heading or gain and zero
 * fields.
 */
#include "pages/lcd/lcdpidsvdlg.h"

DlgTemplate CLcdPidSvDlg::Template(const CPageFields& f) { return CLcdSvPage::Template(f, kLayout, false, false); }
