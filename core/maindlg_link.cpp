#include "core/maindlg.h"

#include <array>
#include <climits>
#include <cmath>
#include <cstring>

#include "core/setcfgsheet.h"
#include "core/types/typerow.h"
#include "platform/input.h"

namespace {

// The two lookup tables of the table-driven Modbus CRC-16 (reflected polynomial 0xA001):
// kCrcHiTable updates the byte sent first, kCrcLoTable the byte sent second.
constexpr WORD CrcEntry(int index) {
    WORD crc = static_cast<WORD>(index);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<WORD>((crc >> 1) ^ 0xA001) : static_cast<WORD>(crc >> 1);
    return crc;
}
constexpr std::array<BYTE, 256> MakeCrcTable(bool bHigh) {
    std::array<BYTE, 256> t{};
    for (int i = 0; i < 256; ++i) t[static_cast<size_t>(i)] = bHigh ? LOBYTE(CrcEntry(i)) : HIBYTE(CrcEntry(i));
    return t;
}
constexpr std::array<BYTE, 256> kCrcHiTable = MakeCrcTable(true);
constexpr std::array<BYTE, 256> kCrcLoTable = MakeCrcTable(false);
static_assert(kCrcHiTable[1] == 0xC1 && kCrcLoTable[1] == 0xC0 && kCrcHiTable[255] == 0x40 && kCrcLoTable[255] == 0x40);

constexpr int kPortCount = 8;
constexpr int kExceptionFrameLen = 5;  // address, function | 0x80, code, CRC

const char kSendError[] = "与仪表通讯发送数据出错";
const char kTimeout[] = "与仪表通讯超时";
const char kCrcError[] = "CRC校验错";
const char kReplyError[] = "接收数据错误";
const char kExceptionFormat[] = "仪表返回异常码%d";
const char kErrorCaption[] = "错误";
const char kNotConnected[] = "仪表连接失败!";
const char kLinkLost[] = "与仪表的连接已断开: ";

// What a serial reply must be: its function and its length with the CRC.
struct SerialReply {
    BYTE function;
    int want;
};

// A frame shorter than the reply expected ends the read once it is whole: an exception
// (address, function | 0x80, code, CRC) at its fifth byte, a function 3 reply whose byte count
// gives fewer bytes at the CRC that closes it.
bool SerialReplyDone(const BYTE* buf, int got, const void* ctx) {
    const SerialReply& r = *static_cast<const SerialReply*>(ctx);
    if (got >= kExceptionFrameLen && buf[1] == (r.function | 0x80)) return true;
    if (r.function != 0x03 || got < 3 || buf[1] != 0x03) return false;
    const int len = 3 + buf[2] + 2;
    if (len >= r.want || got < len) return false;
    BYTE crc[2];
    CMainDlg::CalcCrc16(buf, crc, len - 2);
    return crc[0] == buf[len - 2] && crc[1] == buf[len - 1];
}

}  // namespace

// ---- request service ---------------------------------------------------------------------

BOOL CMainDlg::Transact(BYTE* buf, int replyLen, int reqLen, int port) {
    CString strError;
    if (Exchange(buf, replyLen, reqLen, port, &strError)) return TRUE;
    ShowLinkError(strError);
    return FALSE;
}

BOOL CMainDlg::TransactSilently(BYTE* buf, int replyLen, int reqLen, int port, CString* pError, int* pException) {
    pError->Empty();
    const BOOL ok = Exchange(buf, replyLen, reqLen, port, pError);
    *pException = ok ? 0 : m_nLastException;
    return ok;
}

void CMainDlg::ShowLinkError(const CString& strError) {
    if (strError.IsEmpty()) return;
    CWnd* pOwner = AfxGetMainWnd();
    if (pOwner == nullptr) pOwner = this;
    pOwner->MessageBox(strError, kErrorCaption, MB_OK | MB_ICONERROR);
}

bool CMainDlg::CheckAddress() {
    if (m_nAddress >= 1 && m_nAddress <= 255) return true;
    MessageBox(CString::Formatted("%s超出范围(%s～%s)", "仪表地址", "1", "255"), kErrorCaption, MB_OK | MB_ICONERROR);
    return false;
}

BOOL CMainDlg::TransactQuiet(BYTE* buf, int replyLen, int reqLen, int /*port*/) {
    CString strError;
    return Exchange(buf, replyLen, reqLen, 0, &strError);
}

BOOL CMainDlg::Exchange(BYTE* buf, int replyLen, int reqLen, int port, CString* pError) {
    buf[0] = static_cast<BYTE>(m_nAddress & 0xFF);
    m_nLastException = 0;
    if (m_bExiting) return FALSE;  // the ports are closed for good
    // The reply overwrites the request: keep what it must answer to.
    BYTE request[6] = {};
    std::memcpy(request, buf, static_cast<size_t>(reqLen < 6 ? (reqLen > 0 ? reqLen : 0) : 6));
    BOOL ok = m_nCommType == 0 ? ExchangeSerial(buf, replyLen, reqLen, port, pError)
                               : ExchangeTcp(buf, replyLen, reqLen, pError);
    if (ok && !ReplyAnswers(request, reqLen, buf, replyLen)) {
        *pError = kReplyError;
        ok = FALSE;
    }
    return ok;
}

BOOL CMainDlg::ReplyAnswers(const BYTE* request, int reqLen, const BYTE* reply, int replyLen) {
    if (reqLen < 6) return TRUE;
    if (request[1] == 0x03) {
        // The byte count covers exactly the registers asked for.
        const int count = request[4] * 256 + request[5];
        return replyLen >= 3 && reply[2] == 2 * count && replyLen == 3 + 2 * count;
    }
    if (request[1] == 0x10) {
        // The instrument confirms the start and the count that were sent.
        return replyLen >= 6 && std::memcmp(reply + 2, request + 2, 4) == 0;
    }
    return TRUE;
}

BOOL CMainDlg::ExchangeSerial(BYTE* buf, int replyLen, int reqLen, int port, CString* pError) {
    if (port < 0 || port >= kPortCount || reqLen < 2 || replyLen < 1) {
        *pError = kSendError;
        return FALSE;
    }
    const BYTE address = buf[0];
    const BYTE function = buf[1];
    CComm& comm = m_comm[port];
    if (!Relink(port, kSendError, pError)) return FALSE;

    CalcCrc16(buf, buf + reqLen, reqLen);
    if (!comm.Write(buf, reqLen + 2)) return FailExchange(port, kSendError, pError);

    // One read takes the whole reply as it arrives; it ends early only at a frame that is
    // complete by itself (an exception, a read reply of another length), so neither waits out
    // the time-out of the reply expected.
    const int want = replyLen + 2;
    const SerialReply expect = {function, want};
    int got = comm.ReadFrame(buf, want, &SerialReplyDone, &expect);
    if (comm.Lost()) return FailExchange(port, kReplyError, pError);  // cut short by a hang-up
    if (got < 3) {
        *pError = kTimeout;
        return FALSE;
    }
    if (got >= kExceptionFrameLen && buf[1] == (function | 0x80)) {
        if (!CheckCrc(buf, 3)) {
            *pError = kCrcError;
        } else if (buf[0] != address) {
            *pError = kReplyError;
        } else {
            pError->Format(kExceptionFormat, buf[2]);
            m_nLastException = buf[2];
        }
        return FALSE;
    }
    if (got < want) {
        *pError = kReplyError;
        return FALSE;
    }
    if (!CheckCrc(buf, replyLen)) {
        *pError = kCrcError;
        return FALSE;
    }
    if (buf[0] != address || buf[1] != function) {
        *pError = kReplyError;
        return FALSE;
    }
    return TRUE;
}

BOOL CMainDlg::ExchangeTcp(BYTE* buf, int replyLen, int reqLen, CString* pError) {
    if (!Relink(kTcpLink, kNotConnected, pError)) return FALSE;
    if (!m_tcp.m_bConnected) {
        // Never connected: the sheet's commands say so, once each.
        const std::uint64_t command = platform::input::CurrentCommand();
        if (m_pCfgSheet && m_pCfgSheet->GetSafeHwnd() && (command == 0 || command != m_nLinkDownIn[kTcpLink])) {
            *pError = kNotConnected;
            m_nLinkDownIn[kTcpLink] = command;
        }
        return FALSE;
    }
    const int kHeader = CTcpComm::kHeaderLen;
    if (reqLen < 2 || reqLen > CTcpComm::kBufSize - kHeader || replyLen < 2) {
        *pError = kReplyError;
        return FALSE;
    }
    const BYTE address = buf[0];
    const BYTE function = buf[1];

    const WORD id = ++m_tcp.m_wTransId;
    BYTE* frame = m_tcp.m_buf;
    frame[0] = HIBYTE(id);
    frame[1] = LOBYTE(id);
    frame[2] = 0;
    frame[3] = 0;
    frame[4] = static_cast<BYTE>(reqLen >> 8);
    frame[5] = static_cast<BYTE>(reqLen & 0xFF);
    std::memcpy(frame + kHeader, buf, static_cast<size_t>(reqLen));
    m_tcp.m_nLen = reqLen + kHeader;
    if (!m_tcp.Send()) return FailExchange(kTcpLink, kReplyError, pError);
    m_tcp.Receive();
    if (m_tcp.Lost()) return FailExchange(kTcpLink, kReplyError, pError);

    const int got = m_tcp.m_nLen;
    if (got < kHeader + 2 || frame[2] != 0 || frame[3] != 0 || frame[kHeader] != address) {
        *pError = kReplyError;
        return FALSE;
    }
    const int length = frame[4] * 256 + frame[5];
    if (frame[kHeader + 1] == (function | 0x80) && length == 3 && got == kHeader + 3) {
        pError->Format(kExceptionFormat, frame[kHeader + 2]);
        m_nLastException = frame[kHeader + 2];
        return FALSE;
    }
    if (length != replyLen || got != replyLen + kHeader || frame[kHeader + 1] != function) {
        *pError = kReplyError;
        return FALSE;
    }
    std::memcpy(buf, frame + kHeader, static_cast<size_t>(replyLen));
    return TRUE;
}

bool CMainDlg::Relink(int link, const char* pszUsual, CString* pError) {
    const std::uint64_t command = platform::input::CurrentCommand();
    const LinkSession* session = command != 0 ? SessionOf(link, command) : nullptr;
    if (session == nullptr) return FindLink(link, command, pszUsual, pError);

    // Later in the command: only the device it found, as long as that one is open.
    if (!LinkLost(link) && LinkOpening(link) == session->opening) return true;
    if (command == m_nLinkDownIn[link]) {
        pError->Empty();  // this command said so already
    } else {
        // The device this command found, not one a command inside it opened since.
        *pError = CString(pszUsual) + (session->lost.IsEmpty() ? LostLine(link) : session->lost);
        m_nLinkDownIn[link] = command;
    }
    return false;
}

bool CMainDlg::FindLink(int link, std::uint64_t command, const char* pszUsual, CString* pError) {
    const bool bTcp = link == kTcpLink;
    // A device or peer that went away since the last command is found before this one sends.
    // So is a serial port whose name now leads to another device: the command goes there.
    if (bTcp) {
        m_tcp.PeerGone();
    } else if (!m_comm[link].HungUp()) {
        m_comm[link].Moved();
    }
    if (LinkLost(link)) {
        if (command != 0 && command == m_nLinkDownIn[link]) {
            pError->Empty();  // this command said so already
            return false;
        }
        KeepLostLine(link);
        if (bTcp) m_tcp.Reconnect();
        else m_comm[link].Reopen();
        if (LinkLost(link)) {
            // A port that never opened is no lost link: the opening failed again.
            if (!bTcp && m_comm[link].NeverOpened())
                *pError = m_comm[link].PortName() + "打开失败!" + m_comm[link].OpenFailure();
            else
                *pError = CString(pszUsual) + LostLine(link);
            m_nLinkDownIn[link] = command;
            return false;
        }
    }
    if (command != 0) m_linkSessions[link].push_back({command, LinkOpening(link)});
    return true;
}

CMainDlg::LinkSession* CMainDlg::SessionOf(int link, std::uint64_t command) {
    auto& sessions = m_linkSessions[link];
    std::erase_if(sessions, [](const LinkSession& s) { return !platform::input::CommandRunning(s.command); });
    for (LinkSession& s : sessions)
        if (s.command == command) return &s;
    return nullptr;
}

unsigned long long CMainDlg::LinkOpening(int link) const {
    return link == kTcpLink ? m_tcp.Connections() : m_comm[link].Openings();
}

BOOL CMainDlg::FailExchange(int link, const char* pszText, CString* pError) {
    *pError = pszText;
    if (LinkLost(link)) {
        *pError += LostLine(link);
        m_nLinkDownIn[link] = platform::input::CurrentCommand();
    }
    return FALSE;
}

bool CMainDlg::LinkLost(int link) const { return link == kTcpLink ? m_tcp.Lost() : m_comm[link].Lost(); }

CString CMainDlg::LostLine(int link) const {
    return CString("\n") + kLinkLost + (link == kTcpLink ? m_tcp.LinkFailure() : m_comm[link].LinkFailure());
}

void CMainDlg::KeepLostLine(int link) {
    const unsigned long long opening = LinkOpening(link);
    for (LinkSession& s : m_linkSessions[link])
        if (s.opening == opening && s.lost.IsEmpty()) s.lost = LostLine(link);
}

void CMainDlg::CalcCrc16(const BYTE* data, BYTE* out, int length) {
    BYTE first = 0xFF;
    BYTE second = 0xFF;
    for (int i = 0; i < length; ++i) {
        const BYTE index = first ^ data[i];
        first = second ^ kCrcHiTable[index];
        second = kCrcLoTable[index];
    }
    out[0] = first;
    out[1] = second;
}

BOOL CMainDlg::CheckCrc(BYTE* data, int length) {
    BYTE crc[2];
    CalcCrc16(data, crc, length);
    return crc[0] == data[length] && crc[1] == data[length + 1];
}

// ---- model check -------------------------------------------------------------------------

BOOL CMainDlg::ReadModelId(BYTE reg, int* pId) {
    BYTE buf[8] = {0, 0x03, 0x00, reg, 0x00, 0x01, 0, 0};
    if (!Transact(buf, 5, 6, 0)) return FALSE;
    *pId = buf[3] * 256 + buf[4];
    return TRUE;
}

bool CMainDlg::CheckModel(BYTE reg, int nMode) {
    int nId = 0;
    if (!ReadModelId(reg, &nId)) return false;
    return CheckModelId(nId, nMode);
}

bool CMainDlg::CheckModelId(int nId, int nMode) {
    if (!IsTypeIndex(m_nModelIndex)) return false;
    const TypeRow& type = Type();
    const BYTE* id = type.idBytes;
    bool bMatch;
    if (nMode == 1) {
        const int low = nId & 0xFF;
        bMatch = low == id[0] || low == id[1];
    } else {
        bMatch = nId == id[0] * 256 + id[1];
    }
    if (!bMatch) MessageBox(type.mismatch, kErrorCaption, MB_OK | MB_ICONERROR);
    return bMatch;
}
