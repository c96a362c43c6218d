/*
 * Implements the base fixture of the window tests and the helpers that read, click and type in
 * them. Some helpers send X events, while others set a widget's value and run its callback
 * directly. The scrolling helpers compare positions in the content with the part the scroll frame
 * shows, and turn the wheel a notch at a time until they agree. Message boxes and file choosers
 * are modal, so they are handled by timers set before the box opens. The picture helpers measure
 * captured pixels.
 */
#include "tests/support/gui/screentest.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input_.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/input.h"
#include "platform/textcodec.h"
#include "tests/support/gui/pictures.h"
#include "tests/support/gui/xevents.h"
#include "tests/support/typearg.h"

void ScreenTest::SetUp() {
    const char* display = std::getenv("DISPLAY");
    ASSERT_TRUE(display && *display) << "run under xvfb-run";
    // The backend is installed once per process, while SetUp runs for each test of the fixture.
    static bool installed = false;
    if (!installed) {
        InstallFltkBackend();
        installed = true;
    }
    m_work.emplace(WorkName(), true, WorkPlace());
    ASSERT_TRUE(m_work->Ok());
}

void ScreenTest::TearDown() {
    // Lets pending events run while the working folder object still exists.
    fltkui::PumpEvents();
    m_work.reset();
}

fltkui::Screenshot ScreenTest::SaveShot(CWnd& top, const char* name) {
    fltkui::Screenshot shot;
    EXPECT_TRUE(top.m_hWnd && fltkui::CaptureWindow(*top.m_hWnd, shot));
    WritePpm(name, shot);
    return shot;
}

bool ScreenTest::LinkMain(CMainDlg& main, sim::InstrumentSim& inst, TypeArg modelIndex) {
    // An instrument that already has a pseudo-terminal keeps it; one is started only when there is
    // none, and an empty path from StartPty is a failure.
    if (inst.PtyPath().empty() && inst.StartPty().empty()) return false;
    // The COM1 link has to be in place before the port of that name is opened below.
    if (!inst.LinkCom(1, m_work->Path() + "/data")) return false;
    main.m_nModelIndex = modelIndex;
    main.m_nCommType = 0;
    main.m_nAddress = inst.Address();
    return main.m_comm[0].Open("COM1", 9600, 0, 0) != FALSE;
}

void WritePpm(const std::string& name, const fltkui::Screenshot& shot) {
    FILE* f = std::fopen(PicturePath(name).c_str(), "wb");
    if (!f) return;
    // The header of a binary PPM, after which the pixels follow as plain red, green and blue
    // bytes. That is why the rgb data must hold exactly width * height * 3 bytes.
    std::fprintf(f, "P6\n%d %d\n255\n", shot.width, shot.height);
    std::fwrite(shot.rgb.data(), 1, shot.rgb.size(), f);
    std::fclose(f);
}

std::string EditShows(CWnd& page, int id) {
    const WndState* node = page.m_hWnd ? page.m_hWnd->Child(id) : nullptr;
    auto* in = node ? dynamic_cast<Fl_Input_*>(fltkui::WidgetOf(*node)) : nullptr;
    // The marker text tells a missing edit from an empty one, so a comparison with "" cannot pass
    // by mistake.
    return in ? std::string(in->value()) : std::string("<no input>");
}

std::string ListShows(CWnd& page, int id) {
    const WndState* node = page.m_hWnd ? page.m_hWnd->Child(id) : nullptr;
    auto* c = node ? dynamic_cast<Fl_Choice*>(fltkui::WidgetOf(*node)) : nullptr;
    if (!c) return "<no list>";
    // FLTK gives -1 when nothing is chosen, which reads as the empty text, distinct from the
    // marker for no list.
    if (c->value() < 0 || !c->text()) return "";
    return c->text();
}

fltkui::TabStrip* TabStripOf(CPropertySheet& sheet) {
    CTabCtrl* tab = sheet.GetTabControl();
    return tab ? dynamic_cast<fltkui::TabStrip*>(fltkui::WidgetOf(*tab->m_hWnd)) : nullptr;
}

void ClickTab(CPropertySheet& sheet, int index) {
    fltkui::TabStrip* strip = TabStripOf(sheet);
    ASSERT_NE(strip, nullptr);
    ASSERT_LT(index, strip->children());
    // Setting the value does not run the callback, so the callback is called as a separate step,
    // as a click would do. The sheet may still refuse the turn, so callers check the active page.
    strip->value(strip->child(index));
    strip->do_callback();
    fltkui::PumpEvents();
}

bool ClickButton(CWnd& page, int id) {
    WndState* node = page.m_hWnd ? page.m_hWnd->Child(id) : nullptr;
    if (!node || !platform::input::Click(*node)) return false;
    fltkui::PumpEvents();
    return true;
}

// Adds the offsets of the parents but not of the top-level window, whose position is on the
// screen: an edit at (10, 20) on a page at (5, 30) of the sheet gives (15, 50). Scrolling is not
// included; ShownInTopLevel adds it.
CRect InTopLevel(const WndState& wnd) {
    CRect r = wnd.rect;
    for (const WndState* p = wnd.parent; p && p->parent; p = p->parent) r.OffsetRect(p->rect.left, p->rect.top);
    return r;
}

int DarkPixels(const fltkui::Screenshot& s, const CRect& r) {
    int n = 0;
    // The rectangle is clipped to the picture, so a part that lies outside counts as no dark
    // pixels.
    for (int y = std::max(0, static_cast<int>(r.top)); y < std::min(s.height, static_cast<int>(r.bottom)); ++y)
        for (int x = std::max(0, static_cast<int>(r.left)); x < std::min(s.width, static_cast<int>(r.right)); ++x) {
            const size_t i = (static_cast<size_t>(y) * s.width + x) * 3;
            // An average below 110 counts as dark: grey 100 sums to 300 and counts, grey 120 sums
            // to 360 and does not.
            if (s.rgb[i] + s.rgb[i + 1] + s.rgb[i + 2] < 3 * 110) ++n;
        }
    return n;
}

// Collects pixel columns from two pictures of one edit, taken without and with the focus. Columns
// that differ hold the caret; the text is read from the picture without it. Pictures of different
// sizes give empty sets.
CaretColumns CaretAndText(const fltkui::Screenshot& away, const fltkui::Screenshot& focused, const CRect& inner) {
    CaretColumns c;
    auto at = [](const fltkui::Screenshot& s, int x, int y) {
        const size_t i = (static_cast<size_t>(y) * s.width + x) * 3;
        return std::array<int, 3>{s.rgb[i], s.rgb[i + 1], s.rgb[i + 2]};
    };
    if (away.width != focused.width || away.height != focused.height) return c;
    // The corner of the inner area must be free of text and lie inside the picture, as all ink is
    // measured against this one pixel.
    const std::array<int, 3> paper = at(away, inner.left, inner.top);  // the edit's own colour
    for (int x = std::max(0, static_cast<int>(inner.left)); x < std::min(away.width, static_cast<int>(inner.right)); ++x)
        for (int y = std::max(0, static_cast<int>(inner.top)); y < std::min(away.height, static_cast<int>(inner.bottom)); ++y) {
            const std::array<int, 3> a = at(away, x, y);
            if (a != at(focused, x, y)) c.caret.insert(x);
            const int ink = std::abs(a[0] - paper[0]) + std::abs(a[1] - paper[1]) + std::abs(a[2] - paper[2]);
            // Ink is the summed difference of the three channels. On white paper, grey 200 gives
            // 165 and counts as text only, while grey 100 gives 465 and also counts as a stroke.
            // Soft glyph edges therefore widen the text but not the strokes.
            if (ink >= 120) c.text.insert(x);
            if (ink >= 400) c.strokes.insert(x);
        }
    return c;
}

CRect EditInside(const WndState& edit) {
    CRect r = InTopLevel(edit);
    // The left and top frame widths are taken off the opposite sides as well, which fits a box
    // with an even frame. Without a widget the full rectangle is returned.
    if (Fl_Widget* w = fltkui::WidgetOf(edit))
        r.SetRect(r.left + Fl::box_dx(w->box()), r.top + Fl::box_dy(w->box()), r.right - Fl::box_dx(w->box()),
                  r.bottom - Fl::box_dy(w->box()));
    return r;
}

namespace {

// The top-level window of a window's node, and that window's scroll frame (null while its
// content fits the screen).
const WndState& TopNode(const WndState& wnd) {
    const WndState* top = &wnd;
    while (top->parent) top = top->parent;
    return *top;
}
Fl_Window* TopWindow(const WndState& wnd) {
    Fl_Widget* w = fltkui::WidgetOf(TopNode(wnd));
    return w ? w->as_window() : nullptr;
}

// A rectangle of the content (InTopLevel) where it shows in the window now.
CRect Scrolled(fltkui::ScrollFrame& frame, CRect r) {
    int dx = 0, dy = 0;
    // The origin moves as the content scrolls, so a result holds only until the next wheel turn.
    fltkui::ContentOrigin(&frame, dx, dy);
    r.OffsetRect(dx, dy);
    return r;
}

bool InView(fltkui::ScrollFrame& frame, const CRect& shown) {
    const fltkui::ScreenRect v = frame.View();
    return shown.left >= v.x && shown.top >= v.y && shown.right <= v.x + v.w && shown.bottom <= v.y + v.h;
}

// One notch of the wheel over the middle of the view, down (> 0) or up; false when the content
// did not move.
bool WheelNotch(Fl_Window& top, fltkui::ScrollFrame& frame, int down) {
    const fltkui::ScreenRect v = frame.View();
    const int before = frame.yposition();
    SendWheel(&top, v.x + v.w / 2, v.y + v.h / 2, down, HandleSent);
    // An unchanged position means the end of the content was reached or the wheel was not taken;
    // the loops that call this stop on it.
    return frame.yposition() != before;
}

// Turns the wheel until the content's rectangle `r` (InTopLevel) shows wholly in the view.
bool WheelToShow(Fl_Window& top, fltkui::ScrollFrame& frame, const CRect& r) {
    // The limit matters for a rectangle taller than the view: it would be sent up for its top and
    // down for its bottom without ever fitting.
    for (int turns = 0; turns < 400; ++turns) {
        const CRect shown = Scrolled(frame, r);
        if (InView(frame, shown)) return true;
        const fltkui::ScreenRect v = frame.View();
        // The top edge is looked at first. Zero means the rectangle is out of view only sideways,
        // which the wheel cannot mend.
        const int down = shown.top < v.y ? -1 : shown.bottom > v.y + v.h ? 1 : 0;
        if (down == 0 || !WheelNotch(top, frame, down)) return false;
    }
    return false;
}

// Turns the wheel back until the content is scrolled `y` pixels down again.
void WheelBackTo(Fl_Window& top, fltkui::ScrollFrame& frame, int y) {
    // Ends early when a notch moves nothing, and after 400 turns if the position is never met
    // exactly.
    for (int turns = 0; turns < 400 && frame.yposition() != y; ++turns)
        if (!WheelNotch(top, frame, frame.yposition() < y ? 1 : -1)) return;
}

}  // namespace

fltkui::ScrollFrame* ScrollFrameAround(const WndState& wnd) {
    return fltkui::ScrollFrameOf(TopWindow(wnd));
}

CRect ShownInTopLevel(const WndState& wnd) {
    fltkui::ScrollFrame* frame = ScrollFrameAround(wnd);
    return frame ? Scrolled(*frame, InTopLevel(wnd)) : InTopLevel(wnd);
}

bool WheelIntoView(const WndState& wnd) {
    fltkui::ScrollFrame* frame = ScrollFrameAround(wnd);
    Fl_Window* top = TopWindow(wnd);
    // With no scroll frame the window's content fits, so there is nothing to turn.
    if (!frame) return true;
    // The control as its widget shows (a drop-down list's node is as high as its dropped list).
    CRect r = InTopLevel(wnd);
    if (const Fl_Widget* w = fltkui::WidgetOf(wnd)) {
        int dx = 0, dy = 0;
        fltkui::ContentOrigin(frame, dx, dy);
        // A page is a window of its own inside the top-level one.
        int x = w->x() - dx, y = w->y() - dy;
        // Stops at the top-level window, whose own position belongs to the screen. Taking off the
        // origin beforehand turns the widget's present place into the unscrolled one that
        // WheelToShow expects.
        for (const Fl_Window* in = w->window(); in && in != top; in = in->window()) {
            x += in->x();
            y += in->y();
        }
        r.SetRect(x, y, x + w->w(), y + w->h());
    }
    return top && WheelToShow(*top, *frame, r);
}

void WheelToTop(const WndState& wnd) {
    fltkui::ScrollFrame* frame = ScrollFrameAround(wnd);
    if (Fl_Window* top = TopWindow(wnd); frame && top) WheelBackTo(*top, *frame, 0);
}

// Checks that enabled, visible labels with text left dark pixels where they stand, and that there
// are at least minLabels of them. The first picture must have been taken at the scroll position
// the window has on entry.
void ExpectLabelsDraw(const fltkui::Screenshot& shot, CWnd& page, int minLabels) {
    ASSERT_NE(page.m_hWnd, nullptr);
    EXPECT_LE(shot.width, 1280);
    EXPECT_LE(shot.height, 1024);
    // On a screen lower than the window, its content scrolls: a label outside the view the
    // picture shows is looked at where it shows once the wheel has brought it into view.
    fltkui::ScrollFrame* frame = ScrollFrameAround(*page.m_hWnd);
    Fl_Window* top = TopWindow(*page.m_hWnd);
    const int start = frame ? frame->yposition() : 0;
    fltkui::Screenshot scrolled;
    // No real position is -1, so the first label that needs scrolling always gets a new picture.
    int scrolledAt = -1;  // the scroll position `scrolled` shows
    int labels = 0;
    for (const auto& child : page.m_hWnd->children) {
        // Disabled labels draw greyed, lighter than the ink looked for.
        if (child->kind != WndKind::Static || child->text.IsEmpty() || !child->visible || !child->enabled) continue;
        ++labels;
        const std::string name =
            "id " + std::to_string(child->id) + " \"" + platform::GbkToUtf8(child->text.GetString()) + "\"";
        const fltkui::Screenshot* in = &shot;
        CRect r = InTopLevel(*child);
        if (frame && top) {
            // Once the wheel has been turned, the given picture no longer matches the current
            // positions, so even a label in view is then looked up in a newer one.
            if (!InView(*frame, Scrolled(*frame, r)) || frame->yposition() != start) {
                if (!WheelToShow(*top, *frame, r)) {
                    ADD_FAILURE() << "label cannot be scrolled into view: " << name;
                    continue;
                }
                // Labels that show at the same scroll position share one capture.
                if (scrolledAt != frame->yposition()) {
                    scrolled = {};
                    EXPECT_TRUE(fltkui::CaptureWindow(TopNode(*page.m_hWnd), scrolled));
                    scrolledAt = frame->yposition();
                }
                in = &scrolled;
            }
            // Taken after any scrolling, so the rectangle matches the picture chosen above.
            r = Scrolled(*frame, r);
        }
        EXPECT_GT(DarkPixels(*in, r), 10) << "label drew nothing: " << name;
    }
    if (frame && top) WheelBackTo(*top, *frame, start);
    EXPECT_GE(labels, minLabels);
}

std::string StaticShows(CWnd& page, int id) {
    const WndState* node = page.m_hWnd ? page.m_hWnd->Child(id) : nullptr;
    auto* s = node ? dynamic_cast<fltkui::StaticText*>(fltkui::WidgetOf(*node)) : nullptr;
    return s ? s->Text() : std::string("<no static>");
}

bool TypeInWidget(CWnd& page, int id, const char* utf8) {
    const WndState* node = page.m_hWnd ? page.m_hWnd->Child(id) : nullptr;
    auto* in = node ? dynamic_cast<Fl_Input_*>(fltkui::WidgetOf(*node)) : nullptr;
    if (!in) return false;
    // Setting the value from code does not run the callback, so the next line does it, as an edit
    // by the operator would.
    in->value(utf8);
    in->do_callback();
    fltkui::PumpEvents();
    return true;
}

bool PickInWidget(CWnd& page, int id, int index) {
    const WndState* node = page.m_hWnd ? page.m_hWnd->Child(id) : nullptr;
    auto* c = node ? dynamic_cast<Fl_Choice*>(fltkui::WidgetOf(*node)) : nullptr;
    // size() counts the entry that ends the menu: a list of three has size 4 and accepts the
    // indexes 0 to 2.
    if (!c || index < 0 || index >= c->size() - 1) return false;
    c->value(index);
    c->do_callback();
    fltkui::PumpEvents();
    return true;
}

namespace {
// Presses the first button of the modal window when it holds a message text; its text goes
// into *text when given. False when no message box is shown.
bool AnswerShownBox(std::string* text) {
    Fl_Window* win = Fl::modal();
    const fltkui::StaticText* message = nullptr;
    Fl_Button* button = nullptr;
    // Takes the first text and the first button among the direct children. A modal window lacking
    // either, such as another dialog, is left alone.
    for (int i = 0; win && i < win->children(); ++i) {
        if (!message) message = dynamic_cast<const fltkui::StaticText*>(win->child(i));
        if (!button) button = dynamic_cast<Fl_Button*>(win->child(i));
    }
    if (!message || !button) return false;
    // Copied before the button's callback runs, as that answers the box and may end it.
    if (text) *text = message->Text();
    button->do_callback();
    fltkui::WakeLoop();
    return true;
}

// Polls until a message box is shown, then answers it.
void AnswerWhenShown(void* data) {
    // The timer is set again only while no box was found, so one call answers one box.
    if (!AnswerShownBox(static_cast<std::string*>(data))) Fl::repeat_timeout(0.01, AnswerWhenShown, data);
}

// The same, with the text in GBK.
void AnswerGbkWhenShown(void* data) {
    std::string utf8;
    // Reads into a local first, so the caller's string changes only once a box has been answered.
    if (!AnswerShownBox(&utf8)) {
        Fl::repeat_timeout(0.01, AnswerGbkWhenShown, data);
        return;
    }
    *static_cast<CString*>(data) = CString(platform::Utf8ToGbk(utf8).value_or("").c_str());
}
}  // namespace

// The timers hold this object's address, so it must stay in place for as long as it lives.
MessageBoxAnswers::MessageBoxAnswers() { Fl::add_timeout(0.01, Poll, this); }

// Poll sets itself again on every run, so without this a timer would reach the destroyed object.
MessageBoxAnswers::~MessageBoxAnswers() { Fl::remove_timeout(Poll, this); }

void MessageBoxAnswers::Poll(void* self) {
    auto* answers = static_cast<MessageBoxAnswers*>(self);
    // A box stays modal for a moment after its button is pressed: it counts once.
    if (Fl::modal() != answers->m_answered) {
        // The modal window is no longer the answered one, so it is forgotten; otherwise a later
        // box at the same address would be missed.
        answers->m_answered = nullptr;
        std::string text;
        Fl_Window* box = Fl::modal();
        const std::string caption = box && box->label() ? box->label() : "";
        // Text and caption are stored together only when a box was answered, which keeps the two
        // lists the same length and in step.
        if (AnswerShownBox(&text)) {
            answers->m_texts.push_back(text);
            answers->m_captions.push_back(caption);
            answers->m_answered = box;
        }
    }
    Fl::repeat_timeout(0.01, Poll, self);
}

// Call this before the action that opens the box, since a modal box would hold up the code after
// it. The string must outlive the answer; null is allowed when the text is not wanted.
void AnswerNextMessageBox(std::string* text) { Fl::add_timeout(0.01, AnswerWhenShown, text); }
// Here the string is written without a check, so it must not be null.
void AnswerMessageBox(CString* text) { Fl::add_timeout(0.01, AnswerGbkWhenShown, text); }

namespace {
void PollChooser(void* data) {
    auto* act = static_cast<std::function<void(fltkui::FileChooserWindow&)>*>(data);
    auto* chooser = dynamic_cast<fltkui::FileChooserWindow*>(Fl::modal());
    if (!chooser) {
        // The function object passes on to the next timer unchanged; it is not freed until a
        // chooser appears.
        Fl::repeat_timeout(0.01, PollChooser, data);
        return;
    }
    // Takes ownership before the call, so the object is freed however the call ends.
    std::unique_ptr<std::function<void(fltkui::FileChooserWindow&)>> owned(act);
    (*owned)(*chooser);
    fltkui::WakeLoop();
}
}  // namespace

void WhenFileChooser(std::function<void(fltkui::FileChooserWindow&)> act) {
    // The action is moved to the heap because it has to outlive this call, which returns before a
    // chooser is open.
    Fl::add_timeout(0.01, PollChooser, new std::function<void(fltkui::FileChooserWindow&)>(std::move(act)));
}

std::vector<std::string> ChooserLists(const fltkui::FileChooserWindow& chooser, bool filesOnly) {
    std::vector<std::string> out;
    // Keeps the chooser's order and marks folders with a slash: a folder "data" and a file "a.kvf"
    // give "data/" and "a.kvf", or "a.kvf" alone with filesOnly.
    for (const auto& e : chooser.Entries())
        if (!e.folder) out.push_back(e.name);
        else if (!filesOnly) out.push_back(e.name + "/");
    return out;
}
