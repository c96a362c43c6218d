// The headless backend and the API tests drive it with.
//
// Nothing is drawn; what paint handlers draw is recorded. Every message box is recorded and answered at once from a
// queue of answers (the first button, IDOK or IDYES, when the queue is empty).
// Time is virtual: it stands still until a test (or a scripted step) advances
// it, or the program waits; Sleep advances it without firing timers; Advance
// fires every timer that comes due, in order, from whatever loop runs. A wait of
// the program on its links (WaitForFds) ends as poll() would, at the virtual
// time it would end: peers (below) answer at once, and the clock moves on to
// what comes next; a wait on anything else takes real time, which the clock
// follows.
//
// Modal loops (DoModal of a dialog or sheet) take their input from a script,
// a queue of steps shared by all loops: each loop runs the next step, checks
// whether its window has ended, and repeats. A step queued while a loop runs
// goes to the end of the queue. When the queue is empty and the window still
// runs, the loop ends it as IDCANCEL without calling any of its handlers and
// counts it in ForcedEnds(), so a test never hangs.
#pragma once

#include <poll.h>

#include <cstdint>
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
// Moves the clock on by ms, firing each timer at its due time (and running the peers at theirs).
void Advance(DWORD ms);
// The headless backend is the one installed (asking installs none).
bool Installed();

// --- peers
// What the program talks to on its links when that lives on the test's own thread and keeps
// the virtual clock: a simulated instrument, a line the test scripts. Whenever the program or
// the test waits (WaitForFds, Sleep, WaitFor, Advance), every peer runs first; then the wait
// ends if what it waits for is there, or the clock moves on to the next time a peer acts of its
// own accord, or to the end of the wait. While bytes a peer sent, or was sent, are still on
// their way through the system, real time passes and the clock stands still; a descriptor
// that leads to no peer makes the wait take real time, and the clock follows it.
class Peer {
public:
    struct Outlook {
        std::uint64_t next = UINT64_MAX;  // virtual time it acts again of its own accord
        bool travelling = false;          // bytes between it and the wait's descriptors are on their way
    };
    // Does what it can at the clock's time without waiting: takes in what was sent to it, answers,
    // sends what is due; `next` must lie past the clock. Sets leads[i] for each of the wait's
    // descriptors (none for a wait on the clock alone) that leads to it.
    virtual Outlook Run(const pollfd* fds, size_t count, bool* leads) = 0;

protected:
    ~Peer() = default;
};
// A peer takes part in every wait from here until it is removed (installing a backend keeps it).
void AddPeer(Peer& peer);
void RemovePeer(Peer& peer);
// A wait of the test's own, as the program's waits go: peers run and the clock moves on (no timer
// fires) until done() holds or ms pass. Whether done() held.
bool WaitFor(const std::function<bool()>& done, DWORD ms);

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
