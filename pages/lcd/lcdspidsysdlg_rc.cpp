#include "pages/lcd/lcdspidsysdlg.h"

#include "pages/lcd/lcdsyspage.h"

DlgTemplate CLcdsPidSysDlg::Template(const CPageFields& /*fields*/) { return SmallTemplate(IDD); }
