/*
 * Ties the page object to its dialog id and the template used for it.
 */
#include "pages/lcd/lcdpidsysdlg.h"

#include "resources/pagetemplates.h"

CLcdPidSysDlg::CLcdPidSysDlg() : CPropertyPage(IDD) {
    EnsurePageTemplate(IDD, &LcdPidSysDlgTemplate);
}

CLcdPidSysDlg::~CLcdPidSysDlg() = default;
