#include "pages/lcd/lcdjlysyscfgdlg.h"

#include "pages/lcd/lcdsyspage.h"

DlgTemplate CLcdJlySysCfgDlg::Template(const CPageFields& /*fields*/) { return SysTemplate(IDD, kRecorder); }
