// CDataExchange: one run of a window's DoDataExchange. A binding that fails
// shows its message and calls Fail(), which ends the run; UpdateData then
// returns FALSE. Bindings before it have done their work.
#pragma once

#include "platform/wnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* dlgWnd, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dlgWnd) {}

    BOOL m_bSaveAndValidate;  // TRUE: controls to members
    CWnd* m_pDlgWnd;

    // The control of the dialog with this id; a missing one ends the run (reported on stderr).
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id) { return PrepareCtrl(id); }
    // Ends the run (after the binding has shown its message).
    [[noreturn]] void Fail();

    HWND m_hWndLastControl = nullptr;
};

// Thrown by CDataExchange::Fail and caught by UpdateData.
struct DataExchangeFailure {};
