/*
 * A one-shot poller: the timeout re-arms itself until the modal window has a StaticText child,
 * then appends that text, presses the first button and stops, so a second box needs a second call.
 */
#include "tests/guisupport/modalboxes.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

#include "platform/fltk/fltkbackend.h"
#include "platform/fltk/nativewidgets.h"

namespace {

// The message box's text, or nullptr when the window is no message box.
const fltkui::StaticText* BoxText(Fl_Window* win) {
    // With no modal window open, win is null and the loop ends at once.
    for (int i = 0; win && i < win->children(); ++i)
        if (auto* t = dynamic_cast<fltkui::StaticText*>(win->child(i))) return t;
    return nullptr;
}

void Poll(void* data) {
    auto* texts = static_cast<std::string*>(data);
    Fl_Window* win = Fl::modal();
    const fltkui::StaticText* text = BoxText(win);
    if (!text) {
        Fl::repeat_timeout(0.01, Poll, data);
        return;
    }
    *texts += text->Text();
    for (int i = 0; i < win->children(); ++i)
        if (auto* b = dynamic_cast<Fl_Button*>(win->child(i))) {
            b->do_callback();
            break;
        }
    fltkui::WakeLoop();
}

}  // namespace

void AnswerNextMessageBox(std::string* texts) { Fl::add_timeout(0.01, Poll, texts); }
