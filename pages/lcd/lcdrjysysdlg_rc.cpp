/*
 * Builds the template from the shared system-page layout in its volume-meter form.
 */
#include "pages/lcd/lcdrjysysdlg.h"

DlgTemplate CLcdRjySysDlg::Template(const CPageFields& f) { return SysTemplate(f, kVolume); }
