/*
 * Runs a tabbed window over pages it does not own. Create and DoModal both call Build for the
 * frame, the tab strip and any buttons, then OnInitDialog, which fills the tabs and opens the
 * start page; from then on Activate makes the page changes, asked for by a tab click or by
 * SetActivePage. A page's window is built when the page is first shown and only hidden when it is
 * left. Handlers called on the way may close the sheet, so m_hWnd is compared with the remembered
 * window after them.
 */
#include "platform/propertysheet.h"

#include <algorithm>

#include "platform/runtime.h"

namespace {
constexpr int kMargin = 6;
constexpr int kTabHeight = 24;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
}  // namespace

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_COMMAND(IDOK, &CPropertySheet::OnSheetOK)
    ON_COMMAND(IDCANCEL, &CPropertySheet::OnSheetCancel)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet(LPCTSTR caption, CWnd* parent, UINT selectPage)
    : m_strCaption(caption), m_pParentWnd(parent), m_nStartPage(selectPage) {}

void CPropertySheet::AddPage(CPropertyPage* page) {
    if (!page) return;
    page->m_pSheet = this;
    m_pages.push_back(page);
    // Before the window exists no tab is needed: OnInitDialog fills the strip from m_pages.
    if (m_hWnd && m_tab.m_hWnd) {
        m_tab.m_hWnd->items.push_back(page->GetCaption());
        Runtime::Get().changed(*m_tab.m_hWnd, WndChange::Items);
    }
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
    auto it = std::find(m_pages.begin(), m_pages.end(), page);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

int CPropertySheet::GetActiveIndex() const {
    // m_active counts only while there is a window; before that the start page answers, or page 0
    // when m_nStartPage is past the last page.
    if (!m_hWnd) return static_cast<int>(m_nStartPage) < GetPageCount() ? static_cast<int>(m_nStartPage) : 0;
    return m_active;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(GetActiveIndex()); }

BOOL CPropertySheet::SetActivePage(int index) {
    // Without a window only the start page is noted; no page hook runs until Activate.
    if (!m_hWnd) {
        if (index < 0 || index >= GetPageCount()) return FALSE;
        m_nStartPage = static_cast<UINT>(index);
        return TRUE;
    }
    return Activate(index) ? TRUE : FALSE;
}

// A page that is not in the sheet has index -1, which both paths refuse.
BOOL CPropertySheet::SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }

CTabCtrl* CPropertySheet::GetTabControl() { return m_tab.m_hWnd ? &m_tab : nullptr; }

void CPropertySheet::SetTitle(LPCTSTR caption) {
    m_strCaption = caption;
    if (m_hWnd) SetWindowText(caption);
}

// One area fits all pages: the largest template width and the largest height, taken separately,
// and at least 200 by 100. With pages no bigger than that the result is (8, 30, 208, 130).
CRect CPropertySheet::PageArea() const {
    int w = 0, h = 0;
    for (const CPropertyPage* p : m_pages) {
        if (const DlgTemplate* t = p->GetTemplate()) {
            w = std::max(w, t->cx * kPixelsPerDlgUnit);
            h = std::max(h, t->cy * kPixelsPerDlgUnit);
        }
    }
    w = std::max(w, 200);
    h = std::max(h, 100);
    return CRect(kMargin + 2, kMargin + kTabHeight, kMargin + 2 + w, kMargin + kTabHeight + h);
}

// For the page area (8, 30, 208, 130) the frame is 216 wide and 138 high, or 167 high when modal;
// Cancel then spans x 135 to 210 and OK 54 to 129.
WndState& CPropertySheet::Build(bool modal) {
    WndState& w = CreateTopLevel(WndKind::Sheet);
    w.text = m_strCaption;
    w.modal = modal;
    w.font.face = "System";
    w.font.height = 12;
    CRect area = PageArea();
    int width = area.right + 2 + kMargin;
    int height = area.bottom + 2 + kMargin + (modal ? kButtonHeight + kMargin : 0);
    w.rect = CRect(0, 0, width, height);

    auto addChild = [&w](WndKind kind, int id, const CString& text, CRect r) -> WndState& {
        auto n = std::make_unique<WndState>();
        n->kind = kind;
        n->id = id;
        n->text = text;
        n->rect = r;
        n->visible = true;
        n->parent = &w;
        n->standIn = MakeStandIn(kind);
        n->standIn->m_hWnd = n.get();
        w.children.push_back(std::move(n));
        PlatformChildrenChanged(w);
        // The node itself is on the heap, so this reference stays valid when the vector grows for
        // the next child.
        return *w.children.back();
    };
    WndState& tab = addChild(WndKind::Tab, AFX_IDC_TAB_CONTROL, CString(),
                             CRect(kMargin, kMargin, area.right + 2, area.bottom + 2));
    m_tab.Attach(&tab);
    if (modal) {
        int y = area.bottom + 2 + kMargin;
        int x2 = width - kMargin;
        addChild(WndKind::Button, IDCANCEL, "取消", CRect(x2 - kButtonWidth, y, x2, y + kButtonHeight));
        addChild(WndKind::Button, IDOK, "确定",
                 CRect(x2 - 2 * kButtonWidth - kMargin, y, x2 - kButtonWidth - kMargin, y + kButtonHeight));
    }
    // An index left from an earlier window would make Activate try to leave that page first.
    m_active = -1;
    return w;
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD, DWORD) {
    if (m_hWnd) return FALSE;
    if (parent) m_pParentWnd = parent;
    WndState& w = Build(false);
    Runtime& rt = Runtime::Get();
    rt.backend().Created(w);
    OnInitDialog();
    // OnInitDialog can destroy the window, so w is compared by address before it is used again.
    if (m_hWnd == &w) {
        w.visible = true;
        rt.changed(w, WndChange::Visible);
    }
    return TRUE;
}

INT_PTR CPropertySheet::DoModal() {
    if (m_hWnd) return -1;
    Runtime& rt = Runtime::Get();
    WndState& w = Build(true);
    // Looked up before the sheet goes on modalStack, or InnermostModal would return the sheet
    // itself.
    WndState* owner = m_pParentWnd && m_pParentWnd->m_hWnd ? m_pParentWnd->m_hWnd->TopLevel() : platform::InnermostModal();
    bool ownerDisabled = false;
    // An owner that was already disabled stays so afterwards: only the call that disabled it
    // enables it again.
    if (owner && owner->enabled) {
        owner->enabled = false;
        rt.changed(*owner, WndChange::Enabled);
        ownerDisabled = true;
    }
    rt.modalStack.push_back(&w);
    rt.backend().Created(w);
    OnInitDialog();
    if (m_hWnd == &w && !w.modalDone) {
        w.visible = true;
        rt.changed(w, WndChange::Visible);
    }
    WndState* wp = &w;
    rt.backend().RunModalLoop(w, [this, wp] { return m_hWnd != wp || wp->modalDone; });
    // Read before DestroyWindow below; a window that vanished during the loop counts as cancelled.
    int result = m_hWnd == wp ? wp->modalResult : IDCANCEL;
    std::erase(rt.modalStack, wp);
    if (m_hWnd == wp) DestroyWindow();
    // The owner may have been destroyed while the loop ran.
    if (ownerDisabled && rt.isAlive(owner)) {
        owner->enabled = true;
        rt.changed(*owner, WndChange::Enabled);
    }
    return result;
}

void CPropertySheet::EndDialog(int result) {
    if (!m_hWnd) return;
    // A modal window is only marked and hidden: DoModal's loop sees modalDone, then DoModal reads
    // modalResult from the node and destroys it. A modeless window goes at once and result is not
    // used.
    if (m_hWnd->modal) {
        m_hWnd->modalDone = true;
        m_hWnd->modalResult = result;
        ShowWindow(SW_HIDE);
    } else {
        DestroyWindow();
    }
}

BOOL CPropertySheet::OnInitDialog() {
    if (!m_tab.m_hWnd) return FALSE;
    // Pages that AddPage put on the live strip are in m_pages too; without the clear their tabs
    // would appear twice.
    m_tab.m_hWnd->items.clear();
    for (const CPropertyPage* p : m_pages) m_tab.m_hWnd->items.push_back(p->GetCaption());
    Runtime::Get().changed(*m_tab.m_hWnd, WndChange::Items);
    if (!m_pages.empty()) {
        int start = static_cast<int>(m_nStartPage) < GetPageCount() ? static_cast<int>(m_nStartPage) : 0;
        Activate(start);
    }
    return TRUE;
}

// The current page must agree through OnKillActive before anything changes, and m_active is set
// before the new page's OnInitDialog and OnSetActive, so that GetActivePage names the new page
// inside them. False for a bad index, a refusal or a sheet closed meanwhile.
bool CPropertySheet::Activate(int index) {
    if (!m_hWnd || index < 0 || index >= GetPageCount()) return false;
    Runtime& rt = Runtime::Get();
    WndState* sheet = m_hWnd;
    CPropertyPage* next = m_pages[static_cast<size_t>(index)];
    if (index == m_active && next->m_hWnd) return true;
    if (m_active >= 0) {
        CPropertyPage* cur = m_pages[static_cast<size_t>(m_active)];
        if (cur->m_hWnd) {
            if (!cur->OnKillActive()) {
                // The page refused to be left: it stays, and so does its tab.
                if (m_tab.m_hWnd) {
                    m_tab.m_hWnd->curSel = m_active;
                    rt.changed(*m_tab.m_hWnd, WndChange::Selection);
                }
                return false;
            }
            cur->ShowWindow(SW_HIDE);
        }
    }
    if (m_hWnd != sheet) return false;
    m_active = index;
    if (!next->m_hWnd) {
        WndState* pw = next->BuildWindow(sheet, WndKind::Dialog);
        if (pw) {
            CRect area = PageArea();
            pw->rect = CRect(area.left, area.top, area.left + pw->rect.Width(), area.top + pw->rect.Height());
            // Set for each new window: OnInitDialog fills the controls, so the OnSetActive that
            // follows must not do it again.
            next->m_firstSetActive = true;
            rt.backend().Created(*pw);
            next->OnInitDialog();
        }
    }
    if (next->m_hWnd) {
        next->OnSetActive();
        next->ShowWindow(SW_SHOW);
    }
    if (m_tab.m_hWnd) {
        m_tab.m_hWnd->curSel = index;
        rt.changed(*m_tab.m_hWnd, WndChange::Selection);
    }
    return true;
}

void CPropertySheet::OnSheetOK() {
    CPropertyPage* cur = GetActivePage();
    // Only the shown page is asked; pages left earlier have already passed OnKillActive.
    if (cur && cur->m_hWnd && !cur->OnKillActive()) return;
    EndDialog(IDOK);
}

// OnKillActive is not called, so edits on the shown page stay out of its members; pages left
// earlier have already written theirs.
void CPropertySheet::OnSheetCancel() { EndDialog(IDCANCEL); }

void CPropertySheet::DefaultClose() {
    if (m_hWnd && m_hWnd->modal)
        EndDialog(IDCANCEL);
    else
        DestroyWindow();
}

bool SheetSelectTab(WndState& sheet, int index) {
    // Null when the window's object is not a property sheet; the result is then false.
    auto* s = dynamic_cast<CPropertySheet*>(sheet.Object());
    return s && s->Activate(index);
}
