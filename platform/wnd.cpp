/*
 * Keeps the tree of window nodes and the CWnd objects attached to it in step. Setters write to the
 * node and then report the change to the Runtime, mostly after checking that the value differs;
 * getters read the node, and without one they give empty answers. Look-ups by id go through a
 * cached index per parent, shared by the whole process, which must be marked stale when children
 * change. Messages run from SendMessage through OnWndMsg and the message maps to a handler or a
 * default. Destruction first unlinks nodes, timers and objects, then frees the nodes, and calls
 * PostNcDestroy last.
 */
#include "platform/wnd.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_map>

#include "platform/button.h"
#include "platform/colorbutton.h"
#include "platform/combobox.h"
#include "platform/dataexchange.h"
#include "platform/dc.h"
#include "platform/edit.h"
#include "platform/ipaddressctrl.h"
#include "platform/runtime.h"
#include "platform/static.h"
#include "platform/tabctrl.h"
#include "platform/textcodec.h"
#include "platform/winapp.h"

// ---------------------------------------------------------------- WndState

namespace {

// Children by id of the nodes looked up in: (id, position in children) sorted by id, one entry
// per id (the first child that has it). Rebuilt on the first look-up after a change.
struct ChildIndex {
    std::vector<std::pair<int, int>> byId;  // (id, first child with it), by id
    std::vector<int> dense;                 // child index + 1 by id - lowId (0: none), when ids lie close
    int lowId = 0;
    // Number of children when the index was made; a different number now means it is out of date.
    size_t count = 0;
    bool stale = true;
};

std::unordered_map<const WndState*, ChildIndex>& ChildIndexes() {
    // Kept to the end of the process: nodes destroyed at exit still find it.
    static auto* indexes = new std::unordered_map<const WndState*, ChildIndex>;
    return *indexes;
}

// The node looked up in last and its index: a page's controls are looked up one after another.
const WndState* g_lastParent = nullptr;
// Set and cleared together with g_lastParent; points into the map of ChildIndexes, so it must be
// dropped before that entry is erased.
ChildIndex* g_lastIndex = nullptr;

}  // namespace

// Needed above all when the number of children stays the same, as when an id changes or one child
// replaces another: Child notices a changed count by itself, but not these. A parent that was
// never looked up in has no index yet, and nothing needs marking.
void PlatformChildrenChanged(const WndState& parent) {
    auto it = ChildIndexes().find(&parent);
    if (it != ChildIndexes().end()) it->second.stale = true;
}

WndState::WndState() = default;
// Both caches are keyed by address. Without this, a later node allocated at the same address would
// find the index of the dead one.
WndState::~WndState() {
    if (g_lastParent == this) g_lastParent = nullptr, g_lastIndex = nullptr;
    ChildIndexes().erase(this);
}

namespace {

// Index of a window's children by id, made again when they have changed.
[[gnu::noinline]] void Reindex(ChildIndex& ix, const std::vector<std::unique_ptr<WndState>>& children) {
    ix.byId.clear();
    ix.byId.reserve(children.size());
    for (size_t i = 0; i < children.size(); ++i) ix.byId.emplace_back(children[i]->id, static_cast<int>(i));
    // Stable, so children sharing an id stay in child order and the unique below keeps the first
    // of them.
    std::stable_sort(ix.byId.begin(), ix.byId.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    ix.byId.erase(std::unique(ix.byId.begin(), ix.byId.end(), [](const auto& x, const auto& y) { return x.first == y.first; }),
                  ix.byId.end());
    // Ids from 0 up, when they lie close, by direct index; others (negative ids, far ones) by
    // search.
    ix.dense.clear();
    // First entry with an id of 0 or more; negative ids stay out of the direct table and are found
    // by search.
    auto low = std::lower_bound(ix.byId.begin(), ix.byId.end(), 0, [](const auto& e, int id) { return e.first < id; });
    if (low != ix.byId.end()) {
        const long long span = static_cast<long long>(ix.byId.back().first) - low->first + 1;
        // Bounds the memory of the table. Two children with ids 1 and 10000 span 10000, over the
        // limit of 2 * 16 + 4096 = 4128, so they are searched; ids 1 and 4000 span 4000 and get
        // the table. The long long arithmetic keeps far ids from overflowing.
        if (span <= 16 * static_cast<long long>(ix.byId.size()) + 4096) {
            ix.lowId = low->first;
            ix.dense.assign(static_cast<size_t>(span), 0);
            // Position + 1 is stored so that 0 can mean no child: ids 1000 and 1002 at positions 0
            // and 1 give {1, 0, 2}.
            for (auto e = low; e != ix.byId.end(); ++e) ix.dense[static_cast<size_t>(e->first - ix.lowId)] = e->second + 1;
        }
    }
    ix.count = children.size();
    ix.stale = false;
}

// Binary search in byId, for ids below lowId and for parents without a direct table; null when no
// child has the id.
[[gnu::noinline]] WndState* SearchChild(const ChildIndex& ix, const std::vector<std::unique_ptr<WndState>>& children,
                                        int childId) {
    auto it = std::lower_bound(ix.byId.begin(), ix.byId.end(), childId, [](const auto& e, int id) { return e.first < id; });
    if (it == ix.byId.end() || it->first != childId) return nullptr;
    return children[static_cast<size_t>(it->second)].get();
}

}  // namespace

// Finds a direct child by id, not a deeper descendant. The index is made or renewed here on
// demand, so even this const look-up changes the shared cache.
WndState* WndState::Child(int childId) const {
    if (g_lastParent != this) [[unlikely]] {
        g_lastIndex = &ChildIndexes()[this];  // map nodes stay put when others come and go
        g_lastParent = this;
    }
    ChildIndex& ix = *g_lastIndex;
    // A change to the number of children is noticed here even when not reported.
    if (ix.stale || ix.count != children.size()) [[unlikely]]
        Reindex(ix, children);
    // The table reaches up to the largest id, so an id beyond its end has no child and needs no
    // search. An id below lowId may still be a negative one and goes on to SearchChild.
    if (!ix.dense.empty() && childId >= ix.lowId) {
        const size_t at = static_cast<size_t>(childId - ix.lowId);
        if (at >= ix.dense.size()) return nullptr;
        const int i = ix.dense[at];
        return i ? children[static_cast<size_t>(i - 1)].get() : nullptr;
    }
    return SearchChild(ix, children, childId);
}

WndState* WndState::TopLevel() {
    WndState* w = this;
    while (w->parent) w = w->parent;
    return w;
}

CWnd* WndState::Object() const { return object ? object : standIn.get(); }

bool WndState::IsShown() const {
    for (const WndState* w = this; w; w = w->parent)
        if (!w->visible) return false;
    return true;
}

// The class has to suit the kind, because callers cast what GetDlgItem returns: CheckDlgButton,
// for one, treats the object as a CButton. The new object is not tied to a node here.
std::unique_ptr<CWnd> MakeStandIn(WndKind kind) {
    switch (kind) {
    case WndKind::Static:
    case WndKind::Group: return std::make_unique<CStatic>();
    case WndKind::Edit: return std::make_unique<CEdit>();
    case WndKind::ComboList:
    case WndKind::ComboEdit: return std::make_unique<CComboBox>();
    case WndKind::Button:
    case WndKind::Check:
    case WndKind::Radio: return std::make_unique<CButton>();
    case WndKind::IpAddress: return std::make_unique<CIPAddressCtrl>();
    case WndKind::ColorButton: return std::make_unique<CColorButton>();
    case WndKind::Tab: return std::make_unique<CTabCtrl>();
    default: return std::make_unique<CWnd>();
    }
}

// ---------------------------------------------------------------- destroying

namespace {

// Appends the children before their parent, so the window being destroyed comes last in the list.
void collectPostOrder(WndState* w, std::vector<WndState*>& out) {
    for (auto& c : w->children) collectPostOrder(c.get(), out);
    out.push_back(w);
}

// Kinds whose window goes when its C++ object is destroyed. Objects on other kinds, the controls,
// just let go of the node, which belongs to its parent.
bool ownsItsWindow(WndKind k) { return k == WndKind::Window || k == WndKind::Dialog || k == WndKind::Sheet; }

}  // namespace

// Works in stages, since callbacks must not meet a half-removed tree: collect the nodes, cut their
// links, free them, then notify the objects. A null node, or one the runtime no longer holds
// alive, is ignored.
void PlatformDestroyWindow(WndState* wnd) {
    Runtime& rt = Runtime::Get();
    if (!wnd || !rt.isAlive(wnd)) return;
    std::vector<WndState*> nodes;
    collectPostOrder(wnd, nodes);
    std::vector<CWnd*> objects;
    for (WndState* n : nodes) {
        rt.backend().Destroying(*n);
        std::erase_if(rt.timers, [n](const Runtime::Timer& t) { return t.wnd == n; });
        std::erase(rt.modalStack, n);
        // A modal window destroyed before it was given a result ends with IDCANCEL; a result
        // already set is kept.
        if (n->modal && !n->modalDone) {
            n->modalDone = true;
            n->modalResult = IDCANCEL;
        }
        if (n->object) {
            // The object may have moved on to another node, and that handle must survive.
            if (n->object->m_hWnd == n) n->object->m_hWnd = nullptr;
            // An object already in ~CWnd has lost its derived part, so it gets no PostNcDestroy
            // call.
            if (!n->object->m_inDestructor) objects.push_back(n->object);
            n->object = nullptr;
        }
        if (n->standIn) n->standIn->m_hWnd = nullptr;
    }
    if (wnd->parent) {
        auto& sib = wnd->parent->children;
        auto it = std::find_if(sib.begin(), sib.end(), [wnd](const auto& p) { return p.get() == wnd; });
        if (it != sib.end()) {
            // Holds the node until the end of this block, so it and its subtree are freed after
            // the parent's list and index state are in order again.
            std::unique_ptr<WndState> gone = std::move(*it);
            sib.erase(it);
            PlatformChildrenChanged(*wnd->parent);
        }
    } else {
        rt.takeTopLevel(wnd);
    }
    rt.backend().TimersChanged();
    // Runs children first, with m_hWnd already null and the nodes gone, so an override can't use
    // the window any more.
    for (CWnd* o : objects) o->PostNcDestroy();
}

// ---------------------------------------------------------------- CWnd

CWnd::CWnd() = default;

CWnd::~CWnd() {
    // Must come first: PlatformDestroyWindow reads it to leave this object out of the
    // PostNcDestroy calls.
    m_inDestructor = true;
    if (!m_hWnd) return;
    if (m_hWnd->object == this && ownsItsWindow(m_hWnd->kind)) {
        PlatformDestroyWindow(m_hWnd);
    } else if (m_hWnd->object == this) {
        m_hWnd->object = nullptr;
    }
    m_hWnd = nullptr;
}

WndState& CWnd::CreateTopLevel(WndKind kind) {
    WndState& w = Runtime::Get().addTopLevel();
    w.kind = kind;
    w.object = this;
    m_hWnd = &w;
    return w;
}

// Fails for a null handle or when this object already has a window; call Detach first to bind it
// to another one.
BOOL CWnd::Attach(HWND hwnd) {
    if (!hwnd || m_hWnd) return FALSE;
    m_hWnd = hwnd;
    hwnd->object = this;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND h = m_hWnd;
    // If another object has since been attached to the node, that one stays.
    if (h && h->object == this) h->object = nullptr;
    m_hWnd = nullptr;
    return h;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (!parent || !parent->m_hWnd) return FALSE;
    // Also FALSE when the parent has no child with this id, as Attach refuses the null handle.
    return Attach(parent->m_hWnd->Child(static_cast<int>(id)));
}

CWnd* CWnd::FromHandle(HWND hwnd) { return hwnd ? hwnd->Object() : nullptr; }

void CWnd::SetWindowText(LPCTSTR text) {
    if (!m_hWnd) return;
    CString t(text);
    // The remembered number no longer describes the text, so it is dropped even if the new text
    // turns out to be the same.
    m_hWnd->hasShownValue = false;
    if (m_hWnd->kind == WndKind::ComboList) {
        // A drop-down list shows only its entries: the text selects the entry equal to it,
        // and a text no entry has changes nothing.
        auto& items = m_hWnd->items;
        auto it = std::find(items.begin(), items.end(), t);
        if (it == items.end()) return;
        // With duplicate entries the first equal one is selected.
        m_hWnd->curSel = static_cast<int>(it - items.begin());
        m_hWnd->text = t;
        Runtime::Get().changed(*m_hWnd, WndChange::Selection);
        return;
    }
    if (m_hWnd->text == t) return;
    m_hWnd->text = t;
    Runtime::Get().changed(*m_hWnd, WndChange::Text);
}

void CWnd::GetWindowText(CString& text) const { text = m_hWnd ? m_hWnd->text : CString(); }

// Writes at most maxCount bytes including the terminator and returns the length without it. With
// maxCount 4 and a text of two double-byte characters, 3 bytes are available, so one character is
// copied and the result is 2.
int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const {
    if (!buffer || maxCount <= 0) return 0;
    CString t;
    GetWindowText(t);
    // Never cut a double-byte character in half.
    const int safe = platform::WholeCharsWithin(t, maxCount - 1);
    std::memcpy(buffer, t.GetString(), static_cast<size_t>(safe));
    buffer[safe] = '\0';
    return safe;
}

int CWnd::GetWindowTextLength() const { return m_hWnd ? m_hWnd->text.GetLength() : 0; }

BOOL CWnd::EnableWindow(BOOL enable) {
    if (!m_hWnd) return FALSE;
    BOOL wasDisabled = m_hWnd->enabled ? FALSE : TRUE;
    bool e = enable != FALSE;
    if (m_hWnd->enabled != e) {
        m_hWnd->enabled = e;
        Runtime::Get().changed(*m_hWnd, WndChange::Enabled);
    }
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const { return m_hWnd && m_hWnd->enabled ? TRUE : FALSE; }

BOOL CWnd::ShowWindow(int cmdShow) {
    if (!m_hWnd) return FALSE;
    BOOL was = m_hWnd->visible ? TRUE : FALSE;
    // Child windows skip this part; for them both commands just mean show.
    if ((cmdShow == SW_MINIMIZE || cmdShow == SW_RESTORE) && !m_hWnd->parent) {
        const bool iconic = cmdShow == SW_MINIMIZE;
        if (m_hWnd->iconic != iconic) {
            m_hWnd->iconic = iconic;
            Runtime::Get().changed(*m_hWnd, WndChange::Iconic);
        }
    }
    // Everything but SW_HIDE shows the window, so minimising a hidden window also makes it
    // visible.
    bool v = cmdShow != SW_HIDE;
    if (m_hWnd->visible != v) {
        m_hWnd->visible = v;
        Runtime::Get().changed(*m_hWnd, WndChange::Visible);
    }
    return was;
}

BOOL CWnd::IsWindowVisible() const { return m_hWnd && m_hWnd->IsShown() ? TRUE : FALSE; }

BOOL CWnd::IsIconic() const { return m_hWnd && m_hWnd->iconic ? TRUE : FALSE; }

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
    if (!m_hWnd) return nullptr;
    HICON& slot = bigIcon ? m_hWnd->icon : m_hWnd->smallIcon;
    HICON was = slot;
    if (was != icon) {
        slot = icon;
        Runtime::Get().changed(*m_hWnd, WndChange::Icon);
    }
    return was;
}

HICON CWnd::GetIcon(BOOL bigIcon) const {
    if (!m_hWnd) return nullptr;
    return bigIcon ? m_hWnd->icon : m_hWnd->smallIcon;
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL) {
    if (!m_hWnd) return;
    CRect r(x, y, x + width, y + height);
    if (m_hWnd->rect == r) return;
    m_hWnd->rect = r;
    Runtime::Get().changed(*m_hWnd, WndChange::Rect);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    if (rect) MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

namespace {
// Screen position of a window's client origin.
CPoint clientOrigin(const WndState* w) {
    CPoint p;
    // Adds up the positions from the window to its top-level parent: a control at (10, 20) in a
    // dialog at (100, 50) gives (110, 70). No frame or title bar is added, so window and client
    // origin coincide in this model.
    for (; w; w = w->parent) {
        p.x += w->rect.left;
        p.y += w->rect.top;
    }
    return p;
}
}  // namespace

void CWnd::GetWindowRect(LPRECT rect) const {
    if (!rect) return;
    if (!m_hWnd) { *rect = RECT{}; return; }
    CPoint o = clientOrigin(m_hWnd);
    *rect = RECT{o.x, o.y, o.x + m_hWnd->rect.Width(), o.y + m_hWnd->rect.Height()};
}

void CWnd::GetClientRect(LPRECT rect) const {
    if (!rect) return;
    *rect = m_hWnd ? RECT{0, 0, m_hWnd->rect.Width(), m_hWnd->rect.Height()} : RECT{};
}

void CWnd::ScreenToClient(LPRECT rect) const {
    if (!rect || !m_hWnd) return;
    CPoint o = clientOrigin(m_hWnd);
    static_cast<CRect*>(rect)->OffsetRect(-o.x, -o.y);
}

void CWnd::ScreenToClient(POINT* pt) const {
    if (!pt || !m_hWnd) return;
    CPoint o = clientOrigin(m_hWnd);
    pt->x -= o.x;
    pt->y -= o.y;
}

void CWnd::ClientToScreen(LPRECT rect) const {
    if (!rect || !m_hWnd) return;
    CPoint o = clientOrigin(m_hWnd);
    static_cast<CRect*>(rect)->OffsetRect(o.x, o.y);
}

void CWnd::ClientToScreen(POINT* pt) const {
    if (!pt || !m_hWnd) return;
    CPoint o = clientOrigin(m_hWnd);
    pt->x += o.x;
    pt->y += o.y;
}

// A null font is ignored and does not reset the window to the default. The change is reported even
// when the font is the same as before.
void CWnd::SetFont(CFont* font, BOOL) {
    if (!m_hWnd || !font) return;
    m_hWnd->font = font->Spec();
    Runtime::Get().changed(*m_hWnd, WndChange::Font);
}

// Takes the whole font from the nearest window, starting with this one, that names a face; sizes
// set on a node without a face are passed over. Falls back to the default FontSpec.
FontSpec CWnd::GetFontSpec() const {
    for (const WndState* w = m_hWnd; w; w = w->parent)
        if (!w->font.face.IsEmpty()) return w->font;
    return FontSpec();
}

CWnd* CWnd::GetDlgItem(int id) const {
    if (!m_hWnd) return nullptr;
    WndState* c = m_hWnd->Child(id);
    return c ? c->Object() : nullptr;
}

int CWnd::GetDlgCtrlID() const { return m_hWnd ? m_hWnd->id : 0; }

CWnd* CWnd::GetParent() const { return m_hWnd && m_hWnd->parent ? m_hWnd->parent->Object() : nullptr; }

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    if (CWnd* c = GetDlgItem(id)) c->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    // Emptied first, so an id without a control gives an empty text and length 0 instead of
    // leaving the caller's old text.
    text.Empty();
    if (CWnd* c = GetDlgItem(id)) c->GetWindowText(text);
    return text.GetLength();
}

void CWnd::CheckDlgButton(int id, UINT check) {
    // The cast is unchecked: id must name a control whose object is a CButton.
    if (CWnd* c = GetDlgItem(id)) static_cast<CButton*>(c)->SetCheck(static_cast<int>(check));
}

UINT CWnd::IsDlgButtonChecked(int id) const {
    WndState* c = m_hWnd ? m_hWnd->Child(id) : nullptr;
    return c ? static_cast<UINT>(c->check) : 0;
}

// Setting a timer again with the same id restarts it with the new period instead of adding a
// second one. The first message is due one full period from now: at 5000 ms with elapse 250, at
// 5250. An elapse of 0 counts as 1 ms.
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void*) {
    if (!m_hWnd) return 0;
    Runtime& rt = Runtime::Get();
    UINT period = elapse == 0 ? 1 : elapse;
    std::uint64_t due = rt.backend().NowMs() + period;
    for (auto& t : rt.timers) {
        if (t.wnd == m_hWnd && t.id == id) {
            t.period = period;
            t.due = due;
            rt.backend().TimersChanged();
            return id;
        }
    }
    rt.timers.push_back(Runtime::Timer{m_hWnd, id, period, due, rt.timerSeq++, false});
    rt.backend().TimersChanged();
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) {
    if (!m_hWnd) return FALSE;
    Runtime& rt = Runtime::Get();
    HWND h = m_hWnd;
    size_t n = std::erase_if(rt.timers, [h, id](const Runtime::Timer& t) { return t.wnd == h && t.id == id; });
    // The backend is told when something was removed, since the next due time may have changed.
    if (n) rt.backend().TimersChanged();
    return n ? TRUE : FALSE;
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
    return Runtime::Get().backend().MessageBox(m_hWnd, CString(text), CString(caption ? caption : AfxGetAppName()),
                                               type);
}

// Runs DoDataExchange in the given direction. A binding that fails throws DataExchangeFailure,
// which skips the bindings after it; what earlier ones transferred stays transferred. Other
// exceptions pass through to the caller.
BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    if (!m_hWnd) return FALSE;
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const DataExchangeFailure&) {
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

BOOL CWnd::DestroyWindow() {
    if (!m_hWnd) return FALSE;
    // An override of PostNcDestroy may delete this object during the call, so no member is used
    // afterwards.
    PlatformDestroyWindow(m_hWnd);
    return TRUE;
}

void CWnd::DefaultClose() { DestroyWindow(); }

CWnd* CWnd::FindWindow(LPCTSTR, LPCTSTR windowName) {
    if (!windowName) return nullptr;
    for (const auto& t : Runtime::Get().topLevels())
        if (t->text == windowName) return t->Object();
    return nullptr;
}

// Handles the message at once, before returning, by unpacking wParam into the arguments OnWndMsg
// expects. Handler results are returned for the icon messages; the other messages give 0.
LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    switch (message) {
    case WM_CLOSE: OnWndMsg(WM_CLOSE, 0, 0, 0); return 0;
    case WM_TIMER: OnWndMsg(WM_TIMER, 0, 0, wParam); return 0;
    case WM_COMMAND:
        // The low word is the control id and the high word the notification code: 0x000103E9 means
        // id 1001 with code 1.
        OnWndMsg(WM_COMMAND, HIWORD(static_cast<DWORD>(wParam)), LOWORD(static_cast<DWORD>(wParam)), 0);
        return 0;
    case WM_PAINT: OnWndMsg(WM_PAINT, 0, 0, 0); return 0;
    case WM_ICONERASEBKGND:
        // The default background is drawn when no handler took the message and a device context
        // was passed; wParam must then be a CDC pointer.
        if (!OnWndMsg(WM_ICONERASEBKGND, 0, 0, wParam, lParam, &result) && wParam)
            reinterpret_cast<CDC*>(wParam)->EraseIconBackground();
        return result;
    case WM_SYSCOMMAND:
        if (!OnWndMsg(WM_SYSCOMMAND, 0, 0, wParam, lParam)) OnSysCommand(static_cast<UINT>(wParam), lParam);
        return 0;
    case WM_QUERYDRAGICON: OnWndMsg(WM_QUERYDRAGICON, 0, 0, 0, 0, &result); return result;
    default: return 0;
    }
}

void CWnd::OnSysCommand(UINT nID, LPARAM) {
    // The low four bits don't take part in the comparison: 0xF022 is treated as 0xF020.
    switch (nID & 0xFFF0) {
    case SC_MINIMIZE: ShowWindow(SW_MINIMIZE); break;
    case SC_RESTORE: ShowWindow(SW_RESTORE); break;
    // Sent as a message rather than closing directly, so that a WM_CLOSE handler can decide.
    case SC_CLOSE: SendMessage(WM_CLOSE); break;
    default: break;
    }
}

// End of every chain of maps that reaches CWnd: no base, and just the entry with message 0 that
// stops the scan.
const AFX_MSGMAP* CWnd::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

// Searches the object's own map first and then its bases, and stops at the first match, so a
// derived class's entry hides the same one in a base.
BOOL CWnd::OnWndMsg(UINT message, UINT code, int id, UINT_PTR arg, LPARAM lParam, LRESULT* pResult) {
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->base ? map->base() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->entries; e->message != 0; ++e) {
            if (e->message != message) continue;
            // Only commands are filtered by code and id; firstId and lastId are both included, so
            // one entry can serve a range of controls.
            if (message == WM_COMMAND && (e->code != code || id < e->firstId || id > e->lastId)) continue;
            // The handler may destroy the window or its object, so nothing of this object is read
            // after it returns.
            const LRESULT result = e->handler(this, id, arg, lParam);
            if (pResult) *pResult = result;
            return TRUE;
        }
    }
    // Closing counts as handled even without a map entry, and *pResult is then left as it was.
    if (message == WM_CLOSE) {
        DefaultClose();
        return TRUE;
    }
    return FALSE;
}

// ---------------------------------------------------------------- free functions

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
    return Runtime::Get().backend().MessageBox(nullptr, CString(text), CString(AfxGetAppName()), type);
}

// Prefers the main window the application has set; until there is one, the innermost modal window
// stands in. Null when there is neither.
CWnd* AfxGetMainWnd() {
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd) return app->m_pMainWnd;
    WndState* m = platform::InnermostModal();
    return m ? m->Object() : nullptr;
}
