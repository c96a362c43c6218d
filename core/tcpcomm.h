// Modbus/TCP client: one socket and one buffer that holds first the request
// and then the reply frame. A connection the peer closes or resets is closed
// as lost and keeps its address, so that Reconnect can try it again.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

class CTcpComm {
public:
    CTcpComm();
    ~CTcpComm();
    CTcpComm(const CTcpComm&) = delete;
    CTcpComm& operator=(const CTcpComm&) = delete;

    // One connection attempt to dwIp (first octet in the high byte): at most
    // kConnectTimeoutMs of waiting; m_bConnected tells the result. A socket
    // still open from before is closed first. The address is kept for Reconnect, also when the
    // attempt fails.
    void Connect(DWORD dwIp, int nPort);
    // Closes the socket and forgets the address: nothing connects again.
    void Close();
    // True while unconnected with an address to try again: the peer closed or reset the
    // connection (or PeerGone found so), or the last attempt failed.
    bool Lost() const { return !m_bConnected && m_bKept; }
    // The connection was closed or reset by the peer (checked without waiting); it is then
    // closed as lost. Bytes merely waiting are no sign of it.
    bool PeerGone();
    // One connection attempt to the kept address; nothing without one.
    void Reconnect();
    // How many connections were made here: one connection told from the next.
    unsigned long long Connections() const { return m_nConnections; }
    // After Lost(): "address:port: reason" of the loss or of the attempt that failed since.
    CString LinkFailure() const;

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
    void CloseSocket();
    // Closes the socket as lost: errno err, 0 when the peer closed it.
    void Lose(int err);

    bool m_bKept = false;  // an address to connect to again
    DWORD m_dwKeptIp = 0;
    int m_nKeptPort = 0;
    int m_nFailError = 0;  // errno of the last loss or failed attempt; 0: closed by the peer
    long long m_llDeadline;  // clock ms (GetTickCount64) at which the current exchange times out
    bool m_bStale;           // bytes of an earlier exchange may wait on the socket
    unsigned long long m_nConnections = 0;
};
