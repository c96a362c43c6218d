#include "pages/lcd/lcdrjyalmdlg.h"

#include "resources/pagetemplates.h"

CLcdRjyAlmDlg::CLcdRjyAlmDlg() : CLcdAlmPage(IDD, "触点%d") { EnsurePageTemplate(IDD, &LcdRjyAlmDlgTemplate); }

CLcdRjyAlmDlg::~CLcdRjyAlmDlg() = default;
