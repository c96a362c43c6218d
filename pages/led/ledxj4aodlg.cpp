#include "pages/led/ledxj4aodlg.h"

#include "resources/pagetemplates.h"

CLedXJ4AoDlg::CLedXJ4AoDlg() : CXjAoPage(IDD, "通道%d") { EnsurePageTemplate(IDD, &LedXJ4AoDlgTemplate); }

CLedXJ4AoDlg::~CLedXJ4AoDlg() = default;
