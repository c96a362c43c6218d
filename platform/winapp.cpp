/*
 * Keeps a pointer to the application object constructed last, for AfxGetApp; the destructor clears
 * it only while it still points to that object.
 */
#include "platform/winapp.h"

#include "platform/icon.h"

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp(LPCTSTR appName) : m_strAppName(appName ? appName : "Tesmora") { g_app = this; }

CWinApp::~CWinApp() {
    if (g_app == this) g_app = nullptr;
}

int CWinApp::Run() {
    InitInstance();
    return ExitInstance();
}

HICON CWinApp::LoadIcon(UINT id) const { return FindIcon(id); }

CWinApp* AfxGetApp() { return g_app; }

LPCTSTR AfxGetAppName() { return "Tesmora"; }
