/*
 * Calibrates an analog output from two points: the operator sends two test currents, types what
 * was measured, and a straight line through both points gives the coefficient pair. The handlers
 * pull the edits into the members with UpdateData(TRUE), work on them, and push results back with
 * UpdateData(FALSE). Calibrating only fills the Range and Low edits; writing parses those edits
 * again, so computed, read-back and typed pairs take the same path. The index m_nOutChannel
 * selects the sub-code or block offset for writing and reading, while the test outputs do not use
 * it.
 */
#include "calibration/dlgao5v.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <utility>

#include "core/maindlg.h"
#include "core/numcodec.h"
#include "core/types/typerow.h"
#include "pages/common/itemlabel.h"

namespace {

const char kErrorCaption[] = "错误";
const char kInvalidData[] = "标定数据无效，请重新采样";
const char kNotANumber[] = "请输入一个数字。";
const char kNotAnInteger[] = "请输入一个整数。";
const char kOnly2[] = "该仪表没有超过2路输出";
const char kOnly4[] = "该仪表没有超过4路输出";
const char kOnly8[] = "该仪表没有超过8路输出";

// Strips spaces and tabs only. A text of nothing else comes back empty and both parsers then
// refuse it, although the callers' IsEmpty checks let it through.
std::string Trimmed(const CString& s) {
    const std::string& t = s.str();
    size_t b = 0, e = t.size();
    while (b < e && (t[b] == ' ' || t[b] == '\t')) ++b;
    while (e > b && (t[e - 1] == ' ' || t[e - 1] == '\t')) --e;
    return t.substr(b, e - b);
}

// The whole text is a decimal number (C locale), converted straight to single precision.
bool ParseFloat(const CString& text, float& out) {
    const std::string t = Trimmed(text);
    // The character filter turns away forms strtof would accept, such as inf, nan and 0x10; the
    // digit flag turns away texts such as "+" or "e".
    bool digit = false;
    for (char ch : t) {
        if (ch >= '0' && ch <= '9')
            digit = true;
        else if (ch != '+' && ch != '-' && ch != '.' && ch != 'e' && ch != 'E')
            return false;
    }
    if (!digit) return false;
    // The explicit C locale keeps the point as decimal separator whatever locale the process runs
    // in. The handle is created on first use and kept until the process ends.
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    char* end = nullptr;
    const float v = strtof_l(t.c_str(), &end, cLocale);
    // Stopping before the end means leftover text, as in 1.2.3; the finite test catches overflow,
    // as with 1e99. On refusal out keeps its old value.
    if (end != t.c_str() + t.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// The whole text is an optionally signed decimal integer.
bool ParseInt(const CString& text, long long& out) {
    const std::string t = Trimmed(text);
    size_t i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
    // At most twelve digits, leading zeros included, keep the accumulation below far inside long
    // long, so the loop needs no overflow check.
    if (i == t.size() || t.size() - i > 12) return false;
    long long v = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return false;
        v = v * 10 + (t[i] - '0');
    }
    out = neg ? -v : v;
    return true;
}

bool Fits16(long long v) { return v >= SHRT_MIN && v <= SHRT_MAX; }

}  // namespace

// Treats each point as x = measured / 20 and y = output * 1000, then takes the line's value at x =
// 0 as Low and at x = 1 as Range. Outputs 4 and 16 measured as 5 and 15 give m1 = 0.25 and m2 =
// 0.75, so Low is (3000 - 4000) / 0.5 = -2000 and Range is (4000 + 2000) / 0.25 - 2000 = 22000.
AoCalcResult ComputeAoCoefficients(float fOut1, float fOut2, float fMeas1, float fMeas2) {
    AoCalcResult r;
    const float o1 = fOut1 * 1000.0f;
    const float o2 = fOut2 * 1000.0f;
    const float m1 = fMeas1 / 20.0f;
    const float m2 = fMeas2 / 20.0f;
    const float denom = m2 - m1;
    // Equal readings would divide by zero in the intercept, and a first reading of 0 would do so
    // in the slope, which is taken from the first point. The result returned here still has bValid
    // false.
    if (denom == 0.0f || m1 == 0.0f) return r;
    float a = o1 * m2;
    const float b = o2 * m1;
    a = a - b;
    const float low = a / denom;
    float range = o1 - low;
    range = range / m1;
    range = range + low;
    r.fRange = range;
    r.fLow = low;
    if (!std::isfinite(range) || !std::isfinite(low)) return r;
    // Casting a float outside the range of int is undefined, so this test must stay ahead of the
    // casts. The float results are already filled in at this point, the integer ones still 0.
    if (std::fabs(range) >= 2147483648.0f || std::fabs(low) >= 2147483648.0f) return r;
    r.nRange = static_cast<int>(range);  // toward zero
    r.nLow = static_cast<int>(low);
    // The output registers are 16-bit; equal codes would leave the output without a span.
    r.bValid = Fits16(r.nRange) && Fits16(r.nLow) && r.nRange != r.nLow;
    return r;
}

// The two test points start as 4.0 and 16.0, which SendTestOutput turns into the codes 4000 and
// 16000.
CDlgAo5V::CDlgAo5V() : CCalPage(IDD), m_strOut1("4.0"), m_strOut2("16.0"), m_nOutChannel(0) {}

CDlgAo5V::~CDlgAo5V() = default;

BEGIN_MESSAGE_MAP(CDlgAo5V, CCalPage)
    ON_BN_CLICKED(1001, &CDlgAo5V::OnOutput1)
    ON_BN_CLICKED(1024, &CDlgAo5V::OnOutput2)
    ON_BN_CLICKED(1031, &CDlgAo5V::OnCalibrate)
    ON_BN_CLICKED(1022, &CDlgAo5V::OnWrite)
    ON_BN_CLICKED(1087, &CDlgAo5V::OnRead)
END_MESSAGE_MAP()

void CDlgAo5V::DoDataExchange(CDataExchange* pDX) {
    CCalPage::DoDataExchange(pDX);
    DDX_Control(pDX, 1246, m_cbOutChannel);
    DDX_Text(pDX, 1036, m_strMeas1);
    DDX_Text(pDX, 1037, m_strMeas2);
    DDX_Text(pDX, 1046, m_strRange);
    DDX_Text(pDX, 1047, m_strLow);
    DDX_Text(pDX, 1039, m_strOut1);
    DDX_Text(pDX, 1042, m_strOut2);
    DDX_CBIndex(pDX, 1246, m_nOutChannel);
}

BOOL CDlgAo5V::OnInitDialog() {
    CCalPage::OnInitDialog();
    m_cbOutChannel.ResetContent();
    // The list follows the type's output count. Entry i is added at index i - 1, and it is this
    // zero-based index that the sub-code arithmetic works with.
    const int outputs = Type().counts.outputs;
    for (int i = 1; i <= outputs; ++i) m_cbOutChannel.AddString(CString::Formatted("通道%d", i));
    m_cbOutChannel.SetCurSel(0);
    UpdateData(FALSE);
    return TRUE;
}

void CDlgAo5V::ShowError(const char* text) { MessageBox(text, kErrorCaption, MB_OK | MB_ICONERROR); }

// Converts the typed current to a whole code, 4.0 becoming 4000, and sends it high byte first
// after 0x42 0x1C. Empty, non-numeric and out-of-range texts each get their own message, and
// nothing is sent; point only serves to name the field in the range message.
void CDlgAo5V::SendTestOutput(const CString& text, const char* emptyPrompt, int point) {
    if (text.IsEmpty()) {
        AfxMessageBox(emptyPrompt, MB_OK);
        return;
    }
    float f = 0;
    if (!ParseFloat(text, f)) {
        AfxMessageBox(kNotANumber, MB_ICONEXCLAMATION);
        return;
    }
    // The frame carries microamperes in a signed 16-bit value.
    const float code = f * 1000.0f;
    // The bounds apply before truncation toward zero: -32768.5 still becomes -32768 and 32767.5
    // becomes 32767, so the cast to short cannot wrap. A product that overflowed to infinity fails
    // here too.
    if (!(code > -32769.0f && code < 32768.0f)) {
        CString msg;
        msg.Format("%s超出范围(%s～%s)", ItemLabel("输出值%d", point, "输出电流").Text(), "-32.768", "32.767");
        ShowError(msg);
        return;
    }
    CMainDlg* pMain = GetMainDlg();
    if (!pMain) return;
    BYTE buf[100] = {};
    buf[1] = 0x42;
    buf[2] = 0x1C;
    numcodec::PutBE16(buf + 3, static_cast<short>(static_cast<int>(code)));
    // The fields start at buf[1], with buf[0] left at zero; 5 is the index just past the value,
    // where the write of a coefficient pair passes 7.
    pMain->Transact(buf, 3, 5, 0);
}

void CDlgAo5V::OnOutput1() {
    if (!UpdateData(TRUE)) return;
    SendTestOutput(m_strOut1, "请输入信号点1的输入值", 1);
}

void CDlgAo5V::OnOutput2() {
    if (!UpdateData(TRUE)) return;
    SendTestOutput(m_strOut2, "请输入信号点2的输入值", 2);
}

void CDlgAo5V::OnCalibrate() {
    if (!UpdateData(TRUE)) return;
    // The order fixes two things: which empty field is prompted for first, and which parsed value
    // lands in which argument of ComputeAoCoefficients. Keep the outputs ahead of the readings.
    const struct {
        const CString& text;
        const char* prompt;
    } fields[4] = {{m_strOut1, "请输入信号点1的输入值"},
                   {m_strOut2, "请输入信号点2的输入值"},
                   {m_strMeas1, "请输入信号点1的测量电压值"},
                   {m_strMeas2, "请输入信号点2的测量电压值"}};
    for (const auto& f : fields) {
        if (f.text.IsEmpty()) {
            AfxMessageBox(f.prompt, MB_OK);
            return;
        }
    }
    float v[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (!ParseFloat(fields[i].text, v[i])) {
            AfxMessageBox(kNotANumber, MB_ICONEXCLAMATION);
            return;
        }
    }
    const AoCalcResult r = ComputeAoCoefficients(v[0], v[1], v[2], v[3]);
    if (!r.bValid) {
        // Nothing computed from these readings may stay on the page to be written.
        m_strRange.Empty();
        m_strLow.Empty();
        UpdateData(FALSE);
        ShowError(kInvalidData);
        return;
    }
    m_strRange.Format("%d", r.nRange);
    m_strLow.Format("%d", r.nLow);
    UpdateData(FALSE);
}

// The LED regulators calibrate two outputs, the LCD types four, the LED patrol meters eight,
// the others more.
int CDlgAo5V::WriteSubCode(const TypeRow& type, int c) {
    // Channel indexes fall into three bands: 0 and 1 give 26 and 27, 2 to 7 give 68 to 73, and 8
    // upwards give 206 and on, cut to one byte. OnRead repeats this arithmetic, so the two must
    // change together.
    if (c <= 1) return c + 26;
    if (c <= 7) {
        if (type.Is(TypeFamily::LedRegulator)) {
            ShowError(kOnly2);
            return -1;
        }
        if (type.Is(TypeFamily::Lcd) && c >= 4) {
            ShowError(kOnly4);
            return -1;
        }
        return c + 66;
    }
    if (type.IsLed() || type.Is(TypeFamily::Lcd)) {
        ShowError(kOnly8);
        return -1;
    }
    return (c + 198) & 0xFF;
}

void CDlgAo5V::OnWrite() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !UpdateData(TRUE)) return;
    // A combo box without a selection gives -1, which WriteSubCode would turn into the sub-code
    // 25.
    if (m_nOutChannel < 0) {
        ShowError("请选择输出通道");
        return;
    }
    long long R = 0, L = 0;
    if (!ParseInt(m_strRange, R) || !ParseInt(m_strLow, L)) {
        AfxMessageBox(kNotAnInteger, MB_ICONEXCLAMATION);
        return;
    }
    // The edits can be typed over, so the range is checked again here even after a valid
    // calculation. The first value that does not fit is named and nothing is sent.
    for (const auto& [value, label] : {std::pair<long long, const char*>{R, "Range"}, {L, "Low"}}) {
        if (!Fits16(value)) {
            CString msg;
            msg.Format("%s超出范围(%d～%d)", label, SHRT_MIN, SHRT_MAX);
            ShowError(msg);
            return;
        }
    }
    const int sub = WriteSubCode(Type(), m_nOutChannel);
    if (sub < 0) return;
    BYTE buf[100] = {};
    buf[1] = 0x42;
    buf[2] = static_cast<BYTE>(sub);
    // The pair goes out as 16-bit big-endian values for every type, Range first, although the
    // non-LED types are read back as 32-bit little-endian values.
    numcodec::PutBE16(buf + 3, static_cast<short>(R));
    numcodec::PutBE16(buf + 5, static_cast<short>(L));
    if (!pMain->Transact(buf, 3, 7, 0)) return;
    UpdateData(FALSE);
    MessageBox("写入成功", nullptr, MB_OK);
}

void CDlgAo5V::OnRead() {
    CMainDlg* pMain = GetMainDlg();
    if (!pMain || !UpdateData(TRUE)) return;
    const int c = m_nOutChannel;
    if (c < 0) {
        ShowError("请选择输出通道");
        return;
    }
    const TypeRow& type = Type();
    // The same buffer carries the request and then the reply, whose data the branches below take
    // from offset 2 onwards.
    BYTE buf[100] = {};
    buf[1] = 0x41;
    int range = 0, low = 0;
    // The LED types read 16-bit pairs (the first two outputs' from the coefficient block), the
    // LCD types all four from the 32-bit block, the others one 32-bit pair per output.
    if (type.IsLed()) {
        if (c <= 1) {
            buf[2] = 0x19;
            if (!pMain->Transact(buf, 14, 3, 0)) return;
            // Each output takes four bytes in this block: index 0 has Range at 2 and Low at 4,
            // index 1 has them at 6 and 8.
            range = numcodec::GetBE16(buf + 2 + 4 * c);
            low = numcodec::GetBE16(buf + 4 + 4 * c);
        } else if (c <= 7) {
            if (type.Is(TypeFamily::LedRegulator)) return ShowError(kOnly2);
            buf[2] = static_cast<BYTE>(c + 66);
            if (!pMain->Transact(buf, 6, 3, 0)) return;
            range = numcodec::GetBE16(buf + 2);
            low = numcodec::GetBE16(buf + 4);
        } else {
            return ShowError(kOnly8);
        }
    } else if (type.Is(TypeFamily::Lcd)) {
        if (c >= 4) return ShowError(kOnly4);
        buf[2] = 0x19;
        if (!pMain->Transact(buf, 42, 3, 0)) return;
        // Each output takes eight bytes here: index 3 has Range at 26 and Low at 30. The four
        // pairs thus end just before offset 34, where CDlgcold finds its reading in the wide reply
        // to the same request.
        range = numcodec::GetLE32(buf + 2 + 8 * c);
        low = numcodec::GetLE32(buf + 6 + 8 * c);
    } else {
        // The bands of WriteSubCode again, without its limit messages, since the LED and LCD types
        // have been handled above.
        buf[2] = static_cast<BYTE>(c <= 1 ? c + 26 : (c <= 7 ? c + 66 : (c + 198) & 0xFF));
        if (!pMain->Transact(buf, 10, 3, 0)) return;
        range = numcodec::GetLE32(buf + 2);
        low = numcodec::GetLE32(buf + 6);
    }
    // Reached only after a successful exchange; a failed or refused read leaves the earlier pair
    // on the page.
    m_strRange.Format("%d", range);
    m_strLow.Format("%d", low);
    UpdateData(FALSE);
}
