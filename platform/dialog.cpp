/*
 * Turns a dialog template into a tree of WndState nodes and runs it modally or modeless. DoModal
 * and both Create overloads go through BuildWindow, announce the finished window to the backend,
 * call OnInitDialog, and only then make it visible. Ending is indirect: EndDialog records the
 * result on the window state, and the loop in DoModal notices it, after which the window is
 * destroyed and the owner enabled again.
 */
#include "platform/dialog.h"

#include <cstdio>

#include "platform/icon.h"
#include "platform/runtime.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT idTemplate, CWnd* parent) : m_idTemplate(idTemplate), m_pParentWnd(parent) {}

// Keeps its own copy of t, which GetTemplate prefers to a registered template with the same id.
CDialog::CDialog(const DlgTemplate& t, CWnd* parent) : m_idTemplate(t.id), m_pParentWnd(parent), m_template(t) {}

const DlgTemplate* CDialog::GetTemplate() const {
    if (m_template) return &*m_template;
    return FindDlgTemplate(m_idTemplate);
}

namespace {
// Adding 1 before the division rounds to the nearest pixel: 9 points give 37 / 3 = 12, and 11
// points give 45 / 3 = 15.
int pointsToPixels(int points) { return (points * 4 + 1) / 3; }  // 96 pixels per inch
}  // namespace

WndState* CDialog::BuildWindow(WndState* parent, WndKind kind) {
    const DlgTemplate* t = GetTemplate();
    if (!t) {
        std::fprintf(stderr, "dialog template %u is missing\n", m_idTemplate);
        return nullptr;
    }
    WndState* w;
    if (parent) {
        parent->children.push_back(std::make_unique<WndState>());
        w = parent->children.back().get();
        w->parent = parent;
        w->kind = kind;
        w->object = this;
        m_hWnd = w;
    } else {
        w = &CreateTopLevel(kind);
    }
    w->id = static_cast<int>(t->id);
    w->text = t->caption;
    w->rect = CRect(0, 0, t->cx * kPixelsPerDlgUnit, t->cy * kPixelsPerDlgUnit);
    w->font.face = t->fontFace;
    w->font.height = pointsToPixels(t->fontPoints);
    w->visible = false;
    for (const DlgControl& c : t->controls) {
        auto n = std::make_unique<WndState>();
        n->kind = c.kind;
        n->id = c.id;
        n->style = c.style;
        n->text = (c.kind == WndKind::ComboList) ? CString() : c.text;
        n->items = c.items;
        n->icon = c.icon ? FindIcon(c.icon) : nullptr;
        n->enabled = (c.style & WS_DISABLED) == 0;
        n->visible = !c.hidden;
        n->rect = CRect(c.x * kPixelsPerDlgUnit, c.y * kPixelsPerDlgUnit, (c.x + c.cx) * kPixelsPerDlgUnit,
                        (c.y + c.cy) * kPixelsPerDlgUnit);
        n->parent = w;
        n->standIn = MakeStandIn(c.kind);
        // The raw address stays valid after the push_back below, because the unique_ptr moves and
        // the node itself does not.
        n->standIn->m_hWnd = n.get();
        w->children.push_back(std::move(n));
    }
    PlatformChildrenChanged(*w);
    if (parent) PlatformChildrenChanged(*parent);  // the page's id is set after it joined the sheet
    return w;
}

INT_PTR CDialog::DoModal() {
    if (m_hWnd) return -1;
    Runtime& rt = Runtime::Get();
    WndState* w = BuildWindow(nullptr, WndKind::Dialog);
    if (!w) return -1;
    w->modal = true;
    // The owner (the parent's top-level window, else the window of the running modal loop) waits disabled.
    WndState* owner = m_pParentWnd && m_pParentWnd->m_hWnd ? m_pParentWnd->m_hWnd->TopLevel() : platform::InnermostModal();
    bool ownerDisabled = false;
    // An owner that is already disabled, for example by another dialog, is left alone here and is
    // not enabled at the end either.
    if (owner && owner->enabled) {
        owner->enabled = false;
        rt.changed(*owner, WndChange::Enabled);
        ownerDisabled = true;
    }
    rt.modalStack.push_back(w);
    rt.backend().Created(*w);
    OnInitDialog();
    // OnInitDialog may already have ended the dialog or destroyed its window. It is then not
    // shown, and the loop condition below holds from the start.
    if (m_hWnd == w && !w->modalDone) {
        w->visible = true;
        rt.changed(*w, WndChange::Visible);
    }
    rt.backend().RunModalLoop(*w, [this, w] { return m_hWnd != w || w->modalDone; });
    // A window destroyed during the loop has no result left to read, so it counts as cancelled.
    int result = m_hWnd == w ? w->modalResult : IDCANCEL;
    std::erase(rt.modalStack, w);
    if (m_hWnd == w) DestroyWindow();
    // The owner can be destroyed while the loop runs, so it must be looked up before it is
    // touched.
    if (ownerDisabled && rt.isAlive(owner)) {
        owner->enabled = true;
        rt.changed(*owner, WndChange::Enabled);
    }
    return result;
}

BOOL CDialog::Create(UINT idTemplate, CWnd* parent) {
    if (m_hWnd) return FALSE;
    m_idTemplate = idTemplate;
    // A template given to the constructor would hide the registered one in GetTemplate, so it is
    // dropped unless its id matches.
    if (m_template && m_template->id != idTemplate) m_template.reset();
    m_pParentWnd = parent;
    return Create();
}

BOOL CDialog::Create() {
    if (m_hWnd) return FALSE;
    WndState* w = BuildWindow(nullptr, WndKind::Dialog);
    if (!w) return FALSE;
    Runtime& rt = Runtime::Get();
    rt.backend().Created(*w);
    OnInitDialog();
    if (m_hWnd == w) {
        w->visible = true;
        rt.changed(*w, WndChange::Visible);
    }
    return TRUE;
}

void CDialog::EndDialog(int result) {
    if (!m_hWnd) return;
    if (m_hWnd->modal) {
        m_hWnd->modalDone = true;
        m_hWnd->modalResult = result;
    }
    // Hiding leaves m_hWnd set: DoModal destroys a modal window after its loop, while a modeless
    // one still exists and makes Create return FALSE.
    ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DefaultClose() { OnCancel(); }
