// The application object: one global instance whose InitInstance runs the program.
#pragma once

#include "platform/wnd.h"

class CWinApp {
public:
    explicit CWinApp(LPCTSTR appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance() { return FALSE; }
    virtual int ExitInstance() { return 0; }
    // Runs InitInstance (and nothing more when it returns FALSE); the exit code.
    int Run();

    void Enable3dControls() {}
    // The icon resource of id (platform/icon.h), or null.
    HICON LoadIcon(UINT id) const;

    CWnd* m_pMainWnd = nullptr;
    CString m_strAppName;
};

CWinApp* AfxGetApp();
inline void AfxEnableControlContainer() {}
// The application's name, "Tesmora": caption of AfxMessageBox.
LPCTSTR AfxGetAppName();
