// The program: real windows, then the application's one modal main window.
#include "core/exitsignal.h"
#include "core/tesmoraapp.h"
#include "platform/fltk/fltkbackend.h"

int main() {
    InstallFltkBackend();
    exitsignal::Install();
    return theApp.Run();
}
