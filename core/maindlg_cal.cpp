// The calibration side of the main window: the calibration launcher (the
// dialog's OK command), the maker-function commands the calibration pages use
// and the calibration-record writer.
#include <climits>
#include <cmath>
#include <cstring>

#include "calibration/bdrecord.h"
#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"
#include "core/numcodec.h"
#include "core/types/typerow.h"

namespace {

const char kErrorCaption[] = "错误";
const char kInvalidData[] = "标定数据无效，请重新采样";

// Channel sub-codes, c the 0-based channel index.
int SubSamples16(int c) { return c <= 2 ? c + 18 : c + 39; }
// Channels fall into three ranges with a jump between them: index 2 gives 20, 3 gives 42, 15 gives
// 54 and 16 gives 118.
int SubSamples32(int c) { return c <= 2 ? c + 18 : (c <= 15 ? c + 39 : c + 102); }
// Index 0 gives 22 (0x16), 3 gives 55, 15 gives 67 and 16 gives 162. The highest channel index
// OnOK labels, 59, gives 205, which still fits the one byte sent.
int SubCoef(int c) { return c <= 2 ? c + 22 : (c <= 15 ? c + 52 : c + 146); }
// Equal to SubCoef up to index 15; from 16 on it simply continues, so 16 gives 68 here and 162
// there.
int SubCoef16(int c) { return c <= 2 ? c + 22 : c + 52; }
int SubSignalType(int c) { return c <= 2 ? c + 15 : (c <= 15 ? c + 26 : c + 58); }

// Reply offset of the first value of a signal type's pair, or 0 when the block holds none.
struct PairOffset {
    int nType;
    int nOffset;
};
// Offsets count from the start of the reply, whose first two bytes are address and function. Each
// table must stay within the reply length its reader asks for: the last float pair starts at 42
// and takes 8 bytes, which ends exactly at 50.
constexpr PairOffset kInt32Pairs[] = {{14, 34}, {20, 26}, {21, 18}, {22, 10}, {25, 2}};
constexpr PairOffset kFloatPairs[] = {{11, 42}, {14, 34}};
constexpr PairOffset kInt16Pairs[] = {{11, 30}, {13, 34}, {14, 26}, {17, 38}, {20, 18},
                                      {21, 22}, {22, 14}, {25, 6},  {26, 10}, {28, 2}};
constexpr PairOffset kInt32ExtPairs[] = {{11, 58}, {13, 66}, {14, 50}, {17, 74},
                                         {18, 34}, {19, 26}, {20, 10}, {23, 2}};

// Zero can mean "not found" because offset 0 is the address byte, so no pair can start there.
template <size_t N>
int FindOffset(const PairOffset (&table)[N], int nType) {
    for (const PairOffset& p : table)
        if (p.nType == nType) return p.nOffset;
    return 0;
}

bool Fits16(int v) { return v >= SHRT_MIN && v <= SHRT_MAX; }

}  // namespace

// Defined where biaodingsheet.h is included, so that delete sees the complete class and runs its
// destructor.
void CMainDlg::CalSheetDeleter::operator()(CBiaoDingSheet* p) const { delete p; }

// ---- calibration launcher ------------------------------------------------------------------

void CMainDlg::OnOK() {
    // Copies the controls into the members read below; input that fails validation ends the
    // command here.
    if (!UpdateData(TRUE)) return;
    const int sel = m_cbVersion.GetCurSel();
    m_strVersion.Empty();
    // GetCurSel gives a negative value when nothing is selected, and the version text then stays
    // empty.
    if (sel >= 0) m_cbVersion.GetLBText(sel, m_strVersion);

    if (m_nCommType == 1) {
        MessageBox("不支持以太网远程标定!", kErrorCaption, MB_OK | MB_ICONERROR);
        return;
    }
    if (!CheckAddress()) return;

    CString strChannel;
    // The index is 0-based and the label 1-based: index 0 reads 第1路. Outside 0 to 59 the label
    // stays empty.
    if (m_nChannel >= 0 && m_nChannel <= 59) strChannel.Format("   第%d路", m_nChannel + 1);

    // A channel the type has, of a type with a calibration sheet.
    const TypeRow& type = Type();
    if (!type.HasChannel(m_nChannel) || type.cal.recipe == CalRecipe::None) return;

    CString strCaption = type.cal.caption;
    strCaption += g_strAppVersion;
    if (type.cal.captionNamesChannel) strCaption += strChannel;
    // The new sheet is built first, then reset deletes the previous one. The member keeps the
    // sheet alive after this function returns.
    m_pCalSheet.reset(new CBiaoDingSheet(strCaption, this, 0));

    CString strName = m_strPort;
    CString strFailed;
    CString strReasons;  // one line for each port that failed
    const DWORD dwBaud = BaudRate();
    // Port 0 carries the configured name and m_nExtraPorts more follow it, so 2 extra ports from
    // COM1 open COM1, COM2 and COM3. The index here is the port number the calibration commands
    // pass to Transact, and m_comm has eight entries.
    for (int i = 0; i <= m_nExtraPorts && i < 8; ++i) {
        if (!m_comm[i].Open(strName, dwBaud, m_nStopBits, m_nParity)) {
            strFailed += strName;
            strFailed += ",";
            strReasons += m_comm[i].OpenFailure();
        }
        // The next port's name: the last character raised by one (COM1, COM2, ...).
        if (!strName.IsEmpty()) {
            const int last = strName.GetLength() - 1;
            strName.SetAt(last, static_cast<char>(strName[last] + 1));
        }
    }
    // Failures are gathered into one message, and the sheet opens all the same.
    if (!strFailed.IsEmpty()) {
        strFailed += "打开失败!";
        strFailed += strReasons;
        MessageBox(strFailed, kErrorCaption, MB_OK | MB_ICONERROR);
    }

    ShowWindow(SW_HIDE);
    m_pCalSheet->Create(nullptr);
    SaveSettings();
}

// ---- calibration commands ------------------------------------------------------------------

BOOL CMainDlg::ReadCalPair16(short* pFirst, short* pSecond, int port) {
    // One buffer serves request and reply. Exchange puts the address into buf[0], and on a serial
    // link the CRC is added behind the request and received behind the reply, so the buffer must
    // be larger than either length.
    BYTE buf[50] = {};
    buf[1] = 0x41;
    buf[2] = static_cast<BYTE>(SubSamples16(m_nChannel));
    // The lengths leave out the CRC: 6 is address, function and two 16-bit values, 3 is address,
    // function and sub-code. On failure Transact has dealt with the message and the outputs are
    // left untouched.
    if (!Transact(buf, 6, 3, port)) return FALSE;
    *pFirst = numcodec::GetBE16(buf + 2);
    *pSecond = numcodec::GetBE16(buf + 4);
    return TRUE;
}

// Unlike the big-endian 16-bit pair, these values are little-endian, so the reply is 2 + 4 + 4 =
// 10 bytes. From channel index 16 on the sub-code differs from that of ReadCalPair16 too.
BOOL CMainDlg::ReadCalPair32(int* pFirst, int* pSecond, int port) {
    BYTE buf[50] = {};
    buf[1] = 0x41;
    buf[2] = static_cast<BYTE>(SubSamples32(m_nChannel));
    if (!Transact(buf, 10, 3, port)) return FALSE;
    *pFirst = numcodec::GetLE32(buf + 2);
    *pSecond = numcodec::GetLE32(buf + 6);
    return TRUE;
}

// The sub-code is fixed, so the selected channel plays no part in the request.
BOOL CMainDlg::ReadCalWord(short* pValue, int port) {
    BYTE buf[50] = {};
    buf[1] = 0x41;
    buf[2] = 0x15;
    if (!Transact(buf, 4, 3, port)) return FALSE;
    *pValue = numcodec::GetBE16(buf + 2);
    return TRUE;
}

// Sends the same request as ReadCalWord; just the expected length, 6 against 4, tells them apart,
// so the caller has to know which width the instrument answers with.
BOOL CMainDlg::ReadCalDword(int* pValue, int port) {
    BYTE buf[50] = {};
    buf[1] = 0x41;
    buf[2] = 0x15;
    if (!Transact(buf, 6, 3, port)) return FALSE;
    *pValue = numcodec::GetLE32(buf + 2);
    return TRUE;
}

// Fetches the channel's whole coefficient block and picks one pair out of it. For a type missing
// from kInt32Pairs it still returns TRUE and leaves the outputs as they were, so callers should
// set them beforehand. The other ReadCoef functions do the same with their own tables.
BOOL CMainDlg::ReadCoefInt32(int nType, int* pFirst, int* pSecond, int port) {
    BYTE buf[100] = {};
    buf[1] = 0x41;
    buf[2] = static_cast<BYTE>(SubCoef(m_nChannel));
    if (!Transact(buf, 50, 3, port)) return FALSE;
    if (const int at = FindOffset(kInt32Pairs, nType)) {
        *pFirst = numcodec::GetLE32(buf + at);
        *pSecond = numcodec::GetLE32(buf + at + 4);
    }
    return TRUE;
}

BOOL CMainDlg::ReadCoefFloat(int nType, float* pFirst, float* pSecond, int port) {
    // With the CRC a serial reply takes 52 bytes, more than the 50-byte buffers of the shorter
    // commands hold.
    BYTE buf[100] = {};
    buf[1] = 0x41;
    buf[2] = static_cast<BYTE>(SubCoef(m_nChannel));
    if (!Transact(buf, 50, 3, port)) return FALSE;
    if (const int at = FindOffset(kFloatPairs, nType)) {
        // WriteCoefFloats applies the same swap in the other direction, so the two must change
        // together.
        numcodec::SwapWordBytes(buf + at, pFirst);
        numcodec::SwapWordBytes(buf + at + 4, pSecond);
    }
    return TRUE;
}

BOOL CMainDlg::ReadCoefInt16(int nType, short* pFirst, short* pSecond, int port) {
    BYTE buf[100] = {};
    buf[1] = 0x41;
    buf[2] = static_cast<BYTE>(SubCoef16(m_nChannel));
    // The 16-bit block is shorter: its last pair starts at 38 and takes 4 bytes, which makes 42.
    if (!Transact(buf, 42, 3, port)) return FALSE;
    if (const int at = FindOffset(kInt16Pairs, nType)) {
        *pFirst = numcodec::GetBE16(buf + at);
        *pSecond = numcodec::GetBE16(buf + at + 2);
    }
    return TRUE;
}

BOOL CMainDlg::ReadCoefInt32Ext(int nType, int* pFirst, int* pSecond, int port) {
    const int c = m_nChannel;
    const CalForm& cal = Type().cal;
    int sub = SubCoef(c);
    // Types 18, 19 and 23 live in channel 0's block, except where the type keeps them per channel.
    if (nType == 18 || nType == 19 || nType == 23) {
        // 0x16 is SubCoef(0). Channel index 2, for example, asks for 0x16 instead of its own 24
        // unless ownExtBlockLow is set. Indexes from 16 up keep their own code in every case.
        if (c <= 2 && !cal.ownExtBlockLow) sub = 0x16;
        if (c >= 3 && c <= 15 && !cal.ownExtBlockHigh) sub = 0x16;
    }
    BYTE buf[100] = {};
    buf[1] = 0x41;
    buf[2] = static_cast<BYTE>(sub);
    // The furthest pair starts at 74 and takes 8 bytes, hence 82; with the CRC that is 84 bytes in
    // the buffer.
    if (!Transact(buf, 82, 3, port)) return FALSE;
    if (const int at = FindOffset(kInt32ExtPairs, nType)) {
        *pFirst = numcodec::GetLE32(buf + at);
        *pSecond = numcodec::GetLE32(buf + at + 4);
    }
    return TRUE;
}

BOOL CMainDlg::SetSignalType(BYTE nType, int port) {
    BYTE buf[50] = {};
    buf[1] = 0x42;
    buf[2] = static_cast<BYTE>(SubSignalType(m_nChannel));
    buf[3] = nType;
    if (!Transact(buf, 3, 4, port)) return FALSE;
    // The exchange itself can succeed while the instrument refuses: a status byte of 4 means the
    // type was not set. Transact shows no message for this, so it is shown here.
    if (buf[1] == 0x42 && buf[2] == 4) {
        CWnd* pOwner = AfxGetMainWnd();
        if (pOwner == nullptr) pOwner = this;
        pOwner->MessageBox("设置信号类型失败，检查采集板是否正常", kErrorCaption, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    return TRUE;
}

// The type's capability decides the layout: two big-endian 16-bit values make a 7-byte request,
// two little-endian 32-bit values an 11-byte one.
BOOL CMainDlg::WriteCoefPair(int nFirst, int nSecond, int port) {
    BYTE buf[50] = {};
    buf[1] = 0x42;
    buf[2] = static_cast<BYTE>(SubCoef(m_nChannel));
    if (Type().Has(kCapCal16Bit)) {
        // 16-bit registers: a value they cannot hold is refused, never cut.
        if (!Fits16(nFirst) || !Fits16(nSecond)) {
            // For instance 32768 is refused, since a cast to short would turn it into -32768.
            MessageBox(kInvalidData, kErrorCaption, MB_OK | MB_ICONERROR);
            return FALSE;
        }
        numcodec::PutBE16(buf + 3, static_cast<short>(nFirst));
        numcodec::PutBE16(buf + 5, static_cast<short>(nSecond));
        return Transact(buf, 3, 7, port);
    }
    numcodec::PutLE32(buf + 3, nFirst);
    numcodec::PutLE32(buf + 7, nSecond);
    return Transact(buf, 3, 11, port);
}

BOOL CMainDlg::WriteCoefFloats(float fFirst, float fSecond, int port) {
    // NaN or infinity, such as a division by zero can give, is stopped before anything is sent, so
    // the stored coefficients stay unchanged.
    if (!std::isfinite(fFirst) || !std::isfinite(fSecond)) {
        MessageBox(kInvalidData, kErrorCaption, MB_OK | MB_ICONERROR);
        return FALSE;
    }
    BYTE buf[50] = {};
    buf[1] = 0x42;
    buf[2] = static_cast<BYTE>(SubCoef(m_nChannel));
    numcodec::SwapWordBytes(&fFirst, buf + 3);
    numcodec::SwapWordBytes(&fSecond, buf + 7);
    return Transact(buf, 3, 11, port);
}

// ---- calibration record writer -------------------------------------------------------------

// Calibration results live in the instrument and on the pages; the record is accepted and dropped.
void CMainDlg::SaveCalRecord(CBdRecord /*record*/) {}
