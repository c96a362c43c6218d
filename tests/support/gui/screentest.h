// Window tests of the tool's own windows under X: the FLTK backend installed
// once per program, a private working directory (data/dev/COM1 can link to a
// simulator there), pictures saved for looking at, and what the real widgets
// show.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/maindlg.h"
#include "platform/afx.h"
#include "platform/fltk/filechooser.h"
#include "platform/fltk/fltkbackend.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/screenfit.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/tempworkdir.h"
#include "tests/support/typearg.h"

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Prefix of the working directory's name.
    virtual const char* WorkName() const { return "screen"; }
    // Where the working directory is made: in memory, so that a save's sync waits for no disk;
    // under /tmp for a test whose paths are typed or shown on screen, to keep them short.
    virtual TempWorkDir::Place WorkPlace() const { return TempWorkDir::Place::Memory; }
    const TempWorkDir& Work() const { return *m_work; }

    // Draws the top-level window and saves the picture as `name` (PPM) in the pictures folder
    // (tests/support/gui/pictures.h); the picture is returned for checks.
    fltkui::Screenshot SaveShot(CWnd& top, const char* name);

    // Serves `inst` on a pseudo-terminal that COM1 of the working directory links to, and opens
    // port 0 of `main` on it for the instrument's type and bus address (serial link).
    bool LinkMain(CMainDlg& main, sim::InstrumentSim& inst, TypeArg modelIndex);

private:
    std::optional<TempWorkDir> m_work;
};

// Text an edit shows, "<no input>" when the control is no edit.
std::string EditShows(CWnd& page, int id);
// Entry a drop-down list shows ("" with nothing chosen), "<no list>" when it is no list.
std::string ListShows(CWnd& page, int id);
// The tab strip of a sheet's window (nullptr before the window exists).
fltkui::TabStrip* TabStripOf(CPropertySheet& sheet);
// Clicks tab `index` as the operator does and lets the windows settle.
void ClickTab(CPropertySheet& sheet, int index);
// Clicks a button of a page as the operator does and lets the windows settle.
bool ClickButton(CWnd& page, int id);
// A binary PPM of the picture, saved as `name` in the pictures folder.
void WritePpm(const std::string& name, const fltkui::Screenshot& shot);
// A window's rectangle in its top-level window's coordinates.
CRect InTopLevel(const WndState& wnd);
// The scroll frame of the top-level window a window shows in, null while that window's
// content fits the screen (platform/fltk/screenfit.h).
fltkui::ScrollFrame* ScrollFrameAround(const WndState& wnd);
// A window's rectangle where it shows in its top-level window now: InTopLevel moved by the
// scrolling of a top-level window the screen holds only part of.
CRect ShownInTopLevel(const WndState& wnd);
// In a top-level window whose content scrolls, the mouse wheel turned over its view, one X
// event at a time as a person turns it, until the window `wnd` (its widget) shows wholly (WheelIntoView),
// or back to the top of the content (WheelToTop); nothing where the content fits. False when
// it cannot be brought into view.
bool WheelIntoView(const WndState& wnd);
void WheelToTop(const WndState& wnd);
// Pixels of a picture darker than the dialog background inside a rectangle: ink of text.
int DarkPixels(const fltkui::Screenshot& shot, const CRect& r);
// A focused edit's caret against its text: inside `inner` (the edit within its frame, window
// pixels), the columns where the picture with the focus differs from one without it (the
// caret), the columns holding any ink of the text without it, and those holding its strokes
// (dark ink, not the faint edges of smoothed glyphs).
struct CaretColumns {
    std::set<int> caret, text, strokes;
};
CaretColumns CaretAndText(const fltkui::Screenshot& away, const fltkui::Screenshot& focused, const CRect& inner);
// The edit of a control within its frame, in its top-level window's coordinates.
CRect EditInside(const WndState& edit);
// The page fits a common screen (1280 x 1024) and every visible, enabled label of it drew ink
// inside its own rectangle (no label cut off or hidden behind a control); at least `minLabels`
// of them. `shot` is the page's top-level window as it shows now; where that window scrolls,
// a label outside its view is wheeled into view (and the wheel turned back after) and looked
// at there.
void ExpectLabelsDraw(const fltkui::Screenshot& shot, CWnd& page, int minLabels);
// The next message box that opens is answered with its first button; its text (UTF-8) goes
// into *text when given.
void AnswerNextMessageBox(std::string* text = nullptr);
// Presses the first button of the next message box as soon as it is up; its text (GBK) goes
// into *text, which must outlive the box.
void AnswerMessageBox(CString* text);
// While it lives, every message box that opens is answered as above; Texts() and Captions()
// hold their texts and captions (UTF-8) in the order they opened.
class MessageBoxAnswers {
public:
    MessageBoxAnswers();
    ~MessageBoxAnswers();
    MessageBoxAnswers(const MessageBoxAnswers&) = delete;
    MessageBoxAnswers& operator=(const MessageBoxAnswers&) = delete;
    const std::vector<std::string>& Texts() const { return m_texts; }
    const std::vector<std::string>& Captions() const { return m_captions; }

private:
    static void Poll(void* self);
    std::vector<std::string> m_texts, m_captions;
    const void* m_answered = nullptr;  // the box last answered while it is still modal
};
// Text a static control shows, "<no static>" when the control is no static.
std::string StaticShows(CWnd& page, int id);
// The operator types `utf8` into an edit, or picks entry `index` of a drop-down list, through
// its widget; false when the control is no such widget.
bool TypeInWidget(CWnd& page, int id, const char* utf8);
bool PickInWidget(CWnd& page, int id, int index);
// A key pressed in the window of `top` as the operator presses it: X events, each handled before
// the next, with the modifiers of an X state mask held (ShiftMask, ControlMask).
void PressKey(CWnd& top, unsigned long keysym, unsigned state = 0);
// The same in any FLTK window (a dialog of the toolkit's, such as the file chooser, included),
// and the characters of `utf8` typed there one X key event each, each handled before the next.
void PressKeyIn(Fl_Window* win, unsigned long keysym, unsigned state = 0);
void TypeIn(Fl_Window* win, const std::string& utf8);
// A click of the left button at (x, y) of a window, as X delivers it.
void ClickIn(Fl_Window* win, int x, int y);
// The operator clicks into an edit (or an editable list) of a page, empties it (End, then
// Backspace) and types `gbk` there, one X key event at a time; false when the control is no edit.
bool TypeKeys(CWnd& page, int id, const char* gbk);
// An edit of a page that the page's data exchange fills with a number (found by showing the
// page's values over a text of the test's), 0 when it has none.
int NumberEditOf(CPropertyPage& page);
// The operator turns a sheet from page `from` to page `to` with a page key (keysym and X state
// mask), the focus in a number edit of `from`: as a click on the tab does, the page left refuses
// to go while that edit holds no number, else takes what it holds, and the page shown shows
// its values again.
void ExpectPageKeyTurns(CPropertySheet& sheet, unsigned long keysym, unsigned state, int from, int to);
// Runs `act` on the file chooser as soon as it is up (looking every 10 ms).
void WhenFileChooser(std::function<void(fltkui::FileChooserWindow&)> act);
// The names the chooser lists, folders with a '/' after them; files only when asked.
std::vector<std::string> ChooserLists(const fltkui::FileChooserWindow& chooser, bool filesOnly = false);
