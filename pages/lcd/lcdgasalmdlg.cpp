#include "pages/lcd/lcdgasalmdlg.h"

#include "resources/pagetemplates.h"

CLcdGasAlmDlg::CLcdGasAlmDlg() : CLcdAlmPage(IDD, "触点%d") { EnsurePageTemplate(IDD, &LcdGasAlmDlgTemplate); }

CLcdGasAlmDlg::~CLcdGasAlmDlg() = default;
