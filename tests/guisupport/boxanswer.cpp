/*
 * A 10 ms timeout that re-arms itself runs inside the modal loop of a box, where the test's own
 * code is blocked, and presses the first button there.
 */
#include "tests/guisupport/boxanswer.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>

#include "platform/fltk/fltkbackend.h"
#include "platform/fltk/nativewidgets.h"

BoxAnswer::BoxAnswer() { Fl::add_timeout(0.01, Poll, this); }

// A timeout left pending would call Poll on a destroyed object.
BoxAnswer::~BoxAnswer() { Fl::remove_timeout(Poll, this); }

void BoxAnswer::Poll(void* self) {
    auto* answer = static_cast<BoxAnswer*>(self);
    if (Fl_Window* box = Fl::modal()) {
        std::string text;
        Fl_Button* first = nullptr;
        for (int i = 0; i < box->children(); ++i) {
            if (auto* s = dynamic_cast<fltkui::StaticText*>(box->child(i))) text = s->Text();
            if (!first) first = dynamic_cast<Fl_Button*>(box->child(i));
        }
        // A modal window without a direct button child stays open and unrecorded.
        if (first) {
            answer->m_texts.push_back(text);
            first->do_callback();
            fltkui::WakeLoop();
        }
    }
    Fl::repeat_timeout(0.01, Poll, self);
}
