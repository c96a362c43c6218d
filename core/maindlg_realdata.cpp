// "实时数据": the live-data window, run modally while timer 1 polls the
// instrument every 500 ms and writes the formatted values into it.
#include <cstring>

#include "core/maindlg.h"
#include "core/numcodec.h"
#include "core/realdatadlg.h"
#include "core/types/typerow.h"

namespace {

constexpr UINT_PTR kLiveTimer = 1;
constexpr UINT kLivePeriodMs = 500;
constexpr UINT_PTR kKeepAliveTimer = 3;

const char kLampOn[] = "●";
const char kLampOff[] = "○";

// Decimals shown per signal code of an acquisition-board channel.
constexpr BYTE kSignalDecimals[40] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,  // 0-16
    2, 2, 2, 2, 2,                                      // 17-21
    3, 3, 3, 3, 3, 3, 3,                                // 22-28
    2, 2, 2, 2,                                         // 29-32
    0, 0, 0, 0, 0, 0, 0,                                // 33-39
};
constexpr int kNoDecimals = -1;  // a count the window cannot show

// The exchanges of one tick in one request and reply buffer.
class LivePoll {
public:
    explicit LivePoll(CMainDlg& main) : m_main(main) {}

    // Function 3: count registers from start; the reply stays for the accessors below.
    bool Read(int start, int count) {
        m_start = start;
        BYTE* b = ComBuff;
        b[1] = 0x03;
        b[2] = static_cast<BYTE>(start >> 8);
        b[3] = static_cast<BYTE>(start & 0xFF);
        b[4] = static_cast<BYTE>(count >> 8);
        b[5] = static_cast<BYTE>(count & 0xFF);
        return m_main.TransactQuiet(ComBuff, 3 + 2 * count, 6, 0) != FALSE;
    }
    // The low byte of one register, read alone.
    bool ReadLow(int reg, int* pValue) {
        if (!Read(reg, 1)) return false;
        *pValue = Low(reg);
        return true;
    }
    // Function 16: one register := channel.
    bool Select(int reg, int channel) {
        const BYTE req[9] = {0, 0x10, 0, static_cast<BYTE>(reg), 0, 1, 2, 0, static_cast<BYTE>(channel)};
        std::memcpy(ComBuff, req, sizeof req);
        return m_main.TransactQuiet(ComBuff, 6, 9, 0) != FALSE;
    }

    BYTE Low(int r) const { return ComBuff[Offset(r) + 1]; }
    WORD Word(int r) const { return static_cast<WORD>(ComBuff[Offset(r)] << 8 | ComBuff[Offset(r) + 1]); }
    float Float(int r) const {
        float f;
        numcodec::SwapWordBytes(ComBuff + Offset(r), &f);
        return f;
    }
    // Unsigned 32-bit of registers r (high word) and r + 1, plus the float of r + 2, r + 3.
    float Total(int r) const {
        const DWORD whole = static_cast<DWORD>(Word(r)) << 16 | Word(r + 1);
        return static_cast<float>(whole) + Float(r + 2);
    }

private:
    int Offset(int r) const { return 3 + 2 * (r - m_start); }

    CMainDlg& m_main;
    int m_start = 0;
    BYTE ComBuff[100] = {};
};

// A value with d decimals; a count the window cannot show leaves no number, so that no
// earlier reading stands there as if it were the current one.
void ShowDecimal(CString& slot, float value, int d) {
    static const char* const kFormats[4] = {"%.0f", "%.1f", "%.2f", "%.3f"};
    if (d >= 0 && d <= 3)
        slot.Format(kFormats[d], static_cast<double>(value));
    else
        slot.Empty();
}

void ShowFormat(CString& slot, const char* format, float value) { slot.Format(format, static_cast<double>(value)); }

const char* Lamp(bool bOn) { return bOn ? kLampOn : kLampOff; }

// Two values with their own decimals, four lamps from the low bytes of registers 6 to 9.
bool PollTwoValues(LivePoll& p, CRealDataDlg& dlg, int regD0, int regD1) {
    int d0 = 0, d1 = 0;
    if (!p.ReadLow(regD0, &d0) || !p.ReadLow(regD1, &d1) || !p.Read(0, 10)) return false;
    ++dlg.m_nOkCount;
    ShowDecimal(dlg.m_strValue[0], p.Float(0), d0);
    ShowDecimal(dlg.m_strValue[1], p.Float(2), d1);
    for (int k = 0; k < 4; ++k) dlg.m_strLamp[k] = Lamp(p.Low(6 + k) == 1);
    return true;
}

// Flow and heat meters: five measured values, three totals, two lamps. The decimal counts come
// from 7 registers at `first`, in the order of the regs given.
bool PollFlowHeat(LivePoll& p, CRealDataDlg& dlg, int first, const int (&regs)[5]) {
    if (!p.Read(first, 7)) return false;
    int d[5];
    for (int i = 0; i < 5; ++i) d[i] = p.Low(regs[i]);
    if (!p.Read(0, 24)) return false;
    ++dlg.m_nOkCount;
    for (int i = 0; i < 5; ++i) ShowDecimal(dlg.m_strValue[i], p.Float(2 * i), d[i]);
    for (int i = 0; i < 3; ++i) ShowFormat(dlg.m_strValue[5 + i], "%.3f", p.Total(10 + 4 * i));
    dlg.m_strLamp[0] = Lamp(p.Low(22) == 1);
    dlg.m_strLamp[1] = Lamp(p.Low(23) == 1);
    return true;
}

// Acquisition boards: a signal code per channel gives its decimals.
bool PollBoard(LivePoll& p, CRealDataDlg& dlg, int channels) {
    if (!p.Read(30, channels)) return false;
    int d[CRealDataDlg::kSlots];
    for (int i = 0; i < channels; ++i) {
        const int signal = p.Low(30 + i);
        d[i] = signal < static_cast<int>(sizeof kSignalDecimals) ? kSignalDecimals[signal] : kNoDecimals;
    }
    if (!p.Read(0, 2 * channels)) return false;
    ++dlg.m_nOkCount;
    for (int i = 0; i < channels; ++i) ShowDecimal(dlg.m_strValue[i], p.Float(2 * i), d[i]);
    return true;
}

// One tick of the type's recipe; false when an exchange failed (the rest of the tick is not
// sent and nothing shown changes). Types without a recipe send nothing.
bool Poll(CMainDlg& main, CRealDataDlg& dlg) {
    LivePoll p(main);
    switch (main.Type().live.recipe) {
    case LiveRecipe::None: return true;
    case LiveRecipe::Single: {
        int d0 = 0;
        if (!p.ReadLow(49, &d0) || !p.Read(0, 6)) return false;
        ++dlg.m_nOkCount;
        ShowDecimal(dlg.m_strValue[0], p.Float(0), d0);
        for (int k = 0; k < 4; ++k) dlg.m_strLamp[k] = Lamp(p.Low(2 + k) == 1);
        return true;
    }
    case LiveRecipe::Dual: return PollTwoValues(p, dlg, 59, 98);
    case LiveRecipe::Manual: return PollTwoValues(p, dlg, 76, 103);
    case LiveRecipe::SixtySegment: return PollTwoValues(p, dlg, 63, 63);
    case LiveRecipe::Regulator: {
        int d0 = 0, d1 = 0, f = 0;
        if (!p.ReadLow(58, &d0) || !p.ReadLow(120, &d1) || !p.ReadLow(74, &f) || !p.Read(0, 12)) return false;
        ++dlg.m_nOkCount;
        ShowDecimal(dlg.m_strValue[0], p.Float(0), d0);
        ShowDecimal(dlg.m_strValue[1], p.Float(2), d0);
        if (f == 1) {
            // The row comes back when the instrument shows the valve again.
            dlg.m_strLabel[2] = CRealDataDlg::LayoutLabel(LiveRecipe::Regulator, 2);
            ShowDecimal(dlg.m_strValue[2], p.Float(4), d1);
        } else {
            dlg.m_strLabel[2].Empty();
            dlg.m_strValue[2].Empty();
        }
        for (int k = 0; k < 4; ++k) dlg.m_strLamp[k] = Lamp(p.Low(8 + k) == 1);
        return true;
    }
    case LiveRecipe::Flow: return PollFlowHeat(p, dlg, 69, {73, 74, 75, 69, 72});
    case LiveRecipe::Heat: return PollFlowHeat(p, dlg, 62, {66, 67, 68, 62, 65});
    case LiveRecipe::Volume: {
        if (!p.Read(61, 3)) return false;
        const int d[3] = {p.Low(61), p.Low(62), p.Low(63)};
        if (!p.Read(0, 10)) return false;
        ++dlg.m_nOkCount;
        for (int i = 0; i < 3; ++i) ShowDecimal(dlg.m_strValue[i], p.Float(2 * i), d[i]);
        for (int k = 0; k < 4; ++k) dlg.m_strLamp[k] = Lamp(p.Low(6 + k) == 1);
        return true;
    }
    case LiveRecipe::Patrol: {
        int d[16];
        for (int i = 0; i < 16; ++i)
            if (!p.Select(42, i) || !p.ReadLow(45, &d[i])) return false;
        if (!p.Read(0, 17)) return false;
        ++dlg.m_nOkCount;
        static const float kDivisor[4] = {1.0f, 10.0f, 100.0f, 1000.0f};
        const WORD bits = p.Word(16);
        for (int i = 0; i < 16; ++i) {
            const float raw = static_cast<float>(static_cast<short>(p.Word(i)));
            ShowDecimal(dlg.m_strValue[i], d[i] >= 0 && d[i] <= 3 ? raw / kDivisor[d[i]] : raw, d[i]);
            dlg.m_strLamp[i] = Lamp((bits >> i) & 1);
        }
        return true;
    }
    case LiveRecipe::LcdFlow3:
    case LiveRecipe::LcdFlowSimple:
    case LiveRecipe::LcdTrade: {
        int d[4];
        for (int i = 0; i < 4; ++i)
            if (!p.Select(40, i) || !p.ReadLow(44, &d[i])) return false;
        if (!p.Read(0, 23)) return false;
        ++dlg.m_nOkCount;
        for (int i = 0; i < 3; ++i) ShowDecimal(dlg.m_strValue[i], p.Float(2 * i), d[i]);
        ShowFormat(dlg.m_strValue[3], "%6g", p.Float(8));
        ShowFormat(dlg.m_strValue[4], "%6g", p.Float(10));
        ShowFormat(dlg.m_strValue[5], "%.3f", p.Float(12));
        ShowFormat(dlg.m_strValue[6], "%.3f", p.Float(14));
        const BYTE bits = p.Low(22);
        for (int k = 0; k < 6; ++k) dlg.m_strLamp[k] = Lamp((bits >> k) & 1);
        return true;
    }
    case LiveRecipe::Board: return PollBoard(p, dlg, 12);
    case LiveRecipe::BoardV32: return PollBoard(p, dlg, 14);
    }
    return true;
}

}  // namespace

void CMainDlg::RealDataDlgDeleter::operator()(CRealDataDlg* p) const { delete p; }

void CMainDlg::OnRealData() {
    if (!UpdateData(TRUE)) return;
    if (!CheckAddress()) return;
    // The serial port opens whatever link is chosen.
    const DWORD dwBaud = BaudRate();
    if (!m_comm[0].Open(m_strPort, dwBaud, m_nStopBits, m_nParity)) {
        MessageBox(m_strPort + "打开失败!" + m_comm[0].OpenFailure(), "错误", MB_OK | MB_ICONERROR);
        m_comm[0].Close();
        return;
    }

    int nId = 0;
    if (!ReadModelId(Type().live.idReg, &nId)) {
        m_comm[0].Close();
        return;
    }
    const BYTE* id = Type().idBytes;
    if (!IsTypeIndex(m_nModelIndex) || (nId != id[0] && nId != id[1])) {
        MessageBox("仪表型号不符", "错误", MB_OK | MB_ICONERROR);
        m_comm[0].Close();
        return;
    }

    SetTimer(kLiveTimer, kLivePeriodMs);
    m_pRealDataDlg.reset(new CRealDataDlg(this));
    ShowWindow(SW_HIDE);
    m_pRealDataDlg->DoModal();
    ShowWindow(SW_SHOW);
    KillTimer(kLiveTimer);
    m_pRealDataDlg.reset();
    m_comm[0].Close();
}

void CMainDlg::OnLiveTick(UINT_PTR nIDEvent) {
    if (nIDEvent == kKeepAliveTimer) {
        BYTE buf[8] = {0, 0x41, 0xFD, 0x00};
        if (!TransactQuiet(buf, 4, 4, 0)) KillTimer(kKeepAliveTimer);
        return;
    }
    CRealDataDlg* pDlg = m_pRealDataDlg.get();
    if (!pDlg || !pDlg->m_hWnd) return;
    if (!Poll(*this, *pDlg)) ++pDlg->m_nFailCount;
    pDlg->UpdateData(FALSE);
}
