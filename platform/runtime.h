// Process-wide state of the window model: the backend, the top-level
// windows, the running modal loops and the timers. Internal to platform/.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/wndstate.h"

class Runtime {
public:
    static Runtime& Get();

    Backend& backend();
    // The backend installed, or null while none is (backend() would install the headless one).
    Backend* installed() const { return m_backend.get(); }
    void install(std::unique_ptr<Backend> b) { m_backend = std::move(b); }

    WndState& addTopLevel();
    std::unique_ptr<WndState> takeTopLevel(WndState* w);
    bool isAlive(const WndState* w) const;  // a top-level window or one of its descendants
    const std::vector<std::unique_ptr<WndState>>& topLevels() const { return m_top; }

    std::vector<WndState*> modalStack;

    struct Timer {
        WndState* wnd;
        UINT_PTR id;
        UINT period;
        std::uint64_t due;
        std::uint64_t seq;
        bool firing;
    };
    std::vector<Timer> timers;
    std::uint64_t timerSeq = 0;

    // Commands running, innermost last (platform::input::CurrentCommand).
    std::vector<std::uint64_t> commands;
    std::uint64_t commandSeq = 0;

    // Mirrors a change, when the node is part of a live window.
    void changed(WndState& w, WndChange what);

private:
    std::unique_ptr<Backend> m_backend;
    std::vector<std::unique_ptr<WndState>> m_top;
};

// While it lives, a handler runs for one user input or timer tick: a command of its own.
class CommandScope {
public:
    CommandScope() { Runtime::Get().commands.push_back(++Runtime::Get().commandSeq); }
    ~CommandScope() { Runtime::Get().commands.pop_back(); }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;
};

// Whoever adds or removes children of a node, or changes a child's id, tells WndState::Child's
// index of the node's children here.
void PlatformChildrenChanged(const WndState& parent);

// The stand-in object of a control kind (CComboBox for combos, CEdit for edits...).
std::unique_ptr<CWnd> MakeStandIn(WndKind kind);

// Makes the headless backend (platform/headless.cpp).
std::unique_ptr<Backend> MakeHeadlessBackend();
