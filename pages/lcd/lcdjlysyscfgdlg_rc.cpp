/*
 * Builds the dialog template through the shared SysTemplate in its kRecorder variant.
 */
#include "pages/lcd/lcdjlysyscfgdlg.h"

DlgTemplate CLcdJlySysCfgDlg::Template(const CPageFields& f) { return SysTemplate(f, kRecorder); }
