// Time of the process: one clock service, the backend's (virtual under the
// headless backend, so tests advance it).
#pragma once

#include "platform/types.h"

DWORD GetTickCount();
// The same clock in 64 bits: it does not wrap.
ULONGLONG GetTickCount64();
// Waits ms milliseconds; no handler runs meanwhile (timers do not fire, input is held off), but
// real windows keep drawing.
void Sleep(DWORD ms);

struct pollfd;
// poll() for the links' waits, with the same results and the same time-out; like Sleep, no
// handler runs while it waits and real windows keep drawing.
int WaitForFds(struct pollfd* fds, unsigned long count, int timeoutMs);
