// A property sheet: a tab per page, one page shown at a time. Pages are
// added (usually in the derived sheet's constructor) as pointers to page
// objects the sheet's owner keeps alive, typically its members.
#pragma once

#include <vector>

#include "platform/propertypage.h"
#include "platform/tabctrl.h"

inline constexpr int AFX_IDC_TAB_CONTROL = 0x3020;

class CPropertySheet : public CWnd {
public:
    CPropertySheet() = default;
    explicit CPropertySheet(LPCTSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);

    void AddPage(CPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;
    int GetActiveIndex() const;
    CPropertyPage* GetActivePage() const;
    // Switches pages as a tab click does: FALSE when the page being left refused.
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page);
    CTabCtrl* GetTabControl();
    void SetTitle(LPCTSTR caption);

    // Modeless: only the close box. Builds the frame, runs OnInitDialog and shows it.
    virtual BOOL Create(CWnd* parent = nullptr, DWORD style = static_cast<DWORD>(-1), DWORD exStyle = 0);
    // Modal, with OK ("确定") and Cancel ("取消"); OK leaves the page first and stays when that fails.
    virtual INT_PTR DoModal();
    void EndDialog(int result);

    // Fills the tabs with the pages' captions and shows the start page (creating its window).
    virtual BOOL OnInitDialog();

    DECLARE_MESSAGE_MAP()

protected:
    void DefaultClose() override;  // modeless: destroy the window; modal: end as IDCANCEL
    void OnSheetOK();
    void OnSheetCancel();

    CString m_strCaption;
    CWnd* m_pParentWnd = nullptr;
    UINT m_nStartPage = 0;

private:
    friend bool SheetSelectTab(WndState& sheet, int index);
    bool Activate(int index);
    WndState& Build(bool modal);
    CRect PageArea() const;

    std::vector<CPropertyPage*> m_pages;  // not owned
    CTabCtrl m_tab;
    int m_active = -1;
};

// A tab click on the sheet window (platform/input.h): switches pages as SetActivePage does.
bool SheetSelectTab(WndState& sheet, int index);
