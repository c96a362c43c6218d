// The main window: the operator's selections and every link to the
// instrument, with the request service, the model check and the register
// value encodings that all pages use.
#pragma once

#include "core/comm.h"
#include "core/tcpcomm.h"
#include "platform/afx.h"

class CMainDlg : public CDialog {
public:
    enum { IDD = 135 };

    explicit CMainDlg(CWnd* pParent = nullptr);
    ~CMainDlg() override;

    // ---- request service ---------------------------------------------------------------
    // One request and its reply on the current link. buf holds the request from byte 1
    // (function code, data); byte 0 gets the bus address. Lengths count the address byte
    // and exclude CRC or TCP header; on the serial link buf needs the larger length plus 2.
    // On success the reply stands in buf from byte 0. Failures show their box and return
    // FALSE; on Ethernet without a connection FALSE comes back silently.
    BOOL Transact(BYTE* buf, int replyLen, int reqLen, int port);
    // The same exchange on instrument port 0, without any box.
    BOOL TransactQuiet(BYTE* buf, int replyLen, int reqLen, int port);

    // CRC-16 of a Modbus RTU frame, written in wire order (two bytes).
    static void CalcCrc16(const BYTE* data, BYTE* out, int length);
    // True when the two bytes behind the first length bytes are their CRC.
    static BOOL CheckCrc(BYTE* data, int length);

    // ---- model check -------------------------------------------------------------------
    // Reads one holding register on instrument port 0.
    BOOL ReadModelId(BYTE reg, int* pId);
    // Mode 1: the register's low byte equals either id byte of the selected type;
    // any other mode: the whole register equals byte 0 x 256 + byte 1.
    bool CheckModel(BYTE reg, int nMode);
    bool CheckModelId(int nId, int nMode);

    // ---- register value encodings ------------------------------------------------------
    // 32-bit value between host order and two registers, low-order word first: out =
    // in[1], in[0], in[3], in[2]. in and out may be the same bytes.
    static BYTE* SwapWordBytes(const void* in, void* out);
    // 32-bit value between host order and big-endian order.
    static BYTE* ReverseBytes4(const void* in, void* out);
    static short GetBE16(const BYTE* bytes);
    static void PutBE16(BYTE* out, short value);
    // value x 10^n rounded to the nearest integer (halves away from zero, saturated);
    // n outside 1..6 (ScaleFloat3: 1..3) leaves the value unscaled.
    static int ScaleFloat(float value, signed char n);
    static int ScaleFloat3(float value, signed char n);
    // value / 10^n for n 0..6 (UnscaleShort: 0..3); any other n gives the value unscaled.
    static float UnscaleInt(int value, signed char n);
    static float UnscaleShort(short value, signed char n);
    // An integer and a decimal count for a display of five positions (one more decimal
    // with bExtra), so that value / 10^decimals shows x.
    static void FloatToScaled(float x, int* pValue, char* pDecimals, bool bExtra);
    static void FloatToScaled(float x, int* pValue, signed char* pDecimals, bool bExtra);

    // Float to int: nearest, halves away from zero; NaN gives 0, out of range the limit.
    static int RoundToInt(float value);

    // ---- members -----------------------------------------------------------------------
    CComm m_comm[8];          // instrument serial ports
    CComm m_commCalibrator;   // signal calibrator's port
    CComm m_commTermBox;      // terminal box's port
    CTcpComm m_tcp;           // Modbus/TCP client
    CString m_strPort;        // instrument port name
    int m_nChannel;           // channel index, 0-based
    int m_nModelIndex;        // position of the type in the type list, 0..58
    int m_nBaudIndex;         // index into kBaudRates
    int m_nStopBits;          // 0 one stop bit, 1 two
    int m_nParity;            // 0 none, 1 odd, 2 even
    int m_nCommType;          // 0 serial, 1 Ethernet
    int m_nAddress;           // bus address; its low byte goes out
    DWORD m_dwIp;             // instrument IP address, first octet in the high byte

private:
    // The exchange of Transact; on failure *pError is the box text (nullptr: no box).
    BOOL Exchange(BYTE* buf, int replyLen, int reqLen, int port, CString* pError);
    BOOL ExchangeSerial(BYTE* buf, int replyLen, int reqLen, int port, CString* pError);
    BOOL ExchangeTcp(BYTE* buf, int replyLen, int reqLen, CString* pError);
};
