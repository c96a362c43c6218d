#include "calibration/biaodingsheet.h"

#include <cstring>
#include <vector>

#include "core/maindlg.h"

namespace {

bool VersionBelow500(const CString& v) { return std::strcmp(v.GetString(), "V5.00") < 0; }

}  // namespace

CBiaoDingSheet::CBiaoDingSheet(LPCTSTR pszCaption, CMainDlg* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage), m_pMainDlg(pParentWnd), m_nSettleDelay(5000) {
    CCalPage* pages[] = {&m_dlg20ma, &m_dlg100mv, &m_dlg5v,   &m_dlg20mv, &m_dlgpt100,
                         &m_dlgcu50, &m_dlgcu100, &m_dlg10ma, &m_dlg40mv, &m_dlgcold,
                         &m_dlgAo5V, &m_autoDlg,  &m_linerR,  &m_pt100Zorn, &m_dlgPt100L};
    for (CCalPage* p : pages) p->SetCalSheet(this);
    if (m_pMainDlg) AddPages(m_pMainDlg->m_nModelIndex, m_pMainDlg->m_nChannel, m_pMainDlg->m_strVersion);
}

CBiaoDingSheet::~CBiaoDingSheet() = default;

bool CBiaoDingSheet::HasAutoPage(int m, const CString& v) {
    if (m >= 0 && m <= 12) return m != 4 && m != 7 && m != 8 && VersionBelow500(v);
    return m == 13 || m == 14 || (m >= 18 && m <= 21) || (m >= 23 && m <= 30);
}

void CBiaoDingSheet::AddPages(int m, int c, const CString& v) {
    auto add = [this](std::initializer_list<CPropertyPage*> pages) {
        for (CPropertyPage* p : pages) AddPage(p);
    };
    if (m >= 0 && m <= 12) {
        if (HasAutoPage(m, v)) add({&m_autoDlg});
        add({&m_dlg5v, &m_dlg20mv, &m_dlg10ma});
        if (c < 2) add({&m_dlg100mv, &m_dlg40mv, &m_dlg20ma, &m_dlgpt100, &m_dlgcu50, &m_dlgcu100, &m_linerR});
        if (c == 0) add({&m_dlgcold, &m_dlgAo5V});
    } else if (m == 13 || m == 14) {
        add({&m_autoDlg, &m_dlg5v, &m_dlg20mv, &m_dlg10ma, &m_dlg100mv, &m_dlg40mv, &m_dlg20ma, &m_dlgpt100,
             &m_dlgcu100, &m_linerR});
        if (c == 0) add({&m_dlgcold, &m_dlgAo5V});
    } else if (m == 15 || m == 16) {
        if (c == 0 || c == 8) {
            add({&m_dlg5v, &m_dlg100mv, &m_dlg20mv, &m_dlgPt100L});
            if (c == 0) add({&m_dlgAo5V});
        } else {
            add({&m_dlgPt100L, &m_dlg20mv});
        }
    } else if (m == 17) {
        add({&m_dlg100mv});
        if (c == 0) add({&m_dlgcold});
    } else if ((m >= 18 && m <= 21) || (m >= 23 && m <= 30)) {
        if (c == 0)
            add({&m_autoDlg, &m_dlg5v, &m_dlg100mv, &m_dlg20ma, &m_dlg20mv, &m_dlgpt100, &m_dlgcu100, &m_dlgcu50,
                 &m_dlgcold, &m_dlgAo5V});
        else if (m <= 21)
            add({&m_autoDlg, &m_dlg5v, &m_dlg100mv, &m_dlg20ma, &m_dlg20mv, &m_dlgpt100, &m_dlgcu100, &m_dlgcu50});
        else
            add({&m_autoDlg, &m_dlg20mv, &m_dlgpt100, &m_dlgcu100, &m_dlgcu50});
    } else if (m == 22) {
        if (c == 0)
            add({&m_dlg20mv, &m_dlgAo5V});
        else if (c == 1)
            add({&m_dlg20mv, &m_dlg100mv, &m_dlgpt100});
        else
            add({&m_dlg20mv});
    } else if ((m >= 31 && m <= 38) || m == 57) {
        if (c % 12 == 0) {
            add({&m_dlg5v, &m_dlg100mv, &m_dlg20mv, &m_pt100Zorn});
            if (m >= 32 && m <= 35 && c == 0) add({&m_dlgAo5V});
        } else {
            add({&m_pt100Zorn, &m_dlg20mv});
        }
    } else if (m == 39) {
        if (c % 12 == 0) {
            add({&m_dlg5v, &m_dlg100mv, &m_dlg20mv, &m_dlgPt100L});
            if (c == 0) add({&m_dlgAo5V});
        } else {
            add({&m_dlgPt100L, &m_dlg20mv});
        }
    } else if (m == 40) {
        if (c == 0 || c == 7)
            add({&m_dlg5v, &m_dlg100mv, &m_dlg20mv, &m_pt100Zorn});
        else
            add({&m_pt100Zorn, &m_dlg20mv});
    } else if (m == 41) {
        add({&m_dlgAo5V});
    } else if (m == 43) {
        add({&m_pt100Zorn});
    } else if (m >= 44 && m <= 55) {
        if (c == 0)
            add({&m_dlg5v, &m_dlg100mv, &m_dlg20mv, &m_pt100Zorn, &m_dlgAo5V});
        else
            add({&m_pt100Zorn, &m_dlg20mv});
    } else if (m == 56) {
        if (c % 4 == 0) {
            add({&m_dlg5v, &m_dlg100mv, &m_dlg20mv, &m_pt100Zorn});
            if (c == 0) add({&m_dlgAo5V});
        } else {
            add({&m_pt100Zorn, &m_dlg20mv});
        }
    }
}

BOOL CBiaoDingSheet::OnInitDialog() {
    const BOOL result = CPropertySheet::OnInitDialog();
    if (!m_pMainDlg || !HasAutoPage(m_pMainDlg->m_nModelIndex, m_pMainDlg->m_strVersion)) return result;

    for (int r = 0; r < CAutoDlg::kRows; ++r)
        for (int k = 0; k < CAutoDlg::kColumns; ++k) m_autoDlg.Row(r)[k].SetWindowText("0.0");

    // Columns 0-3 are channels 1-4 of the first instrument, 4-7 those of the second.
    const int m = m_pMainDlg->m_nModelIndex;
    std::vector<int> hidden;
    if (m == 2 || m == 12)
        hidden = {1, 2, 3, 5, 6, 7};
    else if (m < 10)
        hidden = {2, 3, 6, 7};
    else if (m == 10 || m == 11)
        hidden = {3, 7};
    for (int k : hidden) {
        for (int r = 0; r < CAutoDlg::kRows; ++r) m_autoDlg.Row(r)[k].ShowWindow(SW_HIDE);
        m_autoDlg.m_stChannel[k].ShowWindow(SW_HIDE);
    }
    return result;
}

BEGIN_MESSAGE_MAP(CBiaoDingSheet, CPropertySheet)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

void CBiaoDingSheet::OnClose() {
    if (m_pMainDlg) {
        for (int i = 0; i <= m_pMainDlg->m_nExtraPorts && i < 8; ++i) m_pMainDlg->m_comm[i].Close();
        m_pMainDlg->ShowWindow(SW_SHOW);
    }
    CPropertySheet::OnClose();
}
