#include "pages/lcd/lcdmanmandlg.h"

#include "resources/pagetemplates.h"

CLcdManManDlg::CLcdManManDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdManManDlgTemplate);
}

CLcdManManDlg::~CLcdManManDlg() = default;
