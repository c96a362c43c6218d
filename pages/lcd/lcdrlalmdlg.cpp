#include "pages/lcd/lcdrlalmdlg.h"

#include "resources/pagetemplates.h"

CLcdRLAlmDlg::CLcdRLAlmDlg() : CLcdAlmPage(IDD, "通道%d") { EnsurePageTemplate(IDD, &LcdRLAlmDlgTemplate); }

CLcdRLAlmDlg::~CLcdRLAlmDlg() = default;
