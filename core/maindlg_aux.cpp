// The two devices of automatic calibration besides the instrument: the signal
// calibrator (ASCII command lines) and the terminal box (three-byte routes).
#include <cstring>

#include "core/maindlg.h"

namespace {

const char kErrorCaption[] = "错误";
constexpr int kCalibratorReplyMax = 50;

CString AuxPortName(const CString& strName, const char* pszDefault) {
    return strName.IsEmpty() ? CString(pszDefault) : strName;
}

}  // namespace

// Sends one command line and reads one reply line in the same buffer. The caller's buffer must
// hold both length + 2 bytes and kCalibratorReplyMax bytes. On success the reply stands in it up
// to its '\n', with no terminating zero added.
bool CMainDlg::CalibratorExchange(char* buf, int length) {
    CWnd* pOwner = AfxGetMainWnd();
    if (pOwner == nullptr) pOwner = this;
    auto fail = [pOwner](const char* text) {
        pOwner->MessageBox(text, kErrorCaption, MB_OK | MB_ICONERROR);
        return false;
    };
    // A negative length counts as an empty command, so just CR LF goes out.
    if (length < 0) length = 0;
    buf[length] = '\r';
    buf[length + 1] = '\n';
    if (m_commCalibrator.m_hComm < 0 ||
        !m_commCalibrator.Write(reinterpret_cast<BYTE*>(buf), length + 2))
        return fail("与校验仪通讯发送数据出错");
    for (int i = 0; i < kCalibratorReplyMax; ++i) {
        BYTE b = 0;
        if (m_commCalibrator.Read(&b, 1) != 1) return fail("与校验仪通讯超时");
        buf[i] = static_cast<char>(b);
        if (b == '\n') {
            // With the newline at index i, a match needs at least "ERR" plus the newline, so i is
            // 3 or more by then.
            if (i >= 2 && std::strncmp(buf, "ERR", 3) == 0) return fail("校验仪返回Err");
            return true;
        }
    }
    // A reply that never ends would otherwise fail without a word.
    return fail("校验仪应答过长");
}

bool CMainDlg::TerminalBoxSelect(BYTE route) {
    CWnd* pOwner = AfxGetMainWnd();
    if (pOwner == nullptr) pOwner = this;
    auto fail = [pOwner](const char* text) {
        pOwner->MessageBox(text, kErrorCaption, MB_OK | MB_ICONERROR);
        return false;
    };
    BYTE frame[3] = {0x03, route, 0x0F};
    if (m_commTermBox.m_hComm < 0 || !m_commTermBox.Write(frame, 3))
        return fail("与端子盒通讯发送数据出错");
    BYTE reply[3] = {};
    int got = m_commTermBox.Read(reply, 3);
    // The three bytes may arrive in pieces: after 1 byte, ReadMore is asked for 2 more at reply +
    // 1. A read that brings nothing ends the loop, and the short count is reported as a time-out.
    while (got > 0 && got < 3) {
        const int more = m_commTermBox.ReadMore(reply + got, 3 - got);
        if (more <= 0) break;
        got += more;
    }
    if (got < 3) return fail("与端子盒通讯超时");
    // The box must echo the route between 0x06 and 0x0F: route 5 goes out as 03 05 0F and has to
    // come back as 06 05 0F.
    if (reply[0] != 0x06 || reply[1] != route || reply[2] != 0x0F) return fail("与端子盒通讯出错");
    return true;
}

bool CMainDlg::OpenAuxPorts() {
    CWnd* pOwner = AfxGetMainWnd();
    if (pOwner == nullptr) pOwner = this;
    const CString strCal = AuxPortName(m_strCalibratorPort, "COM2");
    const CString strBox = AuxPortName(m_strTermBoxPort, "COM3");
    CString text;
    if (!m_commCalibrator.Open(strCal, 9600, 0, 0)) {
        text.Format("无法打开校验仪串口%s", strCal.GetString());
        text += m_commCalibrator.OpenFailure();
    } else if (!m_commTermBox.Open(strBox, 9600, 0, 0)) {
        text.Format("无法打开端子盒串口%s", strBox.GetString());
        text += m_commTermBox.OpenFailure();
    } else {
        return true;
    }
    // Both ports or neither: when the box's port fails, the calibrator's, already open, is closed
    // again.
    CloseAuxPorts();
    pOwner->MessageBox(text, kErrorCaption, MB_OK | MB_ICONERROR);
    return false;
}

void CMainDlg::CloseAuxPorts() {
    m_commCalibrator.Close();
    m_commTermBox.Close();
}
