// The headless backend and the API tests drive it with.
//
// Nothing is drawn; what paint handlers draw is recorded. Every message box is recorded and answered at once from a
// queue of answers (the first button, IDOK or IDYES, when the queue is empty).
// Time is virtual: it stands still until a test (or a scripted step) advances
// it; Sleep advances it without firing timers; Advance fires every timer that
// comes due, in order, from whatever loop runs.
//
// Modal loops (DoModal of a dialog or sheet) take their input from a script,
// a queue of steps shared by all loops: each loop runs the next step, checks
// whether its window has ended, and repeats. A step queued while a loop runs
// goes to the end of the queue. When the queue is empty and the window still
// runs, the loop ends it as IDCANCEL without calling any of its handlers and
// counts it in ForcedEnds(), so a test never hangs.
#pragma once

#include <functional>
#include <vector>

#include "platform/backend.h"
#include "platform/wnd.h"

namespace headless {

// Installs a fresh headless backend: no records, no script, clock at 0.
void Install();
// Clears records, answers and script of the installed headless backend and sets the clock to 0
// (installs it first when another backend is installed).
void Reset();

// --- message boxes
struct MessageBoxRecord {
    CWnd* owner = nullptr;  // the owner's object, null for an application box
    CString text;
    CString caption;
    UINT type = 0;          // all MB_* bits
    int answer = 0;         // what the box returned
    UINT Buttons() const { return type & MB_TYPEMASK; }
    UINT Icon() const { return type & MB_ICONMASK; }
};
const std::vector<MessageBoxRecord>& MessageBoxes();
void ClearMessageBoxes();
// Texts of the boxes shown so far, in order.
std::vector<CString> MessageBoxTexts();
// Answer for the next box: its result, and how long the box stays open (virtual ms,
// during which timers fire as in any loop). `during` runs while the box is open.
void AnswerMessageBox(int result, DWORD openMs = 0, std::function<void()> during = {});

// --- file dialogs and colour palette
struct FileDialogRecord {
    FileDialogRequest request;
    bool accepted = false;
};
const std::vector<FileDialogRecord>& FileDialogs();
// The next file dialog returns `path` (the default extension is added when it has none);
// without a queued answer a file dialog is cancelled.
void AnswerFileDialog(const CString& path);
void CancelFileDialog();
// The next colour palette picks `color`; without a queued answer it is cancelled.
void AnswerColor(COLORREF color);

// --- painting
// What paint handlers drew, in order, with the window drawn on.
struct PaintRecord {
    CWnd* wnd = nullptr;
    PaintOp op;
};
const std::vector<PaintRecord>& Paints();
void ClearPaints();
// The window system asks the window to paint itself (WM_PAINT); what it draws is recorded.
void Repaint(CWnd& wnd);

// --- virtual clock
std::uint64_t Now();
// Moves the clock on by ms, firing each timer at its due time.
void Advance(DWORD ms);

// --- acting on windows (false when the control is missing or refused the input)
bool Click(CWnd& dlg, int id);
bool Type(CWnd& dlg, int id, const CString& text);
bool Pick(CWnd& dlg, int id, int index);
bool PickText(CWnd& dlg, int id, const CString& entry);
bool SetIp(CWnd& dlg, int id, DWORD address);
bool PressEnter(CWnd& wnd);
bool PressEsc(CWnd& wnd);
bool Close(CWnd& top);
bool SelectTab(CWnd& sheet, int index);

// --- script for modal loops
// Queues a step; steps usually act on Modal(), the window whose loop runs.
void Then(std::function<void()> step);
// Shorthands acting on the innermost modal window.
void ThenClick(int id);
void ThenType(int id, const CString& text);
void ThenPick(int id, int index);
void ThenEnter();
void ThenEsc();
void ThenClose();
void ThenAdvance(DWORD ms);
// Steps not yet run.
size_t PendingSteps();
// The object of the window whose modal loop runs innermost, or null.
CWnd* Modal();
// Modal loops ended because the script ran out.
int ForcedEnds();

}  // namespace headless
