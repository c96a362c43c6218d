/*
 * Gives each calibration page access to the main window and its type through the sheet pointer,
 * with null and the empty row as fallbacks.
 */
#include "calibration/calpage.h"

#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"
#include "resources/calibtemplates.h"

namespace {
// Called in the base class initialiser so that the templates are registered before CPropertyPage
// is constructed with the id.
UINT WithTemplates(UINT id) {
    EnsureCalibTemplates();
    return id;
}
}  // namespace

CCalPage::CCalPage(UINT idTemplate) : CPropertyPage(WithTemplates(idTemplate)) {}

CMainDlg* CCalPage::GetMainDlg() const { return m_pCalSheet ? m_pCalSheet->m_pMainDlg : nullptr; }

const TypeRow& CCalPage::Type() const {
    return CMainDlg::TypeOf(GetMainDlg());
}
