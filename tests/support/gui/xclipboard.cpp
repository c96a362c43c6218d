#include "tests/support/gui/xclipboard.h"

#include <FL/Fl.H>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/clock.h"

// Last: Xlib's macros would clash with the names above.
#include <FL/x.H>

extern char** environ;

namespace {

Window ClipboardOwner() { return XGetSelectionOwner(fl_display, XInternAtom(fl_display, "CLIPBOARD", False)); }

}  // namespace

OtherProgramClipboard::~OtherProgramClipboard() { End(); }

void OtherProgramClipboard::End() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

bool OtherProgramClipboard::Hold(const std::string& bytes) {
    End();
    const Window before = ClipboardOwner();
    int fds[2];
    if (pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // In the foreground (-quiet, which tells each request on its error output), so that it
    // stays this program's child until it is ended.
    const char* argv[] = {"xclip", "-selection", "clipboard", "-quiet", "-i", nullptr};
    const int spawned = posix_spawnp(&m_pid, "xclip", &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[0]);
    if (spawned != 0) {
        m_pid = -1;
        close(fds[1]);
        return false;
    }
    bool written = true;
    for (size_t done = 0; done < bytes.size() && written;) {
        const ssize_t n = write(fds[1], bytes.data() + done, bytes.size() - done);
        written = n > 0;
        if (written) done += static_cast<size_t>(n);
    }
    close(fds[1]);
    if (!written) return false;
    // It takes the clipboard once it has read all it holds.
    for (const DWORD start = GetTickCount(); GetTickCount() - start < 5000;) {
        const Window owner = ClipboardOwner();
        if (owner != None && owner != before) {
            // The program that held it before (maybe this one) hears that it lost it.
            XSync(fl_display, False);
            Fl::check();
            return true;
        }
        Fl::wait(0.01);
    }
    return false;
}
