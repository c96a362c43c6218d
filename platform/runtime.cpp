/*
 * Holds the one Runtime that the window model shares, and the free functions that read it. It owns
 * the top-level windows, and through their children the whole trees; raw WndState pointers
 * elsewhere are checked with isAlive. Time, sleeping and polling go through the backend, so the
 * timers follow its clock.
 */
#include "platform/runtime.h"

#include <algorithm>
#include <limits>

#include "platform/clock.h"
#include "platform/wnd.h"

Runtime& Runtime::Get() {
    static Runtime rt;
    return rt;
}

Backend& Runtime::backend() {
    // The first use without an installed backend creates the headless one.
    if (!m_backend) m_backend = MakeHeadlessBackend();
    return *m_backend;
}

WndState& Runtime::addTopLevel() {
    m_top.push_back(std::make_unique<WndState>());
    return *m_top.back();
}

// Hands the window to the caller; from here on isAlive is false for it and its children, though
// the objects still exist.
std::unique_ptr<WndState> Runtime::takeTopLevel(WndState* w) {
    auto it = std::find_if(m_top.begin(), m_top.end(), [w](const auto& p) { return p.get() == w; });
    if (it == m_top.end()) return nullptr;
    std::unique_ptr<WndState> owned = std::move(*it);
    m_top.erase(it);
    return owned;
}

// Searches down from the top-level windows and compares addresses only, so w may point to a window
// already destroyed.
bool Runtime::isAlive(const WndState* w) const {
    if (!w) return false;
    // Walk up from w only through parents that are still linked into a top-level tree.
    for (const auto& top : m_top) {
        std::vector<const WndState*> stack{top.get()};
        while (!stack.empty()) {
            const WndState* n = stack.back();
            stack.pop_back();
            if (n == w) return true;
            for (const auto& c : n->children) stack.push_back(c.get());
        }
    }
    return false;
}

void Runtime::changed(WndState& w, WndChange what) {
    if (what == WndChange::Text || what == WndChange::Selection) w.caret = w.anchor = 0;
    backend().Changed(w, what);
}

namespace platform {

void InstallBackend(std::unique_ptr<Backend> backend) {
    Runtime::Get().install(backend ? std::move(backend) : MakeHeadlessBackend());
}

Backend& GetBackend() { return Runtime::Get().backend(); }

std::uint64_t NextTimerDue() {
    std::uint64_t next = std::numeric_limits<std::uint64_t>::max();
    for (const auto& t : Runtime::Get().timers)
        if (!t.firing) next = std::min(next, t.due);
    return next;
}

// Picks the earliest due timer, and the lower seq on a tie, then searches again from the start,
// since a handler may add or remove timers.
int FireDueTimers() {
    Runtime& rt = Runtime::Get();
    int fired = 0;
    // Each due timer fires once per call; a timer whose handler still runs (in a nested loop) waits.
    std::vector<std::pair<WndState*, UINT_PTR>> done;
    for (;;) {
        std::uint64_t now = rt.backend().NowMs();
        Runtime::Timer* best = nullptr;
        for (auto& t : rt.timers) {
            if (t.firing || t.due > now) continue;
            if (std::find(done.begin(), done.end(), std::make_pair(t.wnd, t.id)) != done.end()) continue;
            if (!best || t.due < best->due || (t.due == best->due && t.seq < best->seq)) best = &t;
        }
        if (!best) break;
        // Copied because best points into rt.timers, which the handler may change.
        WndState* wnd = best->wnd;
        UINT_PTR id = best->id;
        best->due += best->period;
        // With period 50 and due 100, a call at 120 sets 150 and keeps the rhythm; a call at 260
        // finds 150 already past and sets 310.
        if (best->due <= now) best->due = now + best->period;  // missed ticks are not made up
        best->firing = true;
        done.emplace_back(wnd, id);
        ++fired;
        if (CWnd* obj = wnd->Object()) {
            CommandScope command;
            obj->OnWndMsg(WM_TIMER, 0, 0, id);
        }
        // Found again by window and id; a timer removed by its handler simply has no match.
        for (auto& t : rt.timers)
            if (t.wnd == wnd && t.id == id) t.firing = false;
    }
    return fired;
}

std::vector<WndState*> TopLevelWindows() {
    std::vector<WndState*> out;
    for (const auto& t : Runtime::Get().topLevels()) out.push_back(t.get());
    return out;
}

WndState* InnermostModal() {
    auto& st = Runtime::Get().modalStack;
    return st.empty() ? nullptr : st.back();
}

}  // namespace platform

// Keeps the low 32 bits, so the count wraps to 0 after 4294967296 ms, about 49.7 days.
DWORD GetTickCount() { return static_cast<DWORD>(Runtime::Get().backend().NowMs()); }

ULONGLONG GetTickCount64() { return Runtime::Get().backend().NowMs(); }

void Sleep(DWORD ms) { Runtime::Get().backend().Sleep(ms); }

int WaitForFds(struct pollfd* fds, unsigned long count, int timeoutMs) {
    return Runtime::Get().backend().Poll(fds, static_cast<nfds_t>(count), timeoutMs);
}
