// Serial port: one tty opened exclusively, raw 8-bit, with synchronous
// reads and writes bounded by the time-outs below. A port whose device hangs
// up or reports an error is closed as lost and keeps its name and settings,
// so that Reopen can open what the name leads to then.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

class CComm {
public:
    CComm();
    virtual ~CComm();
    CComm(const CComm&) = delete;
    CComm& operator=(const CComm&) = delete;

    // strPort is "COM1" to "COM32": it opens the device that data/dev/COMn
    // links to when that link exists, else /dev/ttyS(n-1). dwBaud is the
    // rate itself; a rate the line cannot be set to fails. Stop bits: index
    // 0 one, else two. Parity: 0 none, 1 odd, else even. A port already
    // held here is closed first; a port that another program holds fails.
    // The name and settings are kept for Reopen, also when the open fails.
    BOOL Open(CString strPort, DWORD dwBaud, int nStopBits, int nParity);
    // Closes the port and forgets the settings: nothing opens it again.
    BOOL Close();
    // True while the port is closed with settings to open it again: a hang-up or device error on
    // read or write (or HungUp) closed it, or the last Open or Reopen failed.
    bool Lost() const { return m_hComm < 0 && m_bKept; }
    // The open port's device has hung up or reports an error (checked without waiting); it is
    // then closed as lost.
    bool HungUp();
    // The open port's name now leads to another device than the open one, or to none (a link
    // made, pointed elsewhere or removed); the port is then closed as lost.
    bool Moved();
    // Opens the port of the last Open again, its name resolved anew, at its rate, parity and
    // stop bits; the read time-out stays as it was. FALSE when nothing is kept or it fails.
    BOOL Reopen();
    // The name of the last Open, and whether the port opened since (Open or Reopen).
    const CString& PortName() const { return m_strKeptPort; }
    // How many times a device opened here (Open or Reopen): one opening told from the next.
    unsigned long long Openings() const { return m_nOpenings; }
    bool NeverOpened() const { return m_bKept && !m_bOpened; }
    // After Lost(): the device (a link as "link -> target") and the system's reason, of the loss
    // or of the open that failed since.
    CString LinkFailure() const;
    // After an Open or Reopen that failed: "\n" and the device it tried (a link as "link -> target")
    // with the system's reason, to follow the first line of a message; empty when Open tried
    // no device (a name that is no port) or did not fail.
    CString OpenFailure() const;

    // Returns when count bytes arrived, when more than the interval time-out
    // passes after a byte, or when multiplier x count + constant ms pass
    // since the call; the result is the number of bytes read (0 when none).
    int Read(BYTE* buf, int count);
    // The same, continuing the previous read: when that one got bytes, the
    // pause counts from its last byte, so a reply cut short ends as early as
    // it would in one read.
    int ReadMore(BYTE* buf, int count);
    // Tells from the bytes read so far whether they already hold a whole frame.
    using FrameDone = bool (*)(const BYTE* buf, int got, const void* ctx);
    // Read, ending also as soon as done(buf, got, ctx) holds after a byte arrived: a frame
    // shorter than count is taken without waiting out the time-outs.
    int ReadFrame(BYTE* buf, int count, FrameDone done, const void* ctx);

    // Discards input not yet read, then writes all bytes within the write
    // time-outs; TRUE only when every byte went out.
    BOOL Write(BYTE* buf, int count);

    // Read total time-out constant of the open or lost port; no effect on a closed one.
    void SetReadTimeout(DWORD ms);
    DWORD GetReadTimeout() const { return m_dwReadTotalConstant; }

    // Maps a port name to the device path, or an empty string when the name
    // is not "COM1" to "COM32".
    static CString DevicePath(const CString& strPort);

    int m_hComm;  // file descriptor, -1 when no port is open

    static constexpr DWORD kReadIntervalTimeout = 100;
    static constexpr DWORD kReadTotalMultiplier = 10;
    static constexpr DWORD kReadTotalConstant = 2000;
    static constexpr DWORD kWriteTotalMultiplier = 500;
    static constexpr DWORD kWriteTotalConstant = 5000;

private:
    BOOL OpenDevice(const CString& path);
    // Closes the descriptor as lost (errno err), keeping the settings.
    void Lose(int err);
    BOOL CloseFd();
    int ReadBytes(BYTE* buf, int count, bool bContinue, FrameDone done = nullptr, const void* ctx = nullptr);

    // Gives up a descriptor Open could not use; the reason is errno's at the call.
    BOOL FailOpen(int fd);

    DWORD m_dwReadTotalConstant;
    CString m_strOpenDevice;  // what the last Open tried, empty when it opened or tried nothing
    int m_nOpenError = 0;     // errno of its failure
    // What Open was given, for Reopen: the port name and the line settings.
    bool m_bKept = false;
    bool m_bOpened = false;  // opened since the last Open
    CString m_strKeptPort;
    CString m_strOpenTarget;  // the open device as shown ("link -> target" as it was at the opening)
    unsigned long long m_nOpenings = 0;
    DWORD m_dwKeptBaud = 0;
    int m_nKeptStopBits = 0;
    int m_nKeptParity = 0;
    CString m_strFailDevice;  // device of the last loss or failed open, as it is shown
    int m_nFailError = 0;     // its errno
    long long m_llLastByteMs;  // when the last read got its last byte; 0 when it got none
};

// Baud rate per baud index; the main window's list offers only the first eight.
inline constexpr int kBaudRateCount = 12;
inline constexpr DWORD kBaudRates[kBaudRateCount] = {
    1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 230400, 380400, 460800, 921600,
};
// The rate of baud index `index`; 0 outside the list.
constexpr DWORD BaudRateOf(int index) { return index >= 0 && index < kBaudRateCount ? kBaudRates[index] : 0; }
