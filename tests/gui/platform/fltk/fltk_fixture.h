// Shared set-up of the FLTK tests: the backend installed once per process,
// and ways to act on real widgets from inside a running modal loop.
#pragma once

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/afx.h"
#include "platform/fltk/fltkbackend.h"
#include "tests/support/gui/laptopscreen.h"

class FltkTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// A fixture of window tests on the laptop's screen (tests/support/gui/laptopscreen.h): skipped
// unless that screen is up. Name its suite "...OnLaptop".
template <class Base>
class LaptopOnly : public Base {
protected:
    void SetUp() override {
        if (!LaptopScreenUp()) GTEST_SKIP() << "needs the laptop screen: run it alone";
        Base::SetUp();
    }
};

// Runs `step` from the event loop, as soon as the loop that runs next waits.
void RunLater(std::function<void()> step);

// Runs `act` on the modal window as soon as `ready` says it is the one awaited (looking every 10 ms).
void WhenModal(std::function<bool(Fl_Window*)> ready, std::function<void(Fl_Window*)> act);
// True for a message box.
bool IsMessageBox(Fl_Window* win);

// A key pressed in a window, delivered the way FLTK delivers X key events.
void SendKey(Fl_Window* win, int key);

// The innermost modal FLTK window (a message box while one is open).
Fl_Window* ModalWindow();
// Presses the index-th button of a message box.
void PressBoxButton(Fl_Window* box, int index);
// The text a message box shows (UTF-8).
std::string BoxText(Fl_Window* box);

// The FLTK window of a CWnd's top-level window.
Fl_Window* WindowOf(const CWnd& wnd);

// Text as UTF-8, for comparing with what widgets hold.
std::string Utf8(const char* gbk);
