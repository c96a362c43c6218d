#include "pages/lcd/lcdpidsvdlg.h"

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "platform/ddx.h"

const CLcdSvPage::Layout CLcdPidSvDlg::kLayout = {90, false, 97, 62};

CLcdPidSvDlg::CLcdPidSvDlg() : CLcdSvPage(IDD, kLayout) { UseTemplate(&Template); }

CLcdPidSvDlg::~CLcdPidSvDlg() = default;

void CLcdPidSvDlg::DoDataExchange(CDataExchange* pDX) {
    CLcdSvPage::DoDataExchange(pDX);
    DDX_Control(pDX, 1081, m_cbSvType);
}

BOOL CLcdPidSvDlg::OnInitDialog() {
    CLcdSvPage::OnInitDialog();
    m_cbSvType.ResetContent();
    m_cbSvType.AddString("单段PID");
    m_cbSvType.AddString("多段PID");
    if ((Type().lcdPages & kLcdExternalSetpoint) != 0) m_cbSvType.AddString("外给定");
    // The refill chose nothing: show the member's entry again (a code the list lacks stays unshown).
    m_cbSvType.SetCurSel(m_svtype);
    return TRUE;
}
