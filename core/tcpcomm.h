// Modbus/TCP client: one socket and one buffer that holds first the request
// and then the reply frame.
#pragma once

#include "platform/types.h"

class CTcpComm {
public:
    CTcpComm();
    ~CTcpComm();
    CTcpComm(const CTcpComm&) = delete;
    CTcpComm& operator=(const CTcpComm&) = delete;

    // One connection attempt to dwIp (first octet in the high byte): at most
    // kConnectTimeoutMs of waiting; m_bConnected tells the result. A socket
    // still open from before is closed first.
    void Connect(DWORD dwIp, int nPort);
    void Close();

    // Starts an exchange: from here kReceiveTimeoutMs bound it whole (the
    // send and the reply), whatever the peer sends. After an exchange that
    // did not end on a whole frame (a late reply may follow, or bytes came
    // after the frame), first drops the bytes waiting on the socket. Sends
    // m_nLen bytes of m_buf. FALSE when not every byte could be sent, or
    // that drop did not end, before the deadline.
    BOOL Send();

    // Receives one whole frame (header and as many bytes as its length field
    // gives, in as many segments as it takes) before the deadline Send set.
    // Frames whose transaction id is not m_wTransId are dropped. m_nLen is
    // the frame's length, 0 when the peer closed, -1 on error or time-out.
    void Receive();

    static constexpr int kBufSize = 4096;
    static constexpr int kHeaderLen = 6;
    static constexpr int kConnectTimeoutMs = 500;
    static constexpr int kSendTimeoutMs = 1000;
    static constexpr int kReceiveTimeoutMs = 2000;

    int m_socket;      // -1 when there is none
    int m_bConnected;  // 1 after a successful Connect
    int m_nLen;        // bytes to send; after Receive the bytes received, or -1
    WORD m_wTransId;   // transaction id of the last request
    BYTE m_buf[kBufSize];

private:
    long long m_llDeadline;  // monotonic ms at which the current exchange times out
    bool m_bStale;           // bytes of an earlier exchange may wait on the socket
};
