// Base of the calibration pages: each page knows its sheet by an explicit
// pointer (set by the sheet when it builds its pages), and through it the
// main window with the link services.
#pragma once

#include "platform/afx.h"

class CBiaoDingSheet;
class CMainDlg;
struct TypeRow;

class CCalPage : public CPropertyPage {
public:
    explicit CCalPage(UINT idTemplate);

    void SetCalSheet(CBiaoDingSheet* pSheet) { m_pCalSheet = pSheet; }
    CBiaoDingSheet* GetCalSheet() const { return m_pCalSheet; }
    // The sheet's main window; null while the page belongs to no sheet.
    CMainDlg* GetMainDlg() const;
    // The row of the main window's type; the empty row while the page belongs to no sheet.
    const TypeRow& Type() const;

protected:
    CBiaoDingSheet* m_pCalSheet = nullptr;
};
