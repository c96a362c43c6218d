#include "pages/lcd/lcdpidalmdlg.h"

#include "resources/pagetemplates.h"

CLcdPidAlmDlg::CLcdPidAlmDlg() : CLcdAlmPage(IDD, "触点%d") { EnsurePageTemplate(IDD, &LcdPidAlmDlgTemplate); }

CLcdPidAlmDlg::~CLcdPidAlmDlg() = default;
