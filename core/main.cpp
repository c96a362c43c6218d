// The program: real windows, then the application's one modal main window.
#include "core/tesmoraapp.h"
#include "platform/fltk/fltkbackend.h"

int main() {
    InstallFltkBackend();
    return theApp.Run();
}
