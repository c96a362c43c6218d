/*
 * Offers signal sources for four outputs and fits the choices to the connected type. The template
 * starts from the fixed kSignals lists. When the dialog opens, OnInitDialog refills the combo
 * boxes that DoDataExchange attached.
 */
#include "pages/lcd/lcdmpidaodlg.h"

#include "core/maindlg.h"
#include "core/types/typerow.h"

namespace {

// What the template shows: the GF00's lists, each output's own loop last.
const CListTable kSignals[] = {
    CListTable({"输入1变送", "输入2变送", "输入3变送", "输入4变送", "回路1控制"}),
    CListTable({"输入1变送", "输入2变送", "输入3变送", "输入4变送", "回路2控制"}),
    CListTable({"输入1变送", "输入2变送", "输入3变送", "输入4变送", "回路3控制"}),
    CListTable({"输入1变送", "输入2变送", "输入3变送", "输入4变送", "回路4控制"}),
};

}  // namespace

CLcdMPidAoDlg::CLcdMPidAoDlg() : CLcdAoPage(IDD) { UseTemplate(&Template); }

CLcdMPidAoDlg::~CLcdMPidAoDlg() = default;

void CLcdMPidAoDlg::DoDataExchange(CDataExchange* pDX) {
    CLcdAoPage::DoDataExchange(pDX);
    for (int i = 0; i < 4; ++i) DDX_Control(pDX, SignalCtrl(i), m_cbSignal[i]);
}

BOOL CLcdMPidAoDlg::OnInitDialog() {
    CLcdAoPage::OnInitDialog();
    const uint8_t traits = Type().lcdPages;
    for (int i = 0; i < 4; ++i) {
        CComboBox& cb = m_cbSignal[i];
        // Clearing first keeps the template's entries from appearing twice.
        cb.ResetContent();
        for (int n = 1; n <= 4; ++n) cb.AddString(CString::Formatted("输入%d变送", n));
        // The fifth entry, index 4, depends on the type: the output's own loop, the plain control
        // output, or nothing when neither flag is set.
        if ((traits & kLcdLoopControlSources) != 0) {
            cb.AddString(CString::Formatted("回路%d控制", i + 1));
        } else if ((traits & kLcdControlSource) != 0) {
            cb.AddString("控制输出");
        }
        // The choice is restored after the refill, since ResetContent also drops the selection.
        cb.SetCurSel(m_signal[i]);  // -1 or a code the list lacks: nothing chosen
    }
    return TRUE;
}

const CListTable* CLcdMPidAoDlg::SignalEntries(int i) const { return &kSignals[i]; }
