// The calibration sheet: holds every calibration page and adds the pages the
// selected type and channel calibrate. The main window owns the sheet
// object; closing the sheet's window closes the instrument ports and shows
// the main window again, the object stays until the main window frees it.
#pragma once

#include "calibration/autodlg.h"
#include "calibration/dlg100mv.h"
#include "calibration/dlg10ma.h"
#include "calibration/dlg20ma.h"
#include "calibration/dlg20mv.h"
#include "calibration/dlg40mv.h"
#include "calibration/dlg5v.h"
#include "calibration/dlgao5v.h"
#include "calibration/dlgcold.h"
#include "calibration/dlgcu100.h"
#include "calibration/dlgcu50.h"
#include "calibration/dlgpt100.h"
#include "calibration/dlgpt100l.h"
#include "calibration/linerr.h"
#include "calibration/pt100zorn.h"
#include "platform/afx.h"

class CMainDlg;
struct TypeRow;

class CBiaoDingSheet : public CPropertySheet {
public:
    // Reads the type, channel and version text of pParentWnd.
    CBiaoDingSheet(LPCTSTR pszCaption, CMainDlg* pParentWnd, UINT iSelectPage = 0);
    ~CBiaoDingSheet() override;

    // The automatic page is shown for this type and version text.
    static bool HasAutoPage(const TypeRow& type, const CString& strVersion);

    BOOL OnInitDialog() override;

    CDlg20ma m_dlg20ma;
    CDlg100mv m_dlg100mv;
    CDlg5v m_dlg5v;
    CDlg20mv m_dlg20mv;
    CDlgpt100 m_dlgpt100;
    CDlgcu50 m_dlgcu50;
    CDlgcu100 m_dlgcu100;
    CDlg10ma m_dlg10ma;
    CDlg40mv m_dlg40mv;
    CDlgcold m_dlgcold;
    CDlgAo5V m_dlgAo5V;
    CAutoDlg m_autoDlg;
    CLinerR m_linerR;
    CMainDlg* m_pMainDlg;   // not owned
    CPt100Zorn m_pt100Zorn;
    CDlgPt100L m_dlgPt100L;
    int m_nSettleDelay;     // ms the automatic routines wait after each change of the signal

    DECLARE_MESSAGE_MAP()

protected:
    void OnClose();

private:
    // The pages of the type's recipe for channel c.
    void AddPages(const TypeRow& type, int c, const CString& v);
};
