// Tab strip of a property sheet; tab texts may repeat.
#pragma once

#include "platform/wnd.h"

struct TCITEM {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    LPTSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};

class CTabCtrl : public CWnd {
public:
    int GetItemCount() const;
    BOOL SetItem(int index, TCITEM* item);  // TCIF_TEXT: the tab's text; the page's caption stays
    BOOL GetItem(int index, TCITEM* item) const;
    CString GetItemText(int index) const;
    int GetCurSel() const;
};
