/*
 * Runs the program without a display, on a clock of its own that starts at 0 and jumps over idle
 * time. A test queues steps and answers first; the modal loop, message boxes, file dialogs and
 * colour choices then take them from the front of their queues, and boxes, file dialogs and paints
 * are recorded for the test to read. Registered peers play the far ends of descriptors: waits run
 * them and move the clock to their next step, and pass real time only where bytes travel or a
 * descriptor leads to no peer.
 */
#include "platform/headless.h"

#include <time.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>

#include "platform/input.h"
#include "platform/propertysheet.h"
#include "platform/runtime.h"

namespace {

// One queued reply to a message box: `during` runs while the box counts as open, then the clock
// advances by openMs.
struct BoxAnswer {
    int result;
    DWORD openMs;
    std::function<void()> during;
};

struct FileAnswer {
    bool accept;
    CString path;
};

// --- peers

std::vector<headless::Peer*>& Peers() {
    // The list belongs to no backend, so peers stay registered across Install and Reset.
    static std::vector<headless::Peer*> peers;
    return peers;
}
bool g_peersRunning = false;  // a wait inside a peer's own work takes real time

// What the peers told, together, for one wait.
struct Verdict {
    std::uint64_t next = UINT64_MAX;
    bool travelling = false;
    bool foreign = false;  // a descriptor of the wait leads to no peer
};

// Gives the peers a turn at clock time `now` and merges their outlooks. Called from inside a
// peer's own Run, it runs none of them, so the descriptors of that inner wait count as foreign.
Verdict RunPeers(const pollfd* fds, size_t count, std::uint64_t now) {
    Verdict v;
    bool few[8] = {};
    // Waits on up to 8 descriptors need no allocation. Both arrays start out false, so a flag left
    // unset means that no peer claimed the descriptor.
    std::unique_ptr<bool[]> many;
    bool* leads = few;
    if (count > 8) {
        many.reset(new bool[count]());
        leads = many.get();
    }
    if (!g_peersRunning) {
        g_peersRunning = true;
        const std::vector<headless::Peer*> peers = Peers();  // one may come or go while another runs
        for (headless::Peer* p : peers) {
            // A peer removed by an earlier one in this round may be destroyed already, so its
            // pointer is looked up before use.
            if (std::find(Peers().begin(), Peers().end(), p) == Peers().end()) continue;
            const headless::Peer::Outlook o = p->Run(fds, count, leads);
            // The next step is put at least 1 ms ahead, so a waiting loop gets on: at 500, a peer
            // that answers 500 counts as 501.
            v.next = std::min(v.next, std::max(o.next, now + 1));
            v.travelling = v.travelling || o.travelling;
        }
        g_peersRunning = false;
    }
    // poll() skips negative descriptors, so they do not make the wait foreign.
    for (size_t i = 0; i < count; ++i)
        if (fds[i].fd >= 0 && !leads[i]) v.foreign = true;
    return v;
}

std::uint64_t RealMs() {
    // The monotonic clock is not moved by changes to the system time.
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::uint64_t>(t.tv_sec) * 1000u + static_cast<std::uint64_t>(t.tv_nsec / 1000000);
}

// How long a wait on a far end the clock does not know goes without running the peers.
constexpr int kForeignSliceMs = 20;
// Real ms after which bytes said to be on their way count as a far end of their own.
constexpr std::uint64_t kLongestTravelMs = 1000;

// The queues and records are filled and read by the functions of the headless namespace, through
// hb().
class HeadlessBackend : public Backend {
public:
    void Created(WndState&) override {}
    void Destroying(WndState&) override {}
    void Changed(WndState&, WndChange) override {}

    void RunModalLoop(WndState& wnd, const std::function<bool()>& done) override {
        while (!done()) {
            if (script.empty()) {
                // Out of script: end the window as cancelled, without its handlers, so no test hangs.
                ++forcedEnds;
                wnd.modalDone = true;
                wnd.modalResult = IDCANCEL;
                return;
            }
            // The step leaves the queue before it runs, because it may open another modal window
            // whose loop takes the following steps from the same queue.
            std::function<void()> step = std::move(script.front());
            script.pop_front();
            step();
        }
    }

    int MessageBox(WndState* owner, const CString& text, const CString& caption, UINT type) override {
        headless::MessageBoxRecord rec;
        rec.owner = owner ? owner->Object() : nullptr;
        rec.text = text;
        rec.caption = caption;
        rec.type = type;
        // Without a queued answer the box closes at once with the default for its buttons.
        BoxAnswer a{defaultAnswer(type), 0, {}};
        if (!answers.empty()) {
            a = std::move(answers.front());
            answers.pop_front();
        }
        rec.answer = a.result;
        // Recorded before `during` runs, so that callback already finds this box in
        // MessageBoxes(), and boxes it opens come after it.
        boxes.push_back(rec);
        if (a.during) a.during();
        if (a.openMs) advance(a.openMs);
        return a.result;
    }

    bool FileDialog(WndState*, FileDialogRequest& req) override {
        // Copied before the answer is applied, so the record keeps the request as the program made
        // it; only its path is replaced, by the chosen one or by an empty one on cancel.
        headless::FileDialogRecord rec{req, false};
        bool ok = false;
        if (!files.empty()) {
            FileAnswer a = files.front();
            files.pop_front();
            if (a.accept) {
                req.path = a.path;
                ok = true;
            }
        }
        rec.accepted = ok;
        rec.request.path = ok ? req.path : CString();
        fileRecords.push_back(rec);
        return ok;
    }

    bool ChooseColor(WndState&, COLORREF& color) override {
        // No queued colour means that the user cancelled.
        if (colors.empty()) return false;
        color = colors.front();
        colors.pop_front();
        return true;
    }

    std::uint64_t NowMs() override { return now; }
    // Sleeping runs the peers but fires no timers; that is left to advance().
    void Sleep(DWORD ms) override { waitFor(nullptr, ms); }

    int Poll(pollfd* fds, nfds_t count, int timeoutMs) override {
        // A negative timeout waits without end, as in poll().
        const std::uint64_t deadline = timeoutMs < 0 ? UINT64_MAX : now + static_cast<std::uint64_t>(timeoutMs);
        if (Peers().empty()) return realPoll(fds, count, timeoutMs, deadline);
        std::uint64_t travelSince = 0;  // real ms since bytes are said to be on their way
        for (;;) {
            // The peers run before the descriptors are polled, so what they have just sent can be
            // found ready without waiting.
            Verdict v = RunPeers(fds, count, now);
            int rc = ::poll(fds, count, 0);
            if (rc != 0 || now >= deadline) return rc;
            const std::uint64_t until = std::min(v.next, deadline);
            // With nothing real to wait for, the clock jumps. At 1000 with a timeout of 500 and a
            // peer due at 1200 it goes to 1200, runs the peers and polls again; if nothing more
            // comes it ends at 1500 and returns 0.
            if (!v.foreign && !v.travelling && until != UINT64_MAX) {
                now = until;
                continue;
            }
            // Bytes take moments on their way; what takes longer is a far end of its own.
            if (!v.travelling) travelSince = 0;
            else if (travelSince == 0) travelSince = RealMs();
            else if (RealMs() - travelSince > kLongestTravelMs) v.foreign = true;
            // Real time passes: a moment for bytes on their way; for a far end the clock does not
            // know, up to the peers' next step or the deadline, and the clock follows it.
            int slice = 1;
            if (!v.travelling)
                slice = until == UINT64_MAX ? kForeignSliceMs
                                            : static_cast<int>(std::min<std::uint64_t>(until - now, kForeignSliceMs));
            // Only a foreign wait moves the clock. During travel the clock stands still, so the
            // program's timeouts do not run down while bytes are under way.
            rc = v.foreign ? realPoll(fds, count, slice, deadline) : ::poll(fds, count, slice);
            if (rc != 0) return rc;
        }
    }

    // poll() in real time, the clock following it up to the deadline.
    int realPoll(pollfd* fds, nfds_t count, int timeoutMs, std::uint64_t deadline) {
        const std::uint64_t start = RealMs();
        const int rc = ::poll(fds, count, timeoutMs);
        std::uint64_t passed = RealMs() - start;
        // RealMs counts whole milliseconds and may measure a 20 ms wait as 19; a wait that timed
        // out counts in full, so the deadline is reached.
        if (rc == 0 && timeoutMs > 0) passed = std::max<std::uint64_t>(passed, static_cast<std::uint64_t>(timeoutMs));
        // The clock stops at the deadline and does not go back: at 100 with a deadline of 110, 20
        // ms passed give 110.
        now = std::min(now + passed, std::max(now, deadline));
        return rc;
    }

    // A wait on the clock alone: until done() holds (when given) or ms pass.
    bool waitFor(const std::function<bool()>* done, DWORD ms) {
        const std::uint64_t target = now + ms;
        for (;;) {
            const Verdict v = RunPeers(nullptr, 0, now);
            // Tested after the peers ran and before the time check, so a condition met exactly at
            // the end of the wait still counts.
            if (done && (*done)()) return true;
            if (now >= target) return false;
            if (v.travelling) ::poll(nullptr, 0, 1);
            else now = std::min(v.next, target);
        }
    }

    // Moves the clock from event to event so that timers and peers act at their own times. From 0
    // by 100, with a timer at 30 and a peer at 50, it stops at 30 and 50 and ends at 100; a timer
    // due exactly at 100 still fires.
    void advance(DWORD ms) {
        std::uint64_t target = now + ms;
        bool stalled = false;  // a due timer that cannot fire now (its handler still runs)
        for (;;) {
            const Verdict v = RunPeers(nullptr, 0, now);
            if (v.travelling) {
                ::poll(nullptr, 0, 1);
                continue;
            }
            const std::uint64_t timer = stalled ? UINT64_MAX : platform::NextTimerDue();
            const std::uint64_t next = std::min(timer, v.next);
            if (next > target) break;
            // An overdue timer fires at the present time; the clock is not set back to it.
            if (next > now) now = next;
            // When nothing fired, the same due time would come up again without end, so timers are
            // left out for the rest of this call.
            if (timer <= now && platform::FireDueTimers() == 0) stalled = true;
        }
        // A timer handler may itself have advanced the clock past the target, for instance through
        // a message box with openMs.
        if (now < target) now = target;
    }

    static int defaultAnswer(UINT type) {
        // The mask leaves only the button set, without icon and default button flags.
        switch (type & MB_TYPEMASK) {
        case MB_YESNO:
        case MB_YESNOCANCEL: return IDYES;
        case MB_RETRYCANCEL: return IDRETRY;
        case MB_ABORTRETRYIGNORE: return IDABORT;
        default: return IDOK;
        }
    }

    std::uint64_t now = 0;
    std::deque<std::function<void()>> script;
    std::deque<BoxAnswer> answers;
    std::deque<FileAnswer> files;
    std::deque<COLORREF> colors;
    std::vector<headless::MessageBoxRecord> boxes;
    std::vector<headless::FileDialogRecord> fileRecords;
    int forcedEnds = 0;
    std::vector<headless::PaintRecord> paints;

    void Paint(WndState& wnd, const PaintOp& op) override { paints.push_back({wnd.Object(), op}); }
};

// Gives the headless backend in use. If another kind is installed, it is replaced: after
// installing null, GetBackend is relied on to give a headless one.
HeadlessBackend& hb() {
    auto* b = dynamic_cast<HeadlessBackend*>(&platform::GetBackend());
    if (!b) {
        platform::InstallBackend(nullptr);
        b = dynamic_cast<HeadlessBackend*>(&platform::GetBackend());
    }
    return *b;
}

WndState* control(CWnd& dlg, int id) { return dlg.m_hWnd ? dlg.m_hWnd->Child(id) : nullptr; }

// Throws instead of returning null, so a scripted step that expects a dialog fails visibly when
// none is open.
CWnd& modalOrFail() {
    CWnd* m = headless::Modal();
    if (!m) throw std::logic_error("headless step: no modal window runs");
    return *m;
}

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend() { return std::make_unique<HeadlessBackend>(); }

namespace headless {

void Install() { platform::InstallBackend(std::make_unique<HeadlessBackend>()); }

// Clears the queues and records and sets the clock back to 0, so times taken before do not compare
// with later ones. Peers and timers are not touched here.
void Reset() {
    HeadlessBackend& b = hb();
    b.now = 0;
    b.script.clear();
    b.answers.clear();
    b.files.clear();
    b.colors.clear();
    b.boxes.clear();
    b.fileRecords.clear();
    b.forcedEnds = 0;
    b.paints.clear();
}

const std::vector<MessageBoxRecord>& MessageBoxes() { return hb().boxes; }
void ClearMessageBoxes() { hb().boxes.clear(); }

std::vector<CString> MessageBoxTexts() {
    std::vector<CString> out;
    for (const auto& r : hb().boxes) out.push_back(r.text);
    return out;
}

void AnswerMessageBox(int result, DWORD openMs, std::function<void()> during) {
    // Answers are used in the order they were queued, one for each box, so they must be queued
    // before the box opens.
    hb().answers.push_back(BoxAnswer{result, openMs, std::move(during)});
}

const std::vector<FileDialogRecord>& FileDialogs() { return hb().fileRecords; }
void AnswerFileDialog(const CString& path) { hb().files.push_back(FileAnswer{true, path}); }
void CancelFileDialog() { hb().files.push_back(FileAnswer{false, CString()}); }
void AnswerColor(COLORREF color) { hb().colors.push_back(color); }

const std::vector<PaintRecord>& Paints() { return hb().paints; }
void ClearPaints() { hb().paints.clear(); }
void Repaint(CWnd& wnd) { wnd.SendMessage(WM_PAINT); }

std::uint64_t Now() { return hb().now; }
void Advance(DWORD ms) { hb().advance(ms); }
// Asks the runtime directly, because hb() would put a headless backend in place of another one.
bool Installed() { return dynamic_cast<HeadlessBackend*>(Runtime::Get().installed()) != nullptr; }

// The peer is kept by pointer and not owned, so it must be removed before it is destroyed. Adding
// it twice has no effect; it still runs once in a round.
void AddPeer(Peer& peer) {
    if (std::find(Peers().begin(), Peers().end(), &peer) == Peers().end()) Peers().push_back(&peer);
}

void RemovePeer(Peer& peer) { std::erase(Peers(), &peer); }

bool WaitFor(const std::function<bool()>& done, DWORD ms) { return hb().waitFor(&done, ms); }

// Like the helpers below, this goes through platform::input, and gives false when the window has
// no handle, the control is not found or the input is not taken.
bool Click(CWnd& dlg, int id) {
    WndState* c = control(dlg, id);
    return c && platform::input::Click(*c);
}

bool Type(CWnd& dlg, int id, const CString& text) {
    WndState* c = control(dlg, id);
    return c && platform::input::EditText(*c, text);
}

bool Pick(CWnd& dlg, int id, int index) {
    WndState* c = control(dlg, id);
    return c && platform::input::PickItem(*c, index);
}

bool PickText(CWnd& dlg, int id, const CString& entry) {
    WndState* c = control(dlg, id);
    if (!c) return false;
    // Takes the first entry that equals the text exactly; later duplicates can be reached only by
    // index with Pick.
    for (size_t i = 0; i < c->items.size(); ++i)
        if (c->items[i] == entry) return platform::input::PickItem(*c, static_cast<int>(i));
    return false;
}

bool SetIp(CWnd& dlg, int id, DWORD address) {
    WndState* c = control(dlg, id);
    return c && platform::input::SetAddress(*c, address);
}

bool PressEnter(CWnd& wnd) { return wnd.m_hWnd && platform::input::Key(*wnd.m_hWnd, VK_RETURN); }
bool PressEsc(CWnd& wnd) { return wnd.m_hWnd && platform::input::Key(*wnd.m_hWnd, VK_ESCAPE); }
bool Close(CWnd& top) { return top.m_hWnd && platform::input::CloseBox(*top.m_hWnd); }
bool SelectTab(CWnd& sheet, int index) { return sheet.m_hWnd && platform::input::SelectTab(*sheet.m_hWnd, index); }

// Steps do not run here but one by one inside a modal loop, so they are queued before the call
// that opens the dialog. A step queued by a running step goes to the end.
void Then(std::function<void()> step) { hb().script.push_back(std::move(step)); }
// The dialog is looked up when the step runs, so it is the innermost one at that time. The result
// of Click is dropped; a test that needs it can call Click in a step of its own.
void ThenClick(int id) { Then([id] { Click(modalOrFail(), id); }); }
void ThenType(int id, const CString& text) { Then([id, text] { Type(modalOrFail(), id, text); }); }
void ThenPick(int id, int index) { Then([id, index] { Pick(modalOrFail(), id, index); }); }
void ThenEnter() { Then([] { PressEnter(modalOrFail()); }); }
void ThenEsc() { Then([] { PressEsc(modalOrFail()); }); }
void ThenClose() { Then([] { Close(modalOrFail()); }); }
// Needs no modal window, unlike the input steps above.
void ThenAdvance(DWORD ms) { Then([ms] { Advance(ms); }); }
size_t PendingSteps() { return hb().script.size(); }

CWnd* Modal() {
    WndState* m = platform::InnermostModal();
    return m ? m->Object() : nullptr;
}

// Counts modal loops that ran out of steps since the last Reset; a test whose script closed its
// dialogs itself finds 0.
int ForcedEnds() { return hb().forcedEnds; }

}  // namespace headless
