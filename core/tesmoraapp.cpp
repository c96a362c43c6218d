#include "core/tesmoraapp.h"

#include "core/maindlg.h"

CTesmoraApp theApp;

CTesmoraApp::CTesmoraApp() = default;

BOOL CTesmoraApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControls();
    // No main window is registered: while a sheet is open, the sheet is the active window.
    CMainDlg dlg;
    dlg.DoModal();
    return FALSE;
}
