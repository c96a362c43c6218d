// The main window: the operator's selections and every link to the
// instrument, with the request service, the model check and the register
// value encodings that all pages use.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/comm.h"
#include "core/connectdlg.h"
#include "core/logdlg.h"
#include "core/tcpcomm.h"
#include "platform/afx.h"

class CBdRecord;
class CBiaoDingSheet;
class CRealDataDlg;
class CSetCfgSheet;
struct TypeRow;

// Program version, appended to the main window's title and the sheets' captions.
inline const CString g_strAppVersion = " V4.96";

class CMainDlg : public CDialog {
public:
    enum { IDD = 135 };

    explicit CMainDlg(CWnd* pParent = nullptr);
    ~CMainDlg() override;

    // ---- window ------------------------------------------------------------------------
    BOOL OnInitDialog() override;
    // The calibration launcher; IDOK stays bound to it although "标定" is hidden.
    void OnOK() override;
    // Esc does nothing.
    void OnCancel() override;
    // Close box and "退出": end the window as cancelled, unless a window titled "一次标定" exists.
    void OnClose();
    void OnExit();
    void OnParamSettings();                 // "参数设置"
    void OnRealData();                      // "实时数据"
    // Timer 2: one TCP connection attempt; timers 1 and 3: live data; timer 4: exit signals.
    void OnTimer(UINT_PTR nIDEvent);
    // After SIGTERM, SIGINT or SIGHUP (core/exitsignal.h): closes every port at once (the
    // tty's exclusive mode cleared), stops the timers, ends every modal loop as cancelled and
    // the main window as "退出" does; requests sent from here on fail without a box. Should a
    // message box still wait for its answer a few seconds later, the process ends there.
    void OnExitSignalTick();
    bool m_bExiting = false;
    DWORD m_dwExitAskedMs = 0;
    void OnConnectTick();
    void OnLiveTick(UINT_PTR nIDEvent);
    void OnSelTypeChanged();                // fills the channel and version lists
    void OnSelChannelChanged();
    void OnSelCommModeChanged();            // serial controls against the IP address
    // Shows the login box; a confirmed name becomes m_strOperator.
    void DoLogin();

    // ---- settings file data/Ravenda.ini --------------------------------------------------
    // Writes the members; silently nothing when the file cannot be written, and then the
    // file on disk stays as it was.
    void SaveSettings();
    // Reads the members (writes the file from them when it is missing) and shows them. A file
    // that is not a regular one of at most 64 KiB, or cannot be read, leaves the defaults and
    // is never written over (m_bKeepSettingsFile).
    void LoadSettings();
    bool m_bKeepSettingsFile = false;

    // ---- request service ---------------------------------------------------------------
    // One request and its reply on the current link. buf holds the request from byte 1
    // (function code, data); byte 0 gets the bus address. Lengths count the address byte
    // and exclude CRC or TCP header; on the serial link buf needs the larger length plus 2.
    // On success the reply stands in buf from byte 0. Failures show their box and return
    // FALSE; on Ethernet without a connection, "仪表连接失败!" once per command while the
    // configuration sheet is open, else FALSE comes back silently.
    // A command (one input's or timer tick's handler) talks to one instrument: its first request
    // finds the link as it is then. A lost link (a serial device that hung up or reports an
    // error, a connection the peer closed or reset, a port or connection that did not open with
    // its sheet) is opened again, once, before that request goes out: the COM name resolved
    // anew at the same settings, or one connection attempt to the same address; so is a port
    // whose COM name now leads to another device. Every later request of the command goes to
    // the device found then: when that one is lost, or another opening took its place, nothing
    // more is sent in the command and nothing else is opened. When opening fails or the link is
    // lost, the box, once per command, says on a second line that the link is lost and why. A
    // time-out alone loses nothing. Outside any command each request finds the link anew.
    BOOL Transact(BYTE* buf, int replyLen, int reqLen, int port);
    // The same exchange on instrument port 0, without any box.
    BOOL TransactQuiet(BYTE* buf, int replyLen, int reqLen, int port);
    // Transact without its box: on failure *pError is the box text Transact would show (empty
    // when it shows none) and *pException the code of an exception reply (0 for any other
    // failure), so that the caller may answer a refusal itself or show the box (ShowLinkError).
    BOOL TransactSilently(BYTE* buf, int replyLen, int reqLen, int port, CString* pError, int* pException);
    void ShowLinkError(const CString& strError);
    // Per instrument port, then the TCP link (kTcpLink): the command that last found the link
    // down and said so.
    static constexpr int kTcpLink = 8;
    std::uint64_t m_nLinkDownIn[kTcpLink + 1] = {};
    // The bus address every command that talks to the instrument checks first: false with
    // "仪表地址超出范围(1～255)" outside 1 to 255 (0 would reach every instrument on the bus,
    // above 255 only the low byte would go out).
    bool CheckAddress();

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

    // ---- calibration commands (maker functions 0x41 and 0x42) ----------------------------
    // Each names the channel m_nChannel by its sub-code, runs through Transact on `port`
    // and writes its outputs only on success.
    BOOL ReadCalPair16(short* pFirst, short* pSecond, int port);  // raw samples, 16-bit
    BOOL ReadCalPair32(int* pFirst, int* pSecond, int port);      // raw samples, 32-bit
    BOOL ReadCalWord(short* pValue, int port);                    // cold-junction raw value
    BOOL ReadCalDword(int* pValue, int port);
    // The coefficient pair of a signal type from the channel's block; a type the block
    // does not hold leaves the outputs unchanged.
    BOOL ReadCoefInt32(int nType, int* pFirst, int* pSecond, int port);
    BOOL ReadCoefFloat(int nType, float* pFirst, float* pSecond, int port);
    BOOL ReadCoefInt16(int nType, short* pFirst, short* pSecond, int port);
    BOOL ReadCoefInt32Ext(int nType, int* pFirst, int* pSecond, int port);
    // FALSE with its box when the instrument refuses the type (status 4).
    BOOL SetSignalType(BYTE nType, int port);
    // 16-bit form on types whose row says so (values it cannot hold are refused, nothing sent).
    BOOL WriteCoefPair(int nFirst, int nSecond, int port);
    BOOL WriteCoefFloats(float fFirst, float fSecond, int port);
    // ---- calibrator and terminal box ------------------------------------------------------
    // Sends the command text of buf (length bytes) with CR LF to the calibrator and reads
    // its reply, up to and including LF, into buf from byte 0 (buf holds at least
    // max(length + 2, 50) bytes). Failures show their box and return false.
    bool CalibratorExchange(char* buf, int length);
    // Switches the terminal box to route; true on its matching acknowledgement.
    bool TerminalBoxSelect(BYTE route);
    // Opens the calibrator's and the terminal box's ports (9600 baud 8N1); false after a
    // box naming the port that failed, with both closed.
    bool OpenAuxPorts();
    void CloseAuxPorts();
    // Sink of the calibration pages' results; stores nothing.
    void SaveCalRecord(CBdRecord record);

    // The calibration sheet last built by OnOK; freed with the main window.
    struct CalSheetDeleter {
        void operator()(CBiaoDingSheet* p) const;
    };
    std::unique_ptr<CBiaoDingSheet, CalSheetDeleter> m_pCalSheet;

    // ---- members -----------------------------------------------------------------------
    CComm m_comm[8];          // instrument serial ports
    CComm m_commCalibrator;   // signal calibrator's port
    CComm m_commTermBox;      // terminal box's port
    CTcpComm m_tcp;           // Modbus/TCP client
    CString m_strPort;        // instrument port name
    int m_nChannel;           // channel index, 0-based
    int m_nModelIndex;        // position of the type in the type list, 0..58
    // The row of the selected type (the empty row while none is chosen).
    const TypeRow& Type() const;
    // The row of the type selected in pMain; the empty row without a main window.
    static const TypeRow& TypeOf(const CMainDlg* pMain);
    // The rate of the selected baud index; 0 outside the list.
    DWORD BaudRate() const { return BaudRateOf(m_nBaudIndex); }
    int m_nBaudIndex;         // index into kBaudRates
    int m_nStopBits;          // 0 one stop bit, 1 two
    int m_nParity;            // 0 none, 1 odd, 2 even
    int m_nCommType;          // 0 serial, 1 Ethernet
    int m_nAddress;           // bus address; its low byte goes out
    DWORD m_dwIp;             // instrument IP address, first octet in the high byte

    // The configuration sheet last built by OnParamSettings; freed when the next one
    // replaces it and with the main window.
    struct CfgSheetDeleter {
        void operator()(CSetCfgSheet* p) const;
    };
    std::unique_ptr<CSetCfgSheet, CfgSheetDeleter> m_pCfgSheet;
    // The live-data window while it is open; freed when it closes.
    struct RealDataDlgDeleter {
        void operator()(CRealDataDlg* p) const;
    };
    std::unique_ptr<CRealDataDlg, RealDataDlgDeleter> m_pRealDataDlg;
    int m_nConnectTries;            // TCP connect attempts of timer 2
    CConnectDlg m_connectDlg;       // the "连接中..." box while timer 2 connects
    CLogDlg m_logDlg;               // operator login box
    CString m_strModel;             // text of the type list
    CString m_strCalibratorPort;    // signal calibrator's port name; nothing reads it
    CString m_strTermBoxPort;       // terminal box's port name; nothing reads it
    CString m_strVersion;           // the selected version text
    CString m_strOperator;          // operator name
    CString m_strChannelLabel;      // text of static 2016
    int m_nExtraPorts;              // instrument ports beyond the first that calibration opens
    int m_nLastException;           // code of the last exchange's exception reply; 0 when none

    CComboBox m_cbChannel, m_cbVersion, m_cbModel;
    CButton m_btnCalibrate, m_btnRealData, m_btnParamSettings;
    CEdit m_editAddress;
    CIPAddressCtrl m_ipAddress;
    CComboBox m_cbPort, m_cbBaud, m_cbStopBits, m_cbParity;

    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // The exchange of Transact; on failure *pError is the box text (nullptr: no box).
    BOOL Exchange(BYTE* buf, int replyLen, int reqLen, int port, CString* pError);
    BOOL ExchangeSerial(BYTE* buf, int replyLen, int reqLen, int port, CString* pError);
    BOOL ExchangeTcp(BYTE* buf, int replyLen, int reqLen, CString* pError);
    // Before a request on link (a port, or kTcpLink): false when the link is down and did not
    // open again, *pError the box text (empty when this command said it already).
    bool Relink(int link, const char* pszUsual, CString* pError);
    // A failed exchange: *pError is the text, with the lost-link line when the link was lost.
    BOOL FailExchange(int link, const char* pszText, CString* pError);
    bool LinkLost(int link) const;
    // Per link, the commands running that found it (innermost last), each with the opening
    // (a port's, a connection's) it found.
    struct LinkSession {
        std::uint64_t command;
        unsigned long long opening;
        CString lost;  // the lost-link line of that opening, kept once the link opens again
    };
    std::vector<LinkSession> m_linkSessions[kTcpLink + 1];
    // Which opening of the link is open now (a port's openings, the connections made).
    unsigned long long LinkOpening(int link) const;
    // The session of `command` on link, finished commands' sessions dropped; nullptr when the
    // command has not found the link yet.
    LinkSession* SessionOf(int link, std::uint64_t command);
    // The first request of a command: the link as it is now, opened again when lost or moved.
    bool FindLink(int link, std::uint64_t command, const char* pszUsual, CString* pError);
    // "\n" and the line that says the link is lost and why.
    CString LostLine(int link) const;
    // The link is lost and opens again: the commands that found the opening lost keep its line.
    void KeepLostLine(int link);
    // False when a complete function 3 or 16 reply does not answer its request (byte count
    // against registers asked for; start and count confirmed).
    static BOOL ReplyAnswers(const BYTE* request, int reqLen, const BYTE* reply, int replyLen);
};
