#include "pages/led/ledxjaidlg.h"

#include "resources/pagetemplates.h"

CLedXjAiDlg::CLedXjAiDlg() : CXjAi8Page(IDD, 0) { EnsurePageTemplate(IDD, &LedXjAiDlgTemplate); }

CLedXjAiDlg::~CLedXjAiDlg() = default;
