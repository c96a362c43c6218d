#include "platform/fltk/fltkbackend.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>
#include <FL/Fl_Image_Surface.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Device.H>
#include <FL/x.H>

#include <time.h>

#include <poll.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <optional>

#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_set>

#include "platform/backend.h"
#include "platform/constants.h"
#include "platform/icon.h"
#include "platform/fltk/colorchooser.h"
#include "platform/fltk/droplist.h"
#include "platform/fltk/filechooser.h"
#include "platform/fltk/messagebox.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/screenfit.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"

namespace fltkui {
namespace {

// Fonts: every face maps to the CJK font installed with the program's
// dependencies, proportional or fixed pitch, regular or bold. (Its unit signs such as
// "℃" have glyphs; another common CJK font draws that one blank.)
constexpr const char* kFace = "WenQuanYi Zen Hei";
constexpr const char* kBoldFace = "BWenQuanYi Zen Hei";
constexpr const char* kMonoFace = "WenQuanYi Zen Hei Mono";
constexpr const char* kMonoBoldFace = "BWenQuanYi Zen Hei Mono";
constexpr int kDefaultSize = 12;

constexpr Fl_Font kFontRegular = FL_HELVETICA;
constexpr Fl_Font kFontBold = FL_HELVETICA_BOLD;
constexpr Fl_Font kFontMono = FL_COURIER;
constexpr Fl_Font kFontMonoBold = FL_COURIER_BOLD;

struct FontChoice {
    Fl_Font font = kFontRegular;
    int size = kDefaultSize;
};

bool IsFixedPitch(const CString& face) {
    std::string f = face.str();
    for (char& c : f) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* k : {"courier", "fixed", "mono", "consolas", "terminal", "lucida console"})
        if (f.find(k) != std::string::npos) return true;
    return false;
}

// A control without a font of its own uses its dialog's.
FontChoice FontOf(const WndState& wnd) {
    const WndState* w = &wnd;
    while (w && w->font.face.IsEmpty() && w->font.height == 0) w = w->parent;
    FontChoice fc;
    if (!w) return fc;
    const bool bold = w->font.weight >= FW_SEMIBOLD;
    if (IsFixedPitch(w->font.face)) fc.font = bold ? kFontMonoBold : kFontMono;
    else fc.font = bold ? kFontBold : kFontRegular;
    if (w->font.height > 0) fc.size = w->font.height;
    return fc;
}

std::string Utf8(const CString& s) { return GbkToUtf8(s.str()); }

// Multi-line edits hold CR LF line ends; FLTK edits use LF.
std::string WithoutCr(std::string s) {
    std::erase(s, '\r');
    return s;
}
std::string WithCrLf(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// A combo's rectangle in a template includes its dropped list; the box itself is one line high.
int ShownHeight(const WndState& wnd, int h) {
    if (wnd.kind != WndKind::ComboList && wnd.kind != WndKind::ComboEdit) return h;
    return std::min(h, FontOf(wnd).size + 12);
}

bool IsContainer(WndKind k) { return k == WndKind::Window || k == WndKind::Dialog || k == WndKind::Sheet; }

const char* kNoGbkText = "这个字符没有GBK编码，不能输入。";
const char* kNoGbkFileName = "文件名中有的字符没有GBK编码，请换一个文件名。";
const char* kIpFieldRange = "请输入0～255之间的数值。";

class FltkBackend;
FltkBackend* g_backend = nullptr;

// Native data of one node: its widget, removed from its window and freed
// with the node.
struct Peer : NativePeer {
    Fl_Widget* widget = nullptr;
    // The image an icon static shows, and its pixels (the image does not own them).
    std::vector<uchar> pixels;
    std::unique_ptr<Fl_RGB_Image> image;
    ~Peer() override {
        if (!widget) return;
        widget->user_data(nullptr);
        widget->callback([](Fl_Widget*, void*) {});
        if (auto* g = dynamic_cast<Fl_Group*>(widget)) {
            for (int i = 0; i < g->children(); ++i) g->child(i)->user_data(nullptr);
        }
        if (auto* m = dynamic_cast<Fl_Menu_*>(widget)) m->menu(nullptr);  // the entries go with this peer
        if (Fl_Group* parent = widget->parent()) {
            parent->redraw();
            parent->remove(widget);
        }
        if (Fl_Window* win = widget->as_window()) win->hide();
        // Deferred: the widget may be the one whose callback is running.
        Fl::delete_widget(widget);
    }
};

Peer* PeerOf(const WndState& w) { return static_cast<Peer*>(w.peer.get()); }

WndState* NodeOf(Fl_Widget* w) { return w ? static_cast<WndState*>(w->user_data()) : nullptr; }

class FltkBackend : public Backend {
public:
    FltkBackend() : m_startMs(MonotonicMs()) {}
    ~FltkBackend() override {
        Fl::do_widget_deletion();
        if (g_backend == this) g_backend = nullptr;
    }

    void Created(WndState& wnd) override { Build(wnd); }

    void Destroying(WndState& wnd) override {
        m_alive.erase(&wnd);
        wnd.peer.reset();
    }

    void Changed(WndState& wnd, WndChange what) override {
        Peer* p = PeerOf(wnd);
        if (!p || !p->widget) return;
        switch (what) {
        case WndChange::Text: SyncText(wnd, *p); break;
        case WndChange::Typed: SyncText(wnd, *p, true); break;
        case WndChange::Enabled: SyncEnabled(wnd, *p); break;
        case WndChange::Visible: SyncVisible(wnd, *p); break;
        case WndChange::Rect: SyncRect(wnd, *p); break;
        case WndChange::Font: SyncFontTree(wnd); break;
        case WndChange::Items: SyncItems(wnd, *p); SyncSelection(wnd, *p); break;
        case WndChange::Selection: SyncSelection(wnd, *p); SyncText(wnd, *p); break;
        case WndChange::Check: SyncCheck(wnd, *p); break;
        case WndChange::Address: SyncAddress(wnd, *p); break;
        case WndChange::Color: SyncColor(wnd, *p); break;
        case WndChange::Style: SyncStyle(wnd, *p); SyncText(wnd, *p); break;
        case WndChange::Icon: SyncIcon(wnd, *p); break;
        case WndChange::Iconic: SyncIconic(wnd, *p); break;
        }
    }

    void RunModalLoop(WndState& wnd, const std::function<bool()>& done) override {
        if (Peer* p = PeerOf(wnd)) {
            if (Fl_Window* win = p->widget ? p->widget->as_window() : nullptr) {
                if (!win->modal()) {
                    win->set_modal();
                    if (win->shown()) { win->hide(); win->show(); }
                }
            }
        }
        while (!done()) Pump();
    }

    int MessageBox(WndState* owner, const CString& text, const CString& caption, UINT type) override {
        MessageBoxParams mp;
        mp.text = WithoutCr(Utf8(text));
        mp.caption = Utf8(caption);
        mp.type = type;
        if (owner) {
            Peer* p = PeerOf(*owner->TopLevel());
            if (p && p->widget) mp.owner = p->widget->as_window();
        }
        mp.font = kFontRegular;
        mp.fontSize = kDefaultSize;
        return RunMessageBox(mp, [this] { Pump(); });
    }

    bool FileDialog(WndState* owner, FileDialogRequest& req) override;

    bool ChooseColor(WndState& button, COLORREF& color) override {
        uchar r = GetRValue(color), g = GetGValue(color), b = GetBValue(color);
        Peer* p = PeerOf(button);
        if (!RunColorPalette(p ? p->widget : nullptr, GbkToUtf8("颜色"), r, g, b, [this] { Pump(); })) return false;
        color = RGB(r, g, b);
        return true;
    }

    std::uint64_t NowMs() override { return MonotonicMs() - m_startMs; }

    void Sleep(DWORD ms) override { HeldWait(nullptr, 0, static_cast<int>(std::min<DWORD>(ms, INT_MAX))); }

    int Poll(pollfd* fds, nfds_t count, int timeoutMs) override { return HeldWait(fds, count, timeoutMs); }

    // One round of the event loop: waits for an event or the next timer, then fires the timers
    // that are due. Timers fire here rather than in FLTK timeouts: FLTK 1.3 does not end a wait
    // after a timeout callback, so a handler that ends the loop (or runs a nested one) would leave
    // the loop asleep until the next event.
    void Pump() {
        EndBusyCursor();
        m_heldSince.reset();
        Fl::wait(SecondsToNextTimer());
        if (platform::NextTimerDue() <= NowMs()) m_stalled = platform::FireDueTimers() == 0;
        else m_stalled = false;
    }

    bool Alive(const WndState* w) const { return m_alive.count(w) != 0; }

    // Shows the message for a character typed or pasted into `input` that has no GBK form; then
    // the edit has the focus again, its caret where it was, for typing on.
    void RefuseCharacter(WndState& ctl, Fl_Input& input) {
        fl_beep();
        const int caret = input.position(), anchor = input.mark();
        Fl_Widget_Tracker alive(&input);
        MessageBox(ctl.TopLevel(), kNoGbkText, "Tesmora", MB_OK | MB_ICONEXCLAMATION);
        if (!alive.exists() || Fl::focus() || !input.visible_r() || !input.active_r()) return;
        input.take_focus();
        input.position(caret, anchor);
    }

    // Everything but the list entries (rebuilt only when they change: a pick's callback still
    // runs on the old ones).
    void SyncAll(WndState& wnd) {
        Peer* p = PeerOf(wnd);
        if (!p || !p->widget) return;
        SyncSelection(wnd, *p);
        SyncStyle(wnd, *p);
        SyncText(wnd, *p);
        SyncCheck(wnd, *p);
        SyncAddress(wnd, *p);
        SyncColor(wnd, *p);
        SyncEnabled(wnd, *p);
        SyncIcon(wnd, *p);
    }

private:
    double SecondsToNextTimer() {
        std::uint64_t due = platform::NextTimerDue();
        if (due == UINT64_MAX) return 1e20;
        std::uint64_t now = NowMs();
        double delay = due > now ? static_cast<double>(due - now) / 1000.0 : 0.0;
        // A due timer that did not fire (its handler still runs) is retried a little later, not in a spin.
        if (m_stalled && delay < 0.01) delay = 0.01;
        return delay;
    }

    int HeldWait(pollfd* fds, nfds_t count, int timeoutMs);
    void ShowBusyCursor();
    void EndBusyCursor();

    void Build(WndState& wnd);
    Fl_Widget* MakeWidget(WndState& wnd);

    // typed: the user's change as the model took it, the caret where the model has it.
    void SyncText(WndState& wnd, Peer& p, bool typed = false);
    void SyncEnabled(WndState& wnd, Peer& p);
    void SyncVisible(WndState& wnd, Peer& p);
    void SyncRect(WndState& wnd, Peer& p);
    void SyncFontTree(WndState& wnd);
    void SyncFont(WndState& wnd, Peer& p);
    void SyncItems(WndState& wnd, Peer& p);
    void SyncSelection(WndState& wnd, Peer& p);
    void SyncCheck(WndState& wnd, Peer& p);
    void SyncAddress(WndState& wnd, Peer& p);
    void SyncColor(WndState& wnd, Peer& p);
    void SyncStyle(WndState& wnd, Peer& p);
    void SyncIcon(WndState& wnd, Peer& p);
    void SyncIconic(WndState& wnd, Peer& p);

    // (<chrono> is avoided: its headers hold text the program's GBK literals cannot.)
    static std::uint64_t MonotonicMs() {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<std::uint64_t>(t.tv_sec) * 1000u + static_cast<std::uint64_t>(t.tv_nsec / 1000000);
    }

    std::uint64_t m_startMs;
    std::unordered_set<const WndState*> m_alive;
    bool m_stalled = false;
    std::string m_lastFolder;  // UTF-8
    bool m_busyCursor = false;
    // When the first wait since the event loop was last back began: a handler's waits (and what
    // it does between them) count together.
    std::optional<std::uint64_t> m_heldSince;
};

// --- waits inside a handler

// Settling delays and link time-outs keep the windows drawn: events are handled while a handler
// waits, all but those of the user's input, which are dropped so that no other command starts
// (nor the close box, nor a tab) before the handler ends. Once a handler has been waiting for
// longer than a moment, counted from its first wait over all that follow (a reply that comes in
// pieces, frames of other transactions dropped, one request after another), the busy cursor
// shows until the event loop is back.
constexpr int kHeldSliceMs = 50;      // events Xlib queued unseen wait no longer than this
constexpr int kBusyCursorAfterMs = 250;

bool IsUserInput(int event) {
    switch (event) {
    case FL_SHOW:
    case FL_HIDE:
    case FL_FOCUS:
    case FL_UNFOCUS:
    case FL_ACTIVATE:
    case FL_DEACTIVATE:
    case FL_SCREEN_CONFIGURATION_CHANGED:
    case FL_FULLSCREEN:
    case FL_NO_EVENT: return false;
    default: return true;
    }
}

int HeldDispatch(int event, Fl_Window* win) { return IsUserInput(event) ? 0 : Fl::handle_(event, win); }

void SetCursorTree(Fl_Window* win, Fl_Cursor c) {
    if (!win->shown()) return;
    win->cursor(c);
    for (int i = 0; i < win->children(); ++i)
        if (Fl_Window* sub = win->child(i)->as_window()) SetCursorTree(sub, c);
}

int FltkBackend::HeldWait(pollfd* fds, nfds_t count, int timeoutMs) {
    const std::uint64_t start = NowMs();
    if (!m_heldSince) m_heldSince = start;
    const std::uint64_t deadline = timeoutMs < 0 ? UINT64_MAX : start + static_cast<std::uint64_t>(timeoutMs);
    std::vector<pollfd> all(fds, fds + count);
    all.push_back({fl_display ? ConnectionNumber(fl_display) : -1, POLLIN, 0});
    const Fl_Event_Dispatch before = Fl::event_dispatch();
    Fl::event_dispatch(HeldDispatch);
    int rc = 0;
    for (;;) {
        Fl::check();  // draws what changed, handles what came
        const std::uint64_t now = NowMs();
        if (!m_busyCursor && now - *m_heldSince >= kBusyCursorAfterMs) ShowBusyCursor();
        if (now >= deadline) {
            rc = count > 0 ? ::poll(fds, count, 0) : 0;
            break;
        }
        const std::uint64_t left = deadline - now;
        const int slice = static_cast<int>(std::min<std::uint64_t>(left, kHeldSliceMs));
        for (pollfd& p : all) p.revents = 0;
        rc = ::poll(all.data(), static_cast<nfds_t>(all.size()), slice);
        if (rc < 0) break;
        int ready = 0;
        for (nfds_t i = 0; i < count; ++i) {
            fds[i].revents = all[i].revents;
            if (all[i].revents) ++ready;
        }
        if (ready > 0) {
            rc = ready;
            break;
        }
    }
    Fl::event_dispatch(before);
    return rc;
}

void FltkBackend::ShowBusyCursor() {
    m_busyCursor = true;
    for (WndState* top : platform::TopLevelWindows())
        if (Peer* p = PeerOf(*top); p && p->widget && p->widget->as_window())
            SetCursorTree(p->widget->as_window(), FL_CURSOR_WAIT);
    Fl::flush();
}

void FltkBackend::EndBusyCursor() {
    if (!m_busyCursor) return;
    m_busyCursor = false;
    for (WndState* top : platform::TopLevelWindows())
        if (Peer* p = PeerOf(*top); p && p->widget && p->widget->as_window())
            SetCursorTree(p->widget->as_window(), FL_CURSOR_DEFAULT);
}

// --- input from the widgets

// Runs one input report for a node and mirrors the node afterwards (the
// handlers may have changed it, or destroyed it).
template <class F>
void Report(WndState* node, F&& f) {
    if (!node || !g_backend) return;
    f(*node);
    if (g_backend && g_backend->Alive(node)) g_backend->SyncAll(*node);
}

void OnWindowClose(Fl_Widget* w, void*) {
    WndState* node = NodeOf(w);
    if (!node) return;
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) {
        platform::input::Key(*node, VK_ESCAPE);
        return;
    }
    platform::input::CloseBox(*node);
}

void OnClick(Fl_Widget* w, void*) {
    Report(NodeOf(w), [](WndState& n) { platform::input::Click(n); });
}

// Text typed or pasted into an edit (or a combo's edit): to GBK, or refused. The model takes
// of it what the edit's limit leaves room for; a key or paste cut short beeps.
void OnEditChanged(Fl_Widget* w, void*) {
    WndState* node = NodeOf(w);
    if (!node || !g_backend) return;
    auto* in = static_cast<Fl_Input*>(w);
    std::string typed = in->value();
    std::string beforeCaret = typed.substr(0, static_cast<size_t>(std::clamp(in->position(), 0, in->size())));
    if (node->style & ES_MULTILINE) {
        typed = WithCrLf(typed);
        beforeCaret = WithCrLf(beforeCaret);
    }
    std::optional<std::string> gbk = Utf8ToGbk(typed);
    if (!gbk) {
        int pos = in->position();
        int grow = in->size() - static_cast<int>(WithoutCr(Utf8(node->text)).size());
        in->value(WithoutCr(Utf8(node->text)).c_str());
        in->position(std::max(0, pos - std::max(0, grow)));
        g_backend->RefuseCharacter(*node, *in);
        return;
    }
    const int caret = static_cast<int>(Utf8ToGbk(beforeCaret).value_or(*gbk).size());
    Report(node, [&](WndState& n) {
        bool cut = false;
        platform::input::EditText(n, CString(*gbk), caret, &cut);
        if (cut) fl_beep();
    });
}

void OnComboEditChanged(Fl_Widget* w, void*) {
    // The inner edit of a combo: reports for the combo's node.
    OnEditChanged(w, nullptr);
}

void OnPick(Fl_Widget* w, void*) {
    WndState* node = NodeOf(w);
    auto* menu = static_cast<Fl_Menu_*>(w);
    int index = menu->value();
    Report(node, [index](WndState& n) { platform::input::PickItem(n, index); });
}

void OnAddress(Fl_Widget* w, void*) {
    WndState* node = NodeOf(w);
    auto* ip = dynamic_cast<IpAddressInput*>(w->parent());
    if (!node || !ip) return;
    DWORD a = 0;
    const bool blank = !ip->GetAddress(a);
    Fl_Widget_Tracker alive(ip);
    ip->typing = true;
    Report(node, [a, blank](WndState& n) { platform::input::SetAddress(n, a, blank); });
    if (alive.exists()) ip->typing = false;
}

// A field typed above 255 was set to 255: the user is told the range.
void OnAddressRange(IpAddressInput& ip) {
    WndState* node = NodeOf(&ip);
    if (node && g_backend) g_backend->MessageBox(node->TopLevel(), kIpFieldRange, "错误", MB_OK | MB_ICONEXCLAMATION);
}

void OnTab(Fl_Widget* w, void*) {
    WndState* node = NodeOf(w);
    auto* tabs = static_cast<TabStrip*>(w);
    if (!node || !node->parent) return;
    int index = tabs->Current();
    WndState* sheet = node->parent;
    platform::input::SelectTab(*sheet, index);
    // The model decides which tab shows (the page being left may refuse).
    if (g_backend && g_backend->Alive(node)) tabs->SetCurrent(node->curSel);
}

// --- building

// A control joins its window's scroll frame, if it has one, where that frame has scrolled to.
void AddToContainer(Fl_Group& container, Fl_Widget& widget) {
    Fl_Group* content = ContentGroup(&container);
    content->add(widget);
    int dx = 0, dy = 0;
    ContentOrigin(content, dx, dy);
    if (dx || dy) widget.position(widget.x() + dx, widget.y() + dy);
}

Fl_Widget* FltkBackend::MakeWidget(WndState& wnd) {
    const CRect& r = wnd.rect;
    const int x = r.left, y = r.top, w = std::max(1, r.Width()), h = std::max(1, ShownHeight(wnd, r.Height()));
    switch (wnd.kind) {
    case WndKind::Window:
    case WndKind::Dialog:
    case WndKind::Sheet: {
        auto* win = new DialogWindow(x, y, w, h);
        win->end();
        if (!wnd.parent) {
            win->callback(OnWindowClose);
            if (wnd.modal) win->set_modal();
        } else {
            win->box(FL_FLAT_BOX);
        }
        return win;
    }
    case WndKind::Static: {
        auto* s = new StaticText(x, y, w, h);
        if ((wnd.style & SS_TYPEMASK) != SS_ICON) s->alignment = (wnd.style & SS_CENTER) ? 1 : (wnd.style & SS_RIGHT) ? 2 : 0;
        return s;
    }
    case WndKind::Edit: {
        auto* in = new EditInput(x, y, w, h);
        in->when(FL_WHEN_CHANGED);
        in->callback(OnEditChanged);
        return in;
    }
    case WndKind::ComboList: {
        auto* c = new DropChoice(x, y, w, h);
        // Picking the entry already chosen still tells the dialog (CBN_SELENDOK).
        c->when(FL_WHEN_RELEASE_ALWAYS);
        c->callback(OnPick);
        return c;
    }
    case WndKind::ComboEdit: {
        auto* c = new ComboEdit(x, y, w, h);
        c->input->when(FL_WHEN_CHANGED);
        c->input->callback(OnComboEditChanged);
        c->button->when(FL_WHEN_RELEASE_ALWAYS);
        c->button->callback(OnPick);
        return c;
    }
    case WndKind::Button: {
        auto* b = new Fl_Button(x, y, w, h);
        b->callback(OnClick);
        return b;
    }
    case WndKind::Check: {
        auto* b = new Fl_Check_Button(x, y, w, h);
        b->callback(OnClick);
        return b;
    }
    case WndKind::Radio: {
        // Each radio is a group of its own: FLTK's radio grouping is not used.
        auto* b = new Fl_Round_Button(x, y, w, h);
        b->type(FL_TOGGLE_BUTTON);
        b->callback(OnClick);
        return b;
    }
    case WndKind::Group: return new GroupFrame(x, y, w, h);
    case WndKind::IpAddress: {
        auto* ip = new IpAddressInput(x, y, w, h);
        ip->outOfRange = OnAddressRange;
        for (EditInput* f : ip->fields) {
            f->when(FL_WHEN_CHANGED);
            f->callback(OnAddress);
        }
        return ip;
    }
    case WndKind::ColorButton: {
        auto* b = new ColorSwatch(x, y, w, h);
        b->callback(OnClick);
        return b;
    }
    case WndKind::Tab: {
        auto* t = new TabStrip(x, y, w, h);
        t->callback(OnTab);
        return t;
    }
    }
    return nullptr;
}

void FltkBackend::Build(WndState& wnd) {
    Fl_Group* container = nullptr;
    if (wnd.parent) {
        Peer* pp = PeerOf(*wnd.parent);
        container = pp && pp->widget ? pp->widget->as_group() : nullptr;
        if (!container || !IsContainer(wnd.parent->kind)) return;
    }
    Fl_Group::current(nullptr);
    Fl_Widget* widget = MakeWidget(wnd);
    if (!widget) return;
    auto peer = std::make_unique<Peer>();
    peer->widget = widget;
    widget->user_data(&wnd);
    if (auto* g = widget->as_group(); g && !widget->as_window()) {
        // Inner widgets of a compound control report for the control's node.
        for (int i = 0; i < g->children(); ++i) {
            g->child(i)->user_data(&wnd);
            if (auto* ig = g->child(i)->as_group())
                for (int k = 0; k < ig->children(); ++k) ig->child(k)->user_data(&wnd);
        }
    }
    if (auto* ce = dynamic_cast<ComboEdit*>(widget)) {
        ce->input->user_data(&wnd);
        ce->button->user_data(&wnd);
    }
    wnd.peer = std::move(peer);
    m_alive.insert(&wnd);
    if (container) AddToContainer(*container, *widget);

    if (!wnd.parent) SyncRect(wnd, *PeerOf(wnd));
    SyncFont(wnd, *PeerOf(wnd));  // also fills the entries, in the control's font
    SyncAll(wnd);
    if (!wnd.visible) widget->hide();

    for (auto& c : wnd.children) Build(*c);

    if (wnd.parent && wnd.visible) {
        // A window added to a shown window is shown by hand.
        if (Fl_Window* win = widget->as_window(); win && container->visible_r()) win->show();
        widget->show();
        widget->redraw();
    }
    if (!wnd.parent && wnd.visible) SyncVisible(wnd, *PeerOf(wnd));
}

// --- mirroring

namespace {

// An icon's pixels as RGBA bytes for an FLTK image.
std::vector<uchar> RgbaOf(const IconImage& icon) {
    std::vector<uchar> out;
    out.reserve(icon.argb.size() * 4);
    for (std::uint32_t px : icon.argb) {
        out.push_back(static_cast<uchar>(px >> 16));
        out.push_back(static_cast<uchar>(px >> 8));
        out.push_back(static_cast<uchar>(px));
        out.push_back(static_cast<uchar>(px >> 24));
    }
    return out;
}

bool HoldsPixels(const IconImage& icon) {
    return icon.width > 0 && icon.height > 0 && icon.argb.size() == static_cast<size_t>(icon.width) * icon.height;
}

}  // namespace

void FltkBackend::SyncIcon(WndState& wnd, Peer& p) {
    if (!wnd.parent && p.widget->as_window()) {
        // The window manager shows the icon in the title bar, the task bar and for a minimised window.
        Fl_Window* win = p.widget->as_window();
        HICON icon = wnd.icon ? wnd.icon : wnd.smallIcon;
        if (!icon || !HoldsPixels(*icon)) {
            win->icons(nullptr, 0);
            return;
        }
        std::vector<uchar> rgba = RgbaOf(*icon);
        Fl_RGB_Image image(rgba.data(), icon->width, icon->height, 4);
        win->icon(&image);  // copied
        return;
    }
    if (wnd.kind != WndKind::Static || (wnd.style & SS_TYPEMASK) != SS_ICON) return;
    auto* s = static_cast<StaticText*>(p.widget);
    s->picture = nullptr;
    p.image.reset();
    if (wnd.icon && HoldsPixels(*wnd.icon)) {
        p.pixels = RgbaOf(*wnd.icon);
        p.image = std::make_unique<Fl_RGB_Image>(p.pixels.data(), wnd.icon->width, wnd.icon->height, 4);
        s->picture = p.image.get();
    }
    s->redraw();
}

void FltkBackend::SyncIconic(WndState& wnd, Peer& p) {
    Fl_Window* win = p.widget->as_window();
    if (wnd.parent || !win || !wnd.visible) return;
    if (wnd.iconic) {
        if (win->shown()) win->iconize();
    } else {
        win->show();
    }
}

// Byte offset in the widget's UTF-8 text of a byte offset in the node's GBK text.
int WidgetOffset(const WndState& wnd, int gbkOffset) {
    return static_cast<int>(WithoutCr(Utf8(wnd.text.Left(gbkOffset))).size());
}

void FltkBackend::SyncText(WndState& wnd, Peer& p, bool typed) {
    Fl_Widget* w = p.widget;
    switch (wnd.kind) {
    case WndKind::Window:
    case WndKind::Dialog:
    case WndKind::Sheet:
        if (!wnd.parent) w->copy_label(Utf8(wnd.text).c_str());
        break;
    case WndKind::Static: static_cast<StaticText*>(w)->SetText(Utf8(wnd.text)); break;
    case WndKind::Group: static_cast<GroupFrame*>(w)->SetText(Utf8(wnd.text)); break;
    case WndKind::Edit:
    case WndKind::ComboEdit: {
        Fl_Input* in = wnd.kind == WndKind::Edit ? static_cast<Fl_Input*>(w) : static_cast<ComboEdit*>(w)->input;
        std::string t = WithoutCr(Utf8(wnd.text));
        if (typed) {
            if (t != in->value()) in->value(t.c_str());
            in->position(WidgetOffset(wnd, wnd.caret), WidgetOffset(wnd, wnd.anchor));
        } else if (t != in->value()) {
            // Text the program sets shows from its first character, the cursor before it.
            in->value(t.c_str());
            in->position(0);
        }
        break;
    }
    case WndKind::Button:
    case WndKind::Check:
    case WndKind::Radio: {
        std::string t = EscapeLabel(Utf8(wnd.text));
        if (!w->label() || t != w->label()) {
            w->copy_label(t.c_str());
            w->redraw();
        }
        break;
    }
    default: break;
    }
}

void FltkBackend::SyncEnabled(WndState& wnd, Peer& p) {
    // A disabled top-level window waits for a modal one, which FLTK's modality already keeps.
    if (!wnd.parent) return;
    if (wnd.enabled && !p.widget->active()) p.widget->activate();
    if (!wnd.enabled && p.widget->active()) p.widget->deactivate();
}

void FltkBackend::SyncVisible(WndState& wnd, Peer& p) {
    Fl_Widget* w = p.widget;
    Fl_Window* win = w->as_window();
    if (!wnd.visible) {
        w->hide();
        if (wnd.parent && w->parent()) w->parent()->redraw();
        return;
    }
    if (!wnd.parent) {
        if (wnd.modal && !win->modal()) win->set_modal();
        win->show();
        return;
    }
    if (win) {
        if (w->parent() && w->parent()->visible_r()) win->show();
        else w->set_visible();
    } else {
        w->show();
    }
    w->redraw();
}

void FltkBackend::SyncRect(WndState& wnd, Peer& p) {
    const CRect& r = wnd.rect;
    const int w = std::max(1, r.Width()), h = std::max(1, r.Height());
    if (!wnd.parent) {
        // A window whose place the program never set opens in the middle of the screen.
        FitToScreen(*p.widget->as_window(), r.left, r.top, w, h, r.left == 0 && r.top == 0);
        return;
    }
    // A combo's rectangle is as high as its dropped list.
    if (auto* c = dynamic_cast<DropChoice*>(p.widget)) c->dropHeight = h;
    if (auto* c = dynamic_cast<ComboEdit*>(p.widget)) c->dropHeight = h;
    DropListWindow::CloseFor(p.widget);
    int dx = 0, dy = 0;
    ContentOrigin(p.widget->parent(), dx, dy);
    p.widget->resize(r.left + dx, r.top + dy, w, std::max(1, ShownHeight(wnd, h)));
    if (p.widget->parent()) p.widget->parent()->redraw();
}

void FltkBackend::SyncFont(WndState& wnd, Peer& p) {
    FontChoice fc = FontOf(wnd);
    Fl_Widget* w = p.widget;
    w->labelfont(fc.font);
    w->labelsize(static_cast<Fl_Fontsize>(fc.size));
    if (auto* in = dynamic_cast<Fl_Input_*>(w)) {
        in->textfont(fc.font);
        in->textsize(static_cast<Fl_Fontsize>(fc.size));
    }
    if (auto* ce = dynamic_cast<ComboEdit*>(w)) {
        ce->input->textfont(fc.font);
        ce->input->textsize(static_cast<Fl_Fontsize>(fc.size));
    }
    if (auto* ip = dynamic_cast<IpAddressInput*>(w)) ip->SetTextFont(fc.font, fc.size);
    if (auto* m = dynamic_cast<Fl_Menu_*>(w)) {
        m->textfont(fc.font);
        m->textsize(static_cast<Fl_Fontsize>(fc.size));
    }
    if (wnd.kind == WndKind::ComboList || wnd.kind == WndKind::ComboEdit || wnd.kind == WndKind::Tab) SyncItems(wnd, p);
    if (wnd.kind == WndKind::ComboList || wnd.kind == WndKind::ComboEdit) SyncRect(wnd, p);
    w->redraw();
}

void FltkBackend::SyncFontTree(WndState& wnd) {
    if (Peer* p = PeerOf(wnd)) if (p->widget) SyncFont(wnd, *p);
    for (auto& c : wnd.children)
        if (c->font.face.IsEmpty() && c->font.height == 0) SyncFontTree(*c);
}

void FltkBackend::SyncItems(WndState& wnd, Peer& p) {
    std::vector<std::string> texts;
    for (const CString& s : wnd.items) texts.push_back(Utf8(s));
    FontChoice fc = FontOf(wnd);
    switch (wnd.kind) {
    case WndKind::ComboList: {
        auto* c = static_cast<DropChoice*>(p.widget);
        DropListWindow::CloseFor(c);
        c->items.Set(texts, fc.font, fc.size);
        c->menu(c->items.Menu());
        c->value(-1);
        SyncSelection(wnd, p);
        c->redraw();
        break;
    }
    case WndKind::ComboEdit: {
        auto* c = static_cast<ComboEdit*>(p.widget);
        DropListWindow::CloseFor(c);
        c->items.Set(texts, fc.font, fc.size);
        c->button->menu(c->items.Menu());
        break;
    }
    case WndKind::Tab:
        static_cast<TabStrip*>(p.widget)->SetTabs(texts, fc.font, fc.size);
        SyncSelection(wnd, p);
        break;
    default: break;
    }
}

void FltkBackend::SyncSelection(WndState& wnd, Peer& p) {
    switch (wnd.kind) {
    case WndKind::ComboList: {
        auto* c = static_cast<Fl_Choice*>(p.widget);
        int sel = wnd.curSel >= 0 && wnd.curSel < static_cast<int>(wnd.items.size()) ? wnd.curSel : -1;
        if (c->value() != sel) {
            c->value(sel);
            c->redraw();
        }
        break;
    }
    case WndKind::Tab: static_cast<TabStrip*>(p.widget)->SetCurrent(wnd.curSel); break;
    default: break;
    }
}

void FltkBackend::SyncCheck(WndState& wnd, Peer& p) {
    if (wnd.kind != WndKind::Check && wnd.kind != WndKind::Radio) return;
    auto* b = static_cast<Fl_Button*>(p.widget);
    int v = wnd.check == BST_CHECKED ? 1 : 0;
    if (b->value() != v) b->value(v);
}

void FltkBackend::SyncAddress(WndState& wnd, Peer& p) {
    if (wnd.kind != WndKind::IpAddress) return;
    static_cast<IpAddressInput*>(p.widget)->SetAddress(wnd.address, wnd.addressBlank);
}

void FltkBackend::SyncColor(WndState& wnd, Peer& p) {
    if (wnd.kind != WndKind::ColorButton) return;
    auto* b = static_cast<ColorSwatch*>(p.widget);
    if (b->rgb != wnd.color) {
        b->rgb = wnd.color;
        b->redraw();
    }
}

void FltkBackend::SyncStyle(WndState& wnd, Peer& p) {
    if (wnd.kind != WndKind::Edit) return;
    auto* in = static_cast<Fl_Input*>(p.widget);
    int type = FL_NORMAL_INPUT;
    if (wnd.style & ES_MULTILINE) type = FL_MULTILINE_INPUT;
    else if (wnd.style & ES_PASSWORD) type = FL_SECRET_INPUT;
    if (in->input_type() != type) {
        in->type(static_cast<uchar>(type));
        in->redraw();
    }
    int ro = (wnd.style & ES_READONLY) ? 1 : 0;
    if (in->readonly() != ro) {
        in->readonly(ro);
        // Read-only edits show on the dialog's colour, as they do elsewhere.
        in->color(ro ? FL_BACKGROUND_COLOR : FL_BACKGROUND2_COLOR);
        in->redraw();
    }
}

// --- file dialogs

bool FltkBackend::FileDialog(WndState* owner, FileDialogRequest& req) {
    FileChooserParams fp;
    fp.save = !req.open;
    fp.title = Utf8(req.title);
    if (fp.title.empty()) fp.title = GbkToUtf8(req.open ? "打开" : "另存为");
    for (const auto& [desc, patterns] : req.filters) fp.types.emplace_back(Utf8(desc), Utf8(patterns));
    fp.type = std::max(0, req.filterIndex - 1);
    fp.initial = Utf8(req.initialName);
    if (owner) {
        Peer* p = PeerOf(*owner->TopLevel());
        if (p && p->widget) fp.owner = p->widget->as_window();
    }
    // Default extension, must-exist and overwrite checks are the caller's; only the name's text is ours.
    for (;;) {
        // A dialog that names no folder opens where the last choice was made.
        fp.folder = m_lastFolder;
        std::optional<std::string> picked = RunFileChooser(fp, [this] { Pump(); });
        if (!picked || picked->empty()) return false;
        m_lastFolder = picked->substr(0, std::max<size_t>(1, picked->rfind('/')));
        std::optional<std::string> gbk = Utf8ToGbk(*picked);
        if (!gbk) {
            MessageBox(owner, kNoGbkFileName, CString(Utf8ToGbk(fp.title).value_or("")), MB_OK | MB_ICONEXCLAMATION);
            fp.initial = *picked;  // back to the dialog with the name to mend
            continue;
        }
        req.path = CString(*gbk);
        return true;
    }
}

} // namespace

void WakeLoop() {
    // FLTK works out how long to wait before it runs the timeouts, so a timeout callback cannot
    // end the wait that follows; the wake-up pipe can (set up by Fl::lock() at installation).
    Fl::awake([](void*) {}, nullptr);
}

Fl_Widget* WidgetOf(const WndState& wnd) {
    Peer* p = PeerOf(wnd);
    return p ? p->widget : nullptr;
}

void PumpEvents() {
    Fl::check();
    Fl::flush();
}

namespace {

void WaitForExpose(Fl_Window* win) {
    if (!win->shown() || !win->visible()) return;
    win->wait_for_expose();
    Fl_Group* content = ContentGroup(win);
    for (int i = 0; i < content->children(); ++i)
        if (Fl_Window* sub = content->child(i)->as_window()) WaitForExpose(sub);
}

} // namespace

bool CaptureWindow(const WndState& top, Screenshot& shot) {
    Fl_Widget* w = WidgetOf(top);
    Fl_Window* win = w ? w->as_window() : nullptr;
    if (!win || !win->shown()) return false;
    WaitForExpose(win);
    Fl::check();
    // Drawn into an image of its own, so other windows on the screen cannot cover it.
    Fl_Image_Surface surface(win->w(), win->h());
    surface.set_current();
    surface.draw(win);
    std::unique_ptr<Fl_RGB_Image> image(surface.image());
    Fl_Display_Device::display_device()->set_current();
    if (!image || image->d() < 3) return false;
    shot.width = image->w();
    shot.height = image->h();
    shot.rgb.assign(static_cast<size_t>(shot.width) * shot.height * 3, 0);
    const auto* src = static_cast<const unsigned char*>(static_cast<const void*>(image->data()[0]));
    const int ld = image->ld() ? image->ld() : image->w() * image->d();
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            for (int c = 0; c < 3; ++c)
                shot.rgb[(static_cast<size_t>(y) * shot.width + x) * 3 + c] = src[y * ld + x * image->d() + c];
    return true;
}

} // namespace fltkui

void InstallFltkBackend() {
    using namespace fltkui;
    fl_open_display();
    Fl::lock();  // enables Fl::awake, which WakeLoop uses
    Fl::set_font(kFontRegular, kFace);
    Fl::set_font(kFontBold, kBoldFace);
    Fl::set_font(kFontMono, kMonoFace);
    Fl::set_font(kFontMonoBold, kMonoBoldFace);
    FL_NORMAL_SIZE = kDefaultSize;
    fl_message_font(kFontRegular, kDefaultSize);
    Fl::scheme("gtk+");
    auto backend = std::make_unique<FltkBackend>();
    g_backend = backend.get();
    platform::InstallBackend(std::move(backend));
}
