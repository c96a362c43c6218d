/*
 * Runs the backend's file dialog and checks its answer before accepting it. DoModal repeats the
 * dialog until the user cancels or a path passes the checks that the flags ask for, then stores
 * that path. The name, extension and title getters are all cut from this stored path.
 */
#include "platform/filedialog.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/runtime.h"
#include "platform/textcodec.h"

namespace {

// What a path names: nothing, a regular file, or something else (a folder, a FIFO, a device).
enum class PathKind { kNone, kFile, kOther };

// stat follows symbolic links, so a link to a regular file counts as a file. Any failure of stat,
// not only a missing file, gives kNone.
PathKind kindOf(const CString& path) {
    struct stat st;
    if (::stat(platform::FileSystemPath(path).c_str(), &st) != 0) return PathKind::kNone;
    return S_ISREG(st.st_mode) ? PathKind::kFile : PathKind::kOther;
}

bool fileExists(const CString& path) { return kindOf(path) == PathKind::kFile; }

// Name part of a path: after the last '/' (or '\\').
int nameStart(const CString& path) {
    // ReverseFind gives -1 when there is no separator, so a bare name starts at 0.
    int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return slash + 1;
}

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         CWnd* parent)
    : m_pParent(parent) {
    m_request.open = openFileDialog != FALSE;
    m_request.defaultExt = defaultExt ? defaultExt : "";
    // Drops a leading dot, since DoModal adds its own: ".txt" and "txt" both end up as "txt".
    if (m_request.defaultExt.GetLength() > 0 && m_request.defaultExt[0] == '.')
        m_request.defaultExt = m_request.defaultExt.Mid(1);
    m_request.initialName = fileName ? fileName : "";
    m_request.flags = flags;
    // "description|patterns|description|patterns||"
    if (filter) {
        CString f(filter);
        std::vector<CString> parts;
        int start = 0;
        for (int i = 0; i <= f.GetLength(); ++i) {
            if (i == f.GetLength() || f[i] == '|') {
                parts.push_back(f.Mid(start, i - start));
                start = i + 1;
            }
        }
        // "Text|*.txt|All|*.*||" splits into six parts, the last two empty. Two pairs are taken
        // and the empty description ends the list. A last description without patterns is ignored.
        for (size_t i = 0; i + 1 < parts.size(); i += 2) {
            if (parts[i].IsEmpty()) break;
            m_request.filters.emplace_back(parts[i], parts[i + 1]);
        }
    }
}

INT_PTR CFileDialog::DoModal() {
    Backend& b = Runtime::Get().backend();
    WndState* owner = m_pParent ? m_pParent->m_hWnd : platform::InnermostModal();
    for (;;) {
        // Each round works on a fresh copy with an empty path, so nothing from a rejected attempt
        // carries over and an empty path afterwards means cancel.
        FileDialogRequest req = m_request;
        req.path.Empty();
        if (!b.FileDialog(owner, req) || req.path.IsEmpty()) return IDCANCEL;
        CString path = req.path;
        // A wildcard is no extension to add: "*" lets a name without one stand as typed.
        const bool addExt = !m_request.defaultExt.IsEmpty() && m_request.defaultExt.Find('*') < 0 &&
                            m_request.defaultExt.Find('?') < 0;
        // Only the name part is searched for a dot: with "txt", "/a.b/report" becomes
        // "/a.b/report.txt", while "report.v2" stays. This comes before the checks below so that
        // they test the final path.
        if (addExt && path.Mid(nameStart(path)).Find('.') < 0) path += "." + m_request.defaultExt;
        CString caption = m_request.open ? "打开" : "另存为";
        if (m_request.open && (m_request.flags & OFN_FILEMUSTEXIST)) {
            const PathKind kind = kindOf(path);
            if (kind == PathKind::kNone) {
                b.MessageBox(owner, path + "\n找不到文件。\n请检查文件名是否正确。", caption, MB_OK | MB_ICONWARNING);
                continue;  // back to the dialog
            }
            if (kind == PathKind::kOther) {
                b.MessageBox(owner, "不是可以打开的文件：" + path, caption, MB_OK | MB_ICONWARNING);
                continue;
            }
        }
        // Only a regular file raises the question; a path naming a folder or device passes through
        // without it.
        if (!m_request.open && (m_request.flags & OFN_OVERWRITEPROMPT) && fileExists(path)) {
            if (b.MessageBox(owner, path + " 已存在。\n要替换它吗?", caption, MB_YESNO | MB_ICONWARNING) != IDYES)
                continue;
        }
        m_path = path;
        m_request.path = path;
        return IDOK;
    }
}

CString CFileDialog::GetFileName() const { return m_path.Mid(nameStart(m_path)); }

// Takes what follows the last dot: "a.tar.gz" gives "gz", and a name without a dot gives an empty
// string.
CString CFileDialog::GetFileExt() const {
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

// Complements GetFileExt by cutting at the same last dot: "a.tar.gz" gives "a.tar", and ".profile"
// gives an empty title.
CString CFileDialog::GetFileTitle() const {
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? name : name.Left(dot);
}
