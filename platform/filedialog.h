// Open and save dialogs. The filter is "description|patterns|...||".
#pragma once

#include "platform/backend.h"
#include "platform/wnd.h"

class CFileDialog {
public:
    CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt = nullptr, LPCTSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                CWnd* parent = nullptr);
    virtual ~CFileDialog() = default;

    // IDOK with a file chosen, IDCANCEL otherwise. A save to an existing file with
    // OFN_OVERWRITEPROMPT asks first; OFN_FILEMUSTEXIST refuses a missing file.
    virtual INT_PTR DoModal();

    CString GetPathName() const { return m_path; }
    CString GetFileName() const;   // without the folder
    CString GetFileExt() const;    // without the dot
    CString GetFileTitle() const;  // name without the extension

    FileDialogRequest m_request;

private:
    CWnd* m_pParent;
    CString m_path;
};
