// The signals that end the program as "退出" does: SIGTERM, SIGINT and SIGHUP. The handler
// only notes which one came; the main window's timer sees it and takes the normal way out.
#pragma once

namespace exitsignal {

// Installs the handler for the three signals.
void Install();
// The signal caught, 0 while none came.
int Caught();
// Forgets a caught signal.
void Clear();

}  // namespace exitsignal
