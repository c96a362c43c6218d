#include "pages/lcd/lcdspidkbdlg.h"

DlgTemplate CLcdsPidKbDlg::Template(const CPageFields& /*fields*/) {
    return TrimTemplate(IDD, kInputRows, kOutputRows);
}
