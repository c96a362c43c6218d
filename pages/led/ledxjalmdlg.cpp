#include "pages/led/ledxjalmdlg.h"

#include "resources/pagetemplates.h"

CLedXjAlmDlg::CLedXjAlmDlg() : CXjAlmPage(IDD, "报警%d") { EnsurePageTemplate(IDD, &LedXjAlmDlgTemplate); }

CLedXjAlmDlg::~CLedXjAlmDlg() = default;
