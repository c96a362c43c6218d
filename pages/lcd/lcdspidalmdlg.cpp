#include "pages/lcd/lcdspidalmdlg.h"

CLcdsPidAlmDlg::CLcdsPidAlmDlg() : CLcdAlmPage(IDD, "触点%d", false) {
    UseTemplate(&Template);
}

CLcdsPidAlmDlg::~CLcdsPidAlmDlg() = default;
