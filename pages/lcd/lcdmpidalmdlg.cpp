#include "pages/lcd/lcdmpidalmdlg.h"

#include "resources/pagetemplates.h"

CLcdMPidAlmDlg::CLcdMPidAlmDlg() : CLcdAlmPage(IDD, "触点%d") { EnsurePageTemplate(IDD, &LcdMPidAlmDlgTemplate); }

CLcdMPidAlmDlg::~CLcdMPidAlmDlg() = default;
