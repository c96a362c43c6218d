// CDialog: a window built from a dialog template, run modally (DoModal, with
// a nested loop) or modeless (Create).
#pragma once

#include <optional>

#include "platform/dlgtemplate.h"
#include "platform/wnd.h"

class CDialog : public CWnd {
public:
    CDialog() = default;
    explicit CDialog(UINT idTemplate, CWnd* parent = nullptr);
    explicit CDialog(const DlgTemplate& t, CWnd* parent = nullptr);

    // Builds the window, runs OnInitDialog, shows it and runs a loop until EndDialog.
    // The parent's top-level window is disabled meanwhile. -1 when the template is missing.
    virtual INT_PTR DoModal();
    // Modeless: builds the window, runs OnInitDialog and shows it.
    BOOL Create(UINT idTemplate, CWnd* parent = nullptr);
    BOOL Create();
    // Modal: ends the loop with `result`. Modeless: hides the window.
    void EndDialog(int result);

    // Shows the members in the controls (UpdateData(FALSE)); TRUE.
    virtual BOOL OnInitDialog();

    bool IsModal() const { return m_hWnd && m_hWnd->modal; }
    UINT GetTemplateId() const { return m_idTemplate; }
    // The template: the one given, else the registered one of the id; null when none.
    const DlgTemplate* GetTemplate() const;

    // Builds this dialog's window from its template as a child of `parent` (null: top-level);
    // null when the template is missing. Used by DoModal, Create and property sheets.
    WndState* BuildWindow(WndState* parent, WndKind kind);

    DECLARE_MESSAGE_MAP()

protected:
    virtual void OnOK();      // UpdateData(TRUE); when it succeeds, EndDialog(IDOK)
    virtual void OnCancel();  // EndDialog(IDCANCEL)
    void DefaultClose() override;  // WM_CLOSE with no handler: OnCancel()

    UINT m_idTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

private:
    std::optional<DlgTemplate> m_template;
};
