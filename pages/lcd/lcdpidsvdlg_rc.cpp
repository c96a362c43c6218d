#include "pages/lcd/lcdpidsvdlg.h"

DlgTemplate CLcdPidSvDlg::Template(const CPageFields& /*fields*/) {
    return CLcdSvPage::Template(IDD, kLayout, false, false);
}
