#include "pages/lcd/lcdmanalmdlg.h"

#include "resources/pagetemplates.h"

CLcdManAlmDlg::CLcdManAlmDlg() : CLcdAlmPage(IDD, "触点%d") { EnsurePageTemplate(IDD, &LcdManAlmDlgTemplate); }

CLcdManAlmDlg::~CLcdManAlmDlg() = default;
