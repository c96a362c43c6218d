/*
 * Drives real FLTK widgets while a modal loop holds up the test's own code. Steps are queued as
 * FLTK timeouts before the loop starts: one kind runs at the first chance, the other polls until
 * the awaited modal window is up. A step can then press buttons, read text or send keys through
 * FLTK's global event state. Each queued step lives on the heap and is freed by the timeout that
 * runs it.
 */
#include "fltk_fixture.h"

#include <FL/Fl_Button.H>

#include <cstdlib>
#include <memory>

#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"

void FltkTest::SetUp() {
    static bool installed = false;
    const char* display = std::getenv("DISPLAY");
    ASSERT_TRUE(display && *display) << "the FLTK tests need an X display: run them under xvfb-run";
    if (!installed) {
        InstallFltkBackend();
        installed = true;
    }
}

void FltkTest::TearDown() {
    // Windows the test left are gone; let FLTK free their widgets.
    fltkui::PumpEvents();
}

void RunLater(std::function<void()> step) {
    auto* heap = new std::function<void()>(std::move(step));
    Fl::add_timeout(0.0, [](void* data) {
        std::unique_ptr<std::function<void()>> f(static_cast<std::function<void()>*>(data));
        (*f)();
        fltkui::WakeLoop();
    }, heap);
}

namespace {
struct ModalWait {
    std::function<bool(Fl_Window*)> ready;
    std::function<void(Fl_Window*)> act;
};
// Keeps asking every 10 ms, without limit, until ready accepts the modal window. It then stops
// rescheduling, so act runs once.
void PollModal(void* data) {
    auto* wait = static_cast<ModalWait*>(data);
    Fl_Window* win = ModalWindow();
    if (!win || !wait->ready(win)) {
        Fl::repeat_timeout(0.01, PollModal, data);
        return;
    }
    std::unique_ptr<ModalWait> owned(wait);
    owned->act(win);
    fltkui::WakeLoop();
}
}  // namespace

void WhenModal(std::function<bool(Fl_Window*)> ready, std::function<void(Fl_Window*)> act) {
    Fl::add_timeout(0.01, PollModal, new ModalWait{std::move(ready), std::move(act)});
}

bool IsMessageBox(Fl_Window* win) {
    for (int i = 0; win && i < win->children(); ++i)
        if (dynamic_cast<fltkui::StaticText*>(win->child(i))) return true;
    return false;
}

void SendKey(Fl_Window* win, int key) {
    // Fl::e_text keeps only the pointer, so the buffer must outlive this call.
    static char empty[] = "";
    Fl::e_keysym = key;
    Fl::e_state = 0;
    Fl::e_text = empty;
    Fl::e_length = 0;
    Fl::handle(FL_KEYBOARD, win);
}

Fl_Window* ModalWindow() { return Fl::modal(); }

void PressBoxButton(Fl_Window* box, int index) {
    ASSERT_NE(box, nullptr);
    int seen = 0;
    for (int i = 0; i < box->children(); ++i) {
        auto* b = dynamic_cast<Fl_Button*>(box->child(i));
        if (!b) continue;
        // Counts buttons only, from 0: with children text, button, button, index 1 is the third
        // child.
        if (seen++ == index) {
            b->do_callback();
            return;
        }
    }
    FAIL() << "message box has no button " << index;
}

std::string BoxText(Fl_Window* box) {
    if (!box) return {};
    for (int i = 0; i < box->children(); ++i)
        if (auto* t = dynamic_cast<fltkui::StaticText*>(box->child(i))) return t->Text();
    return {};
}

// A child control gives the window of its top-level parent; null without a handle or when the
// widget is no window.
Fl_Window* WindowOf(const CWnd& wnd) {
    if (!wnd.m_hWnd) return nullptr;
    Fl_Widget* w = fltkui::WidgetOf(*wnd.m_hWnd->TopLevel());
    return w ? w->as_window() : nullptr;
}

std::string Utf8(const char* gbk) { return fltkui::GbkToUtf8(gbk); }
