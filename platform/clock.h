// Time of the process: one clock service, the backend's (virtual under the
// headless backend, so tests advance it).
#pragma once

#include "platform/types.h"

DWORD GetTickCount();
void Sleep(DWORD ms);
