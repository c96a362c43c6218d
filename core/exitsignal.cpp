#include "core/exitsignal.h"

#include <signal.h>

#include <initializer_list>

namespace {

volatile sig_atomic_t g_caught = 0;

void OnSignal(int sig) { g_caught = sig; }

}  // namespace

namespace exitsignal {

void Install() {
    struct sigaction sa = {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;  // the waits go on; the main loop ends them
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
}

int Caught() { return g_caught; }

void Clear() { g_caught = 0; }

}  // namespace exitsignal
