#include "pages/led/ledxj4aidlg.h"

#include "resources/pagetemplates.h"

CLedXJ4AiDlg::CLedXJ4AiDlg() : CXjAiPage<4>(IDD, 0) { EnsurePageTemplate(IDD, &LedXJ4AiDlgTemplate); }

CLedXJ4AiDlg::~CLedXJ4AiDlg() = default;
