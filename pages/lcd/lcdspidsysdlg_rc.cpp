/*
 * Builds the template from the small form of the shared system page.
 */
#include "pages/lcd/lcdspidsysdlg.h"

DlgTemplate CLcdsPidSysDlg::Template(const CPageFields& f) { return SmallTemplate(f); }
