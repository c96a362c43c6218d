// Drop-down list or drop-down combo. Entries keep the order they were added in.
#pragma once

#include "platform/wnd.h"

class CComboBox : public CWnd {
public:
    void ResetContent();
    int AddString(LPCTSTR text);                // index of the new entry
    int InsertString(int index, LPCTSTR text);  // -1 appends
    int DeleteString(int index);                // entries left, or CB_ERR
    int GetCount() const;
    // Selects entry `index`; -1 or an index beyond the entries leaves nothing chosen (returns CB_ERR).
    int SetCurSel(int index);
    int GetCurSel() const;
    int GetLBText(int index, CString& text) const;  // length, or CB_ERR
    int GetLBText(int index, LPTSTR buffer) const;
    int GetLBTextLen(int index) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR text);  // exact match; CB_ERR leaves the selection
};
