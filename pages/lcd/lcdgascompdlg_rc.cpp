#include "pages/lcd/lcdgascompdlg.h"

DlgTemplate CLcdGasCompDlg::Template(const CPageFields& f) { return CompTemplate(f, {1360, 1361, 1362, 1363, 1351, 1352, 1359, 1364, 1365}); }
