// What a toolkit backend implements. The window model (platform/wndstate.h)
// holds all state; a backend mirrors it with native widgets and reports user
// input back through platform/input.h. Exactly one backend is installed; when
// none was, the headless one (platform/headless.h) is used.
#pragma once

#include <poll.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/cstring.h"
#include "platform/wndstate.h"

// What a file dialog asks; the backend fills `path` when the user picks one.
struct FileDialogRequest {
    bool open = true;            // open or save
    CString title;               // empty: the toolkit's default
    std::vector<std::pair<CString, CString>> filters;  // (description, patterns like "*.kvf;*.txt")
    int filterIndex = 1;         // 1-based
    CString initialName;         // file name or path shown first
    CString defaultExt;          // without the dot; appended when the name has none
    DWORD flags = 0;             // OFN_*: overwrite prompt, file must exist
    CString path;                // result
};

// One drawing of a WM_PAINT handler (platform/dc.h), at the window's client coordinates.
struct PaintOp {
    enum Kind { kEraseIconBackground, kDrawIcon };
    Kind kind = kDrawIcon;
    int x = 0, y = 0;
    HICON icon = nullptr;
};

class Backend {
public:
    virtual ~Backend() = default;

    // A node and all its children now exist in the model (top-level when parent is null): build native widgets.
    virtual void Created(WndState& wnd) = 0;
    // A node is about to be freed (called for each child before its parent); drop references to it.
    virtual void Destroying(WndState& wnd) = 0;
    // One property of a node changed in the model: mirror it.
    virtual void Changed(WndState& wnd, WndChange what) = 0;

    // Runs events until done() is true; fires timers through platform::FireDueTimers() as they come due.
    virtual void RunModalLoop(WndState& wnd, const std::function<bool()>& done) = 0;
    // Modal message box (MB_* type bits) over owner (may be null or hidden); timers keep firing; returns IDOK...
    virtual int MessageBox(WndState* owner, const CString& text, const CString& caption, UINT type) = 0;
    // Modal open/save dialog; true with req.path set when the user chose a file.
    virtual bool FileDialog(WndState* owner, FileDialogRequest& req) = 0;
    // Modal colour palette for a colour button; true with `color` set when one was picked.
    virtual bool ChooseColor(WndState& button, COLORREF& color) = 0;

    // Milliseconds of the one clock of the process (GetTickCount and timers).
    virtual std::uint64_t NowMs() = 0;
    // Blocks for ms milliseconds without running any handler (timers do not fire, input is not
    // taken); a toolkit may keep drawing its windows meanwhile.
    virtual void Sleep(DWORD ms) = 0;
    // poll() with the same promise as Sleep while it waits.
    virtual int Poll(pollfd* fds, nfds_t count, int timeoutMs) { return ::poll(fds, count, timeoutMs); }
    // A paint handler drew on wnd. A toolkit whose windows draw themselves ignores it (a
    // minimised window shows the icon the window was given).
    virtual void Paint(WndState& /*wnd*/, const PaintOp& /*op*/) {}
    // The earliest timer due time changed (platform::NextTimerDue()); wake the loop if needed.
    virtual void TimersChanged() {}
};

namespace platform {

// Installs a backend (the previous one is dropped); null installs a fresh headless one.
void InstallBackend(std::unique_ptr<Backend> backend);
// The installed backend; installs the headless one on first use.
Backend& GetBackend();

// Timers: fires every timer due at the backend's NowMs(), in due order; returns how many fired.
int FireDueTimers();
// Due time of the earliest timer, or UINT64_MAX when none runs.
std::uint64_t NextTimerDue();

// Top-level windows, oldest first.
std::vector<WndState*> TopLevelWindows();
// Window running the innermost modal loop (dialog or sheet), or null.
WndState* InnermostModal();

}  // namespace platform
