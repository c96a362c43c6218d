/*
 * Builds the template from the shared system-page layout in its regulator form.
 */
#include "pages/lcd/lcdpidsysdlg.h"

DlgTemplate CLcdPidSysDlg::Template(const CPageFields& f) { return SysTemplate(f, kRegulator); }
