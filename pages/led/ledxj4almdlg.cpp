#include "pages/led/ledxj4almdlg.h"

#include "resources/pagetemplates.h"

CLedXJ4AlmDlg::CLedXJ4AlmDlg() : CXjAlmPage(IDD, "通道%d") { EnsurePageTemplate(IDD, &LedXJ4AlmDlgTemplate); }

CLedXJ4AlmDlg::~CLedXJ4AlmDlg() = default;
