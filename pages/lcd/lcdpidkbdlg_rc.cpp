#include "pages/lcd/lcdpidkbdlg.h"

DlgTemplate CLcdPidKbDlg::Template(const CPageFields& /*fields*/) {
    return TrimTemplate(IDD, kInputRows, kOutputRows);
}
