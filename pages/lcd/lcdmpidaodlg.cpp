#include "pages/lcd/lcdmpidaodlg.h"

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "resources/pagetemplates.h"

CLcdMPidAoDlg::CLcdMPidAoDlg() : CLcdAoPage(IDD) { EnsurePageTemplate(IDD, &LcdMPidAoDlgTemplate); }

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
        cb.ResetContent();
        for (int n = 1; n <= 4; ++n) cb.AddString(CString::Formatted("输入%d变送", n));
        if ((traits & kLcdLoopControlSources) != 0) {
            cb.AddString(CString::Formatted("回路%d控制", i + 1));
        } else if ((traits & kLcdControlSource) != 0) {
            cb.AddString("控制输出");
        }
        cb.SetCurSel(m_signal[i]);  // -1 or a code the list lacks: nothing chosen
    }
    return TRUE;
}
