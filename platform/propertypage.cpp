/*
 * Moves a page's data when the sheet's Activate calls it: controls to members on leaving, members
 * to controls on each later showing. Activate sets m_firstSetActive again whenever it builds the
 * page's window.
 */
#include "platform/propertypage.h"

CPropertyPage::CPropertyPage(UINT idTemplate, UINT) : CDialog(idTemplate) {}

CPropertyPage::CPropertyPage(const DlgTemplate& t) : CDialog(t) {}

BOOL CPropertyPage::OnSetActive() {
    if (m_firstSetActive)
        m_firstSetActive = false;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

CString CPropertyPage::GetCaption() const {
    const DlgTemplate* t = GetTemplate();
    return t ? t->caption : CString();
}
