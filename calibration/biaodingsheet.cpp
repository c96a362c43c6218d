/*
 * Builds the set of calibration tabs from the type's recipe, the channel and the version text. The
 * constructor first gives every page its sheet pointer and then adds the chosen ones; OnInitDialog
 * later prepares the automatic page's grid, once the windows exist. HasAutoPage decides in both
 * places, so the grid is touched only when its page was added. Closing the window closes the
 * instrument ports and brings the main window back.
 */
#include "calibration/biaodingsheet.h"

#include <cstring>

#include "core/maindlg.h"
#include "core/types/typerow.h"

namespace {

// Compares character by character: "V4.99" is below, "V5.00" itself is not, and an empty text
// counts as below.
bool VersionBelow500(const CString& v) { return std::strcmp(v.GetString(), "V5.00") < 0; }

}  // namespace

CBiaoDingSheet::CBiaoDingSheet(LPCTSTR pszCaption, CMainDlg* pParentWnd, UINT iSelectPage)
    : CPropertySheet(pszCaption, pParentWnd, iSelectPage), m_pMainDlg(pParentWnd), m_nSettleDelay(5000) {
    CCalPage* pages[] = {&m_dlg20ma, &m_dlg100mv, &m_dlg5v,   &m_dlg20mv, &m_dlgpt100,
                         &m_dlgcu50, &m_dlgcu100, &m_dlg10ma, &m_dlg40mv, &m_dlgcold,
                         &m_dlgAo5V, &m_autoDlg,  &m_linerR,  &m_pt100Zorn, &m_dlgPt100L};
    // Pages that get no tab need the pointer too, because the automatic page calls their routines
    // directly and they reach the main window through the sheet.
    for (CCalPage* p : pages) p->SetCalSheet(this);
    if (m_pMainDlg) AddPages(m_pMainDlg->Type(), m_pMainDlg->m_nChannel, m_pMainDlg->m_strVersion);
}

CBiaoDingSheet::~CBiaoDingSheet() = default;

bool CBiaoDingSheet::HasAutoPage(const TypeRow& type, const CString& v) {
    if (type.cal.recipe == CalRecipe::None) return false;
    switch (type.cal.autoPage) {
    case AutoCalPage::None: return false;
    case AutoCalPage::Always: return true;
    case AutoCalPage::BelowV500: return VersionBelow500(v);
    }
    return false;
}

void CBiaoDingSheet::AddPages(const TypeRow& type, int c, const CString& v) {
    auto add = [this](std::initializer_list<CPropertyPage*> pages) {
        for (CPropertyPage* p : pages) AddPage(p);
    };
    // The voltage ranges are calibrated on the first channel of each group that shares them.
    const int group = type.cal.rangeGroup;
    // With a group of 4, channels 0, 4 and 8 lead; without a group only channel 0 does.
    const bool lead = group > 0 ? c % group == 0 : c == 0;
    // Added before the recipe's pages, so it is the first tab.
    if (HasAutoPage(type, v)) add({&m_autoDlg});
    switch (type.cal.recipe) {
    case CalRecipe::None:
        break;
    case CalRecipe::LedRegulator:
        add({&m_dlg5v, &m_dlg20mv, &m_dlg10ma});
        if (c < 2) add({&m_dlg100mv, &m_dlg40mv, &m_dlg20ma, &m_dlgpt100, &m_dlgcu50, &m_dlgcu100, &m_linerR});
        if (c == 0) add({&m_dlgcold, &m_dlgAo5V});
        break;
    case CalRecipe::LedPatrol:
        add({&m_dlg5v, &m_dlg20mv, &m_dlg10ma, &m_dlg100mv, &m_dlg40mv, &m_dlg20ma, &m_dlgpt100, &m_dlgcu100,
             &m_linerR});
        if (c == 0) add({&m_dlgcold, &m_dlgAo5V});
        break;
    case CalRecipe::LedPatrolMv:
        add({&m_dlg100mv});
        if (c == 0) add({&m_dlgcold});
        break;
    case CalRecipe::Lcd:
        if (lead) add({&m_dlg5v, &m_dlg100mv, &m_dlg20ma});
        add({&m_dlg20mv, &m_dlgpt100, &m_dlgcu100, &m_dlgcu50});
        if (c == 0) add({&m_dlgcold, &m_dlgAo5V});
        break;
    case CalRecipe::LcdBatch:
        add({&m_dlg20mv});
        // Channel index 1, not 0, gets the 100 mV and Pt100 pages; channel 0 gets the output page,
        // and the others only 0-20 mA.
        if (c == 1) add({&m_dlg100mv, &m_dlgpt100});
        if (c == 0) add({&m_dlgAo5V});
        break;
    case CalRecipe::Boards:
    case CalRecipe::BoardsOutput:
    case CalRecipe::BoardsCounts: {
        // The cast gives both branches a common pointer type, as the two page classes are not
        // related by inheritance. Only BoardsCounts uses the page with integer coefficients.
        CPropertyPage* pt100 = type.cal.recipe == CalRecipe::BoardsCounts ? static_cast<CPropertyPage*>(&m_dlgPt100L)
                                                                         : &m_pt100Zorn;
        if (lead)
            add({&m_dlg5v, &m_dlg100mv, &m_dlg20mv, pt100});
        else
            add({pt100, &m_dlg20mv});
        if (c == 0 && type.cal.recipe != CalRecipe::Boards) add({&m_dlgAo5V});
        break;
    }
    case CalRecipe::Output:
        add({&m_dlgAo5V});
        break;
    case CalRecipe::Pt100:
        add({&m_pt100Zorn});
        break;
    }
}

BOOL CBiaoDingSheet::OnInitDialog() {
    const BOOL result = CPropertySheet::OnInitDialog();
    if (!m_pMainDlg) return result;
    const TypeRow& type = m_pMainDlg->Type();
    if (!HasAutoPage(type, m_pMainDlg->m_strVersion)) return result;

    // Must follow the base class call above, which creates the windows being filled.
    for (int r = 0; r < CAutoDlg::kRows; ++r)
        for (int k = 0; k < CAutoDlg::kColumns; ++k) m_autoDlg.Row(r)[k].SetWindowText("0.0");

    // Columns 0-3 are channels 1-4 of the first instrument, 4-7 those of the second; each
    // instrument shows as many as the row says.
    const int shown = type.cal.autoColumns;
    // Zero or less means no limit: all eight columns stay visible.
    if (shown <= 0) return result;
    for (int k = 0; k < CAutoDlg::kColumns; ++k) {
        // With 2 shown, columns 0, 1, 4 and 5 stay and 2, 3, 6 and 7 are hidden, caption included.
        if (k % 4 < shown) continue;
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
        // Port 0 is closed even without extra ports, and never more than eight are, whatever the
        // count says.
        for (int i = 0; i <= m_pMainDlg->m_nExtraPorts && i < 8; ++i) m_pMainDlg->m_comm[i].Close();
        m_pMainDlg->ShowWindow(SW_SHOW);
    }
    CPropertySheet::OnClose();
}
