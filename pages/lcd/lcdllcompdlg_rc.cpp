#include "pages/lcd/lcdllcompdlg.h"

DlgTemplate CLcdLLCompDlg::Template(const CPageFields& f) { return CompTemplate(f, {1345, 1346, 1338, 1339}); }
