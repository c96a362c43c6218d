#include "core/maindlg.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cfgfile/cfgfileio.h"
#include "core/exitsignal.h"
#include "core/types/typerow.h"
#include "platform/backend.h"
#include "resources/coretemplates.h"

namespace {
constexpr UINT_PTR kExitSignalTimer = 4;
constexpr UINT kExitSignalPeriodMs = 200;
constexpr DWORD kExitGraceMs = 3000;
}  // namespace

CMainDlg::CMainDlg(CWnd* pParent)
    : CDialog(IDD, pParent),
      m_strPort("COM1"),
      m_nChannel(0),
      m_nModelIndex(0),
      m_nBaudIndex(3),
      m_nStopBits(0),
      m_nParity(0),
      m_nCommType(0),
      m_nAddress(1),
      m_dwIp(0),
      m_pCfgSheet(nullptr),
      m_pRealDataDlg(nullptr),
      m_nConnectTries(0),
      m_strCalibratorPort("COM2"),
      m_strTermBoxPort("COM3"),
      m_strOperator(" 未登录 "),
      m_nExtraPorts(0),
      m_nLastException(0) {
    EnsureCoreTemplate(IDD, &MainDlgTemplate);
}

CMainDlg::~CMainDlg() = default;

const TypeRow& CMainDlg::Type() const { return TypeRowOf(m_nModelIndex); }

const TypeRow& CMainDlg::TypeOf(const CMainDlg* pMain) { return pMain ? pMain->Type() : TypeRowOf(TypeId::None); }

// ---- window ------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CMainDlg, CDialog)
    ON_WM_CLOSE()
    ON_BN_CLICKED(1067, &CMainDlg::OnExit)
    ON_BN_CLICKED(1068, &CMainDlg::OnParamSettings)
    ON_BN_CLICKED(1070, &CMainDlg::OnRealData)
    ON_WM_TIMER()
    ON_CBN_SELENDOK(1100, &CMainDlg::OnSelTypeChanged)
    ON_CBN_SELENDOK(1035, &CMainDlg::OnSelChannelChanged)
    ON_CBN_SELENDOK(1098, &CMainDlg::OnSelCommModeChanged)
END_MESSAGE_MAP()

void CMainDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_CBString(pDX, 1100, m_strModel);
    DDX_CBString(pDX, 1097, m_strPort);
    DDX_Control(pDX, 1035, m_cbChannel);
    DDX_Control(pDX, 1036, m_cbVersion);
    DDX_Control(pDX, IDOK, m_btnCalibrate);
    DDX_Control(pDX, 1070, m_btnRealData);
    DDX_Control(pDX, 1068, m_btnParamSettings);
    DDX_Control(pDX, 1100, m_cbModel);
    DDX_CBIndex(pDX, 1100, m_nModelIndex);
    DDX_Control(pDX, 2017, m_editAddress);
    DDX_Text(pDX, 2017, m_nAddress);
    DDX_Text(pDX, 2016, m_strChannelLabel);
    DDX_CBIndex(pDX, 1102, m_nBaudIndex);
    DDX_CBIndex(pDX, 1103, m_nStopBits);
    DDX_CBIndex(pDX, 1104, m_nParity);
    DDX_CBIndex(pDX, 1098, m_nCommType);
    DDX_IPAddress(pDX, 1727, m_dwIp);
    DDX_Control(pDX, 1727, m_ipAddress);
    DDX_Control(pDX, 1097, m_cbPort);
    DDX_Control(pDX, 1102, m_cbBaud);
    DDX_Control(pDX, 1103, m_cbStopBits);
    DDX_Control(pDX, 1104, m_cbParity);
}

BOOL CMainDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    LoadSettings();
    OnSelTypeChanged();
    OnSelCommModeChanged();
    m_strChannelLabel = "通道号：";

    m_cbModel.ResetContent();
    for (const TypeRow& row : kTypeRows) m_cbModel.AddString(row.name);

    CRect rc;
    m_btnParamSettings.GetWindowRect(&rc);
    m_btnParamSettings.MoveWindow(325, 125, rc.Width(), rc.Height());

    // The channel comes from the settings file only; calibration and live data stay reachable
    // only through their commands.
    m_btnCalibrate.ShowWindow(SW_HIDE);
    m_btnRealData.ShowWindow(SW_HIDE);
    m_strChannelLabel.Empty();
    m_cbChannel.ShowWindow(SW_HIDE);

    SetWindowText("仪表设置" + g_strAppVersion);
    UpdateData(FALSE);
    SetTimer(kExitSignalTimer, kExitSignalPeriodMs);
    return TRUE;
}

void CMainDlg::OnSelTypeChanged() {
    UpdateData(TRUE);
    if (!IsTypeIndex(m_nModelIndex)) return;  // no type chosen
    const TypeRow& type = Type();

    const int nChannels = type.counts.channels;
    m_cbChannel.ResetContent();
    for (int i = 0; i < nChannels; ++i)
        m_cbChannel.AddString(type.HasChannel(i) ? CString::Formatted("通道%d", i + 1) : CString("无"));
    if (m_nChannel >= nChannels) m_nChannel = nChannels - 1;
    m_cbChannel.SetCurSel(m_nChannel);

    m_btnParamSettings.EnableWindow(type.Has(kCapSettings));
    m_cbVersion.ResetContent();
    const TypeVersions& versions = type.versions;
    for (int i = 0; i < versions.count; ++i) m_cbVersion.AddString(versions.text[i]);

    if (versions.count > 0) {  // else no version to select
        m_cbVersion.SetCurSel(versions.count - 1);
        UpdateData(FALSE);
    }
}

void CMainDlg::OnSelChannelChanged() { m_nChannel = m_cbChannel.GetCurSel(); }

void CMainDlg::OnSelCommModeChanged() {
    UpdateData(TRUE);
    const BOOL bSerial = m_nCommType == 0;
    m_cbPort.EnableWindow(bSerial);
    m_cbBaud.EnableWindow(bSerial);
    m_cbStopBits.EnableWindow(bSerial);
    m_cbParity.EnableWindow(bSerial);
    m_ipAddress.EnableWindow(!bSerial);
    UpdateData(FALSE);
}

void CMainDlg::OnCancel() {}

void CMainDlg::OnClose() {
    if (CWnd::FindWindow(nullptr, "一次标定")) return;
    // The sheets stay until the main window goes: a handler of theirs may still run below.
    EndDialog(IDCANCEL);
}

void CMainDlg::OnExit() { OnClose(); }

void CMainDlg::OnTimer(UINT_PTR nIDEvent) {
    switch (nIDEvent) {
    case 2: OnConnectTick(); break;
    case 1:
    case 3: OnLiveTick(nIDEvent); break;
    case kExitSignalTimer: OnExitSignalTick(); break;
    default: break;
    }
}

void CMainDlg::OnExitSignalTick() {
    if (exitsignal::Caught() == 0) return;
    if (m_bExiting) {
        if (GetTickCount() - m_dwExitAskedMs < kExitGraceMs) return;
        // A box (or a handler after it) holds a loop that cannot end without its answer.
        std::fflush(nullptr);
        std::_Exit(0);
    }
    m_bExiting = true;
    m_dwExitAskedMs = GetTickCount();
    for (CComm& comm : m_comm) comm.Close();
    CloseAuxPorts();
    m_tcp.Close();
    for (UINT_PTR id : {1, 2, 3}) KillTimer(id);
    // Inner loops first in effect: each handler that runs one returns before the main one ends.
    for (WndState* w : platform::TopLevelWindows()) {
        if (w->modal && !w->modalDone) {
            w->modalDone = true;
            w->modalResult = IDCANCEL;
        }
    }
    // The sheets stay until the main window goes: a handler of theirs may still run below.
    EndDialog(IDCANCEL);
}

void CMainDlg::DoLogin() {
    UpdateData(TRUE);
    m_logDlg.DoModal();
    if (m_logDlg.m_bLoggedIn) {
        m_strOperator = m_logDlg.m_strUser;
        UpdateData(FALSE);
    }
}

// ---- settings file -----------------------------------------------------------------------

namespace {

const char kSettingsPath[] = "data/Ravenda.ini";
const char kSettingsHeader[] = "[Ravenda Config]";
constexpr size_t kPortField = 6;  // bytes after "com="
// A real settings file is about a hundred bytes; anything beyond this is not one.
constexpr size_t kSettingsMaxBytes = 64 * 1024;

// The settings file's items, read in order from its bytes.
class SettingsReader {
public:
    explicit SettingsReader(std::string bytes) : m_s(std::move(bytes)) {}

    // White space, then exactly `text`.
    bool Literal(const char* text) {
        SkipSpace();
        const size_t n = std::strlen(text);
        if (m_s.compare(m_pos, n, text) != 0) return false;
        m_pos += n;
        return true;
    }
    // key, '=' and a decimal integer right after it; a number too large for 32 bits comes
    // back as LLONG_MAX (or LLONG_MIN), which every range check refuses.
    bool Number(const char* key, long long* pValue) {
        if (!Literal(key) || m_pos >= m_s.size() || m_s[m_pos] != '=') return false;
        size_t p = m_pos + 1;
        bool bNegative = false;
        if (p < m_s.size() && (m_s[p] == '-' || m_s[p] == '+')) bNegative = m_s[p++] == '-';
        const size_t first = p;
        long long v = 0;
        while (p < m_s.size() && std::isdigit(static_cast<unsigned char>(m_s[p]))) {
            if (v <= INT_MAX) v = v * 10 + (m_s[p] - '0');
            ++p;
        }
        if (p == first) return false;
        m_pos = p;
        if (v > 0x80000000LL) v = LLONG_MAX;
        *pValue = bNegative ? (v == LLONG_MAX ? LLONG_MIN : -v) : v;
        return true;
    }
    // "com=" and its fixed field: up to six bytes as they stand (fewer only at the end of the
    // file), the sixth dropped, the name up to the first NUL; then white space.
    bool PortField(CString* pName) {
        if (!Literal("com=")) return false;
        char field[kPortField + 1] = {};
        for (size_t n = 0; n < kPortField && m_pos < m_s.size(); ++n) field[n] = m_s[m_pos++];
        field[kPortField - 1] = '\0';
        *pName = CString(field);
        SkipSpace();
        return true;
    }

private:
    void SkipSpace() {
        while (m_pos < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[m_pos]))) ++m_pos;
    }

    std::string m_s;
    size_t m_pos = 0;
};

bool InRange(long long v, int lo, int hi) { return v >= lo && v <= hi; }

// The names the port list offers.
bool IsListedPort(const CString& name) {
    for (int n = 1; n <= 32; ++n)
        if (name == CString::Formatted("COM%d", n)) return true;
    return false;
}

}  // namespace

void CMainDlg::SaveSettings() {
    if (m_bKeepSettingsFile) return;
    std::string s = kSettingsHeader;
    s += "\r\n";
    s += CString::Formatted("unittype=%d\r\n", m_nModelIndex);
    s += CString::Formatted("adno=%d\r\n", m_nChannel);
    s += CString::Formatted("commutype=%d\r\n", m_nCommType);
    s += "com=";
    s += m_strPort.GetString();
    for (size_t n = static_cast<size_t>(m_strPort.GetLength()); n < kPortField; ++n) s += '\0';
    s += "\r\n";
    s += CString::Formatted("baud=%d\r\n", m_nBaudIndex);
    s += CString::Formatted("parity=%d\r\n", m_nParity);
    s += CString::Formatted("stopbits=%d\r\n", m_nStopBits);
    s += CString::Formatted("ip=%d\r\n", static_cast<int>(m_dwIp));
    s += CString::Formatted("address=%d\r\n", m_nAddress);
    s += "\r\n";
    // Beside the old file, renamed over it only when every byte went out.
    CCfgFileIo::Save(kSettingsPath, s);
}

void CMainDlg::LoadSettings() {
    std::string bytes;
    switch (CCfgFileIo::Load(kSettingsPath, kSettingsMaxBytes, bytes)) {
    case CCfgFileIo::kLoaded: break;
    case CCfgFileIo::kMissing: SaveSettings(); return;
    default:
        // Not a settings file (a FIFO, a device, something huge) or unreadable: the defaults,
        // and the file stays as it is.
        m_bKeepSettingsFile = true;
        return;
    }

    // Reading stops at the first item that does not read. A value the controls cannot show
    // keeps the member as it was (the default at start-up), and reading goes on.
    SettingsReader in(std::move(bytes));
    long long v = 0;
    CString strPort;
    do {
        if (!in.Literal(kSettingsHeader)) break;
        if (!in.Number("unittype", &v)) break;
        if (InRange(v, 0, kTypeCount - 1)) m_nModelIndex = static_cast<int>(v);
        if (!in.Number("adno", &v)) break;
        if (InRange(v, 0, Type().counts.channels - 1)) m_nChannel = static_cast<int>(v);
        if (!in.Number("commutype", &v)) break;
        if (InRange(v, 0, 1)) m_nCommType = static_cast<int>(v);
        if (!in.PortField(&strPort)) break;
        if (IsListedPort(strPort)) m_strPort = strPort;
        if (!in.Number("baud", &v)) break;
        if (InRange(v, 0, 7)) m_nBaudIndex = static_cast<int>(v);
        if (!in.Number("parity", &v)) break;
        if (InRange(v, 0, 2)) m_nParity = static_cast<int>(v);
        if (!in.Number("stopbits", &v)) break;
        if (InRange(v, 0, 1)) m_nStopBits = static_cast<int>(v);
        if (!in.Number("ip", &v)) break;
        if (InRange(v, INT_MIN, INT_MAX)) m_dwIp = static_cast<DWORD>(static_cast<int>(v));
        if (!in.Number("address", &v)) break;
        if (InRange(v, INT_MIN, INT_MAX)) m_nAddress = static_cast<int>(v);
    } while (false);
    UpdateData(FALSE);
}
