#include "pages/lcd/lcdpidsysdlg.h"

#include "pages/lcd/lcdsyspage.h"

DlgTemplate CLcdPidSysDlg::Template(const CPageFields& /*fields*/) { return SysTemplate(IDD, kRegulator); }
