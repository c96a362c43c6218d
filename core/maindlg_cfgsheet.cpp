// "参数设置": builds the configuration sheet of the selected type, opens the
// link (serial port 0, or a TCP connection tried once a second behind the
// connecting box), shows the sheet and hides the main window.
#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "core/types/typerow.h"
#include "platform/input.h"

namespace {
constexpr UINT_PTR kConnectTimer = 2;
constexpr UINT kConnectPeriodMs = 1000;
constexpr int kConnectAttempts = 10;
constexpr int kModbusTcpPort = 502;
}  // namespace

void CMainDlg::CfgSheetDeleter::operator()(CSetCfgSheet* p) const { delete p; }

void CMainDlg::OnParamSettings() {
    if (!UpdateData(TRUE)) return;
    m_strVersion.Empty();
    int nVersion = m_cbVersion.GetCurSel();
    if (nVersion >= 0) m_cbVersion.GetLBText(nVersion, m_strVersion);

    const TypeRow& type = Type();
    // A type without a sheet; no type chosen goes on to an empty sheet.
    if (IsTypeIndex(m_nModelIndex) && !type.Has(kCapSettings)) return;

    if (!CheckAddress()) return;
    if (m_nCommType == 1 && !type.Has(kCapTcp)) {
        MessageBox("该仪表不支持以太网通讯!", "错误", MB_ICONERROR);
        return;
    }

    CString strCaption = type.name;
    strCaption += g_strAppVersion;
    // The earlier sheet, closed by now, goes when the new one takes its place.
    m_pCfgSheet.reset(new CSetCfgSheet(strCaption, this, 0));

    if (m_nCommType == 0) {
        if (!m_comm[0].Open(m_strPort, BaudRate(), m_nStopBits, m_nParity))
            MessageBox(m_strPort + "打开失败!" + m_comm[0].OpenFailure(), "错误", MB_ICONERROR);
    } else {
        m_connectDlg.m_bCancel = 0;
        SetTimer(kConnectTimer, kConnectPeriodMs);
        m_nConnectTries = 0;
        m_connectDlg.DoModal();
        // The attempts said it already: what the new sheet sends in this command says it no more.
        if (m_nConnectTries >= kConnectAttempts && !m_tcp.m_bConnected)
            m_nLinkDownIn[kTcpLink] = platform::input::CurrentCommand();
    }

    m_pCfgSheet->Create();
    ShowWindow(SW_HIDE);
    SaveSettings();
}

void CMainDlg::OnConnectTick() {
    m_tcp.Connect(m_dwIp, kModbusTcpPort);
    ++m_nConnectTries;
    if (m_nConnectTries < kConnectAttempts && !m_tcp.m_bConnected && !m_connectDlg.m_bCancel) return;

    KillTimer(kConnectTimer);
    if (m_nConnectTries >= kConnectAttempts && !m_tcp.m_bConnected) AfxMessageBox("仪表连接失败!", MB_OK);
    if (m_connectDlg.m_hWnd) m_connectDlg.OnCancelClicked();
}
