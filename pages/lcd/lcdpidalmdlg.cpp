#include "pages/lcd/lcdpidalmdlg.h"

CLcdPidAlmDlg::CLcdPidAlmDlg() : CLcdAlmPage(IDD, "触点%d") { UseTemplate(&Template); }

CLcdPidAlmDlg::~CLcdPidAlmDlg() = default;
