// A page of a property sheet. The page object lives without a window until
// its tab is first shown; its members can be read and written at any time.
#pragma once

#include "platform/dialog.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
public:
    explicit CPropertyPage(UINT idTemplate, UINT idCaption = 0);
    explicit CPropertyPage(const DlgTemplate& t);

    // Page shown: the members to the controls, except the first time (OnInitDialog did it). TRUE.
    virtual BOOL OnSetActive();
    // Page left: the controls to the members; FALSE keeps the page shown.
    virtual BOOL OnKillActive();

    // The sheet the page was added to (set by AddPage), also while the page has no window.
    CPropertySheet* GetSheet() const { return m_pSheet; }
    // The template's caption: the tab text the sheet starts with.
    CString GetCaption() const;

protected:
    void OnOK() override {}
    void OnCancel() override {}

private:
    friend class CPropertySheet;
    CPropertySheet* m_pSheet = nullptr;
    bool m_firstSetActive = true;
};
