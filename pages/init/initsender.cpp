/*
 * Builds requests of function 0x42 and passes them to the main dialog, an image as a series of
 * chunks, a frame as one request. Both ways end in Transact, which makes room for the reply and
 * the CRC. The overloads with Options do the same work inside Run, whose Guard brackets it.
 */
#include "pages/init/initsender.h"

#include <algorithm>

#include "core/maindlg.h"
#include "core/numcodec.h"

// Only references are kept, so the sender and the options have to outlive the guard.
CInitSender::Guard::Guard(const CInitSender& sender, const Options& opt) : m_sender(sender), m_opt(opt) {
    if (m_opt.raisedTimeoutMs != 0) m_sender.SetReadTimeout(m_opt.raisedTimeoutMs);
    for (CWnd* w : m_opt.lock)
        if (w && w->m_hWnd) w->EnableWindow(FALSE);
}

// Runs on a failed transfer or an exception as well. The window handles are tested again, as a
// window may have gone in the meantime.
CInitSender::Guard::~Guard() {
    if (m_opt.raisedTimeoutMs != 0) m_sender.SetReadTimeout(kRestoredTimeoutMs);
    for (CWnd* w : m_opt.lock)
        if (w && w->m_hWnd) w->EnableWindow(TRUE);
}

void CInitSender::SetReadTimeout(DWORD ms) const {
    // A port outside 0..7 is ignored here.
    if (m_pMainDlg && m_nPort >= 0 && m_nPort < 8) m_pMainDlg->m_comm[m_nPort].SetReadTimeout(ms);
}

// A full chunk of 50 bytes is a request of 56 and gets a buffer of 58.
bool CInitSender::Transact(std::vector<BYTE>& buf, int reqLen) const {
    // Room for the CRC behind the request or the reply.
    buf.resize(static_cast<size_t>(std::max(reqLen, kReplyLength) + 2), 0);
    return m_pMainDlg && m_pMainDlg->Transact(buf.data(), kReplyLength, reqLen, m_nPort);
}

bool CInitSender::SendImage(const std::vector<BYTE>& image, int start, int chunk) const {
    const int total = static_cast<int>(image.size());
    // The length travels in one byte, hence the limit of 255. An empty image sends nothing and
    // counts as success.
    if (chunk < 1 || chunk > 255) return false;
    for (int sent = 0; sent < total;) {
        // With 120 bytes and chunks of 50 the requests carry 50, 50 and 20 bytes, at start, start
        // + 50 and start + 100.
        const int n = std::min(chunk, total - sent);
        const int address = start + sent;
        // Built anew for each chunk, because Transact resizes the buffer and the exchange may
        // overwrite it.
        std::vector<BYTE> buf(static_cast<size_t>(n + 6), 0);
        buf[1] = kFunction;
        buf[2] = kInitData;
        numcodec::PutBE16(&buf[3], address);
        buf[5] = static_cast<BYTE>(n);
        std::copy_n(image.begin() + sent, n, buf.begin() + 6);
        if (!Transact(buf, n + 6)) return false;
        sent += n;
    }
    return true;
}

// Unlike an image chunk, the frame carries no address or length; empty data gives a request of
// three bytes.
bool CInitSender::SendFrame(BYTE sub, const std::vector<BYTE>& data) const {
    std::vector<BYTE> buf(3 + data.size(), 0);
    buf[1] = kFunction;
    buf[2] = sub;
    std::copy(data.begin(), data.end(), buf.begin() + 3);
    return Transact(buf, static_cast<int>(3 + data.size()));
}

bool CInitSender::SendImage(const Options& opt, const std::vector<BYTE>& image, int start, int chunk) const {
    return Run(opt, [&] { return SendImage(image, start, chunk); });
}

bool CInitSender::SendFrame(const Options& opt, BYTE sub, const std::vector<BYTE>& data) const {
    return Run(opt, [&] { return SendFrame(sub, data); });
}
