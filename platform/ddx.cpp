/*
 * Moves values between dialog controls and a window's members, in the direction m_bSaveAndValidate
 * gives. A typical function looks up its control through pDX, then fills the member from it, or
 * writes the control's state and reports it to the Runtime. Numbers shown in an edit are
 * remembered with their text, so saving untouched text returns the exact value instead of its
 * rounded form. Numeric text that cannot be read ends in fail, which shows a message and throws,
 * leaving the member as it was. DDV_MaxChars uses the control looked up last, so it must follow
 * that control's DDX call.
 */
#include "platform/ddx.h"

#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/runtime.h"

namespace {

const char* const kNotANumber = "请输入一个数字。";
const char* const kNotAnInteger = "请输入一个整数。";

// Does not return: pDX->Fail throws, so code after a failed check runs only with valid values.
void fail(CDataExchange* pDX, const char* message) {
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    pDX->Fail();
}

void setText(HWND c, const CString& text) {
    // Forgets the remembered number even when the text is equal; numeric callers set it again with
    // remember afterwards.
    c->hasShownValue = false;
    if (c->text == text) return;
    c->text = text;
    Runtime::Get().changed(*c, WndChange::Text);
}

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }

// The text without leading and trailing blanks.
std::string_view trimmed(const CString& s) {
    // The view points into s, so s must outlive it.
    const std::string_view t = s.str();
    size_t b = 0, e = t.size();
    while (b < e && isBlank(t[b])) ++b;
    while (e > b && isBlank(t[e - 1])) --e;
    return t.substr(b, e - b);
}

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Whole text is an optionally signed decimal integer; out of [lo, hi] fails.
bool parseInteger(const CString& text, long long lo, long long hi, long long& out) {
    const std::string_view t = trimmed(text);
    size_t i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
    if (i == t.size()) return false;
    unsigned long long v = 0;
    for (; i < t.size(); ++i) {
        if (!isDigit(t[i])) return false;
        v = v * 10 + static_cast<unsigned>(t[i] - '0');
        // Checked after each digit, so v is at most 2^40 before the next multiplication by ten and
        // cannot overflow.
        if (v > (1ULL << 40)) return false;  // far beyond every target type
    }
    long long s = neg ? -static_cast<long long>(v) : static_cast<long long>(v);
    if (s < lo || s > hi) return false;
    out = s;
    return true;
}

// Whole text is a decimal floating-point number (digits, point, exponent), read in the C locale.
bool parseReal(const CString& text, double& out) {
    const std::string_view t = trimmed(text);
    size_t i = 0, n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
    // Digits on both sides of the point count together: "5." and ".5" pass, "." alone fails.
    size_t digits = 0;
    while (i < n && isDigit(t[i])) ++i, ++digits;
    if (i < n && t[i] == '.') {
        ++i;
        while (i < n && isDigit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
        size_t ed = 0;
        while (i < n && isDigit(t[i])) ++i, ++ed;
        if (ed == 0) return false;
    }
    if (i != n) return false;
    static locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    errno = 0;
    char local[64];
    std::string heap;
    const char* z = local;
    // strtod_l needs a terminated string, which the view is not; up to 63 characters are copied to
    // the stack, longer text to the heap.
    if (t.size() < sizeof local) {
        t.copy(local, t.size());
        local[t.size()] = '\0';
    } else {
        heap.assign(t);
        z = heap.c_str();
    }
    double v = strtod_l(z, nullptr, cLocale);
    // Too large an exponent, as in "1e999", gives infinity and is refused.
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

// "%lld" of value.
CString integerText(long long value) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return CString(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

// "%.<precision>g" of value in the C locale (to_chars is printf's conversion without its cost).
CString realText(double value, int precision) {
    if (!std::isfinite(value)) return CString::Formatted("%.*g", precision, value);
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, precision);
    if (r.ec != std::errc()) return CString::Formatted("%.*g", precision, value);
    return CString(std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
}

// "%.6g" of a float. A decimal of six digits or fewer that reads back as the float is its
// rounding to six digits: half a step of a normal float is below a tenth of half a unit in the
// sixth digit.
CString floatText(float value) {
    if (!std::isfinite(value) || (value != 0 && std::fabs(value) < FLT_MIN)) return realText(value, 6);
    // Most values shown are short decimals in printf's fixed range (1e-4 up to 1e6): found by
    // scaling, without the general conversion below.
    static const double kPow10[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    const float a = std::fabs(value);
    if (a >= 1e-4f && a < 1e6f) {
        for (int k = 0; k <= 10; ++k) {
            const double scaled = static_cast<double>(a) * kPow10[k];
            if (scaled >= 1e6) break;  // more than six digits
            const double r = std::nearbyint(scaled);
            // Takes the first k whose rounded decimal reads back as the same float: 0.1f fails at
            // k 0, then k 1 gives r = 1, and 1 / 10 is 0.1f again, printed as "0.1".
            if (static_cast<float>(r / kPow10[k]) != a) continue;
            const auto digits = static_cast<long long>(r);
            if (digits < static_cast<long long>(kPow10[k]) / 10000) break;  // below 1e-4: exponent form
            char out[32];
            char* o = out;
            if (std::signbit(value)) *o++ = '-';
            const auto unit = static_cast<long long>(kPow10[k]);
            o = std::to_chars(o, out + sizeof out, digits / unit).ptr;
            long long frac = digits % unit;
            int places = k;
            while (places > 0 && frac % 10 == 0) frac /= 10, --places;
            if (places > 0) {
                *o++ = '.';
                char* end = o + places;
                // Fills from the right, so zeros after the point are kept: 1.05 has frac 5 and
                // places 2, giving "05".
                for (char* q = end; q > o; frac /= 10) *--q = static_cast<char>('0' + frac % 10);
                o = end;
            }
            return CString(std::string_view(out, static_cast<size_t>(o - out)));
        }
    }
    char sci[32];
    // Without a precision, to_chars writes the fewest digits that read back as this float.
    const auto r = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
    if (r.ec != std::errc()) return realText(value, 6);
    const char* p = sci;
    const bool negative = *p == '-';
    if (negative) ++p;
    char digits[16];
    int n = 0;
    for (; p < r.ptr && *p != 'e'; ++p) {
        if (*p == '.') continue;
        // A seventh digit means real rounding is needed, which realText does.
        if (n == 6) return realText(value, 6);
        digits[n++] = *p;
    }
    int exponent = 0;
    // from_chars does not accept a plus sign, so it is stepped over.
    std::from_chars(p + 1 + (p[1] == '+'), r.ptr, exponent);
    char out[32];
    char* o = out;
    if (negative) *o++ = '-';
    // %g uses exponent form below -4 or from the precision, 6, upward: 1.5e7 has digits 15 and
    // exponent 7 and becomes "1.5e+07".
    if (exponent < -4 || exponent >= 6) {
        *o++ = digits[0];
        if (n > 1) {
            *o++ = '.';
            for (int i = 1; i < n; ++i) *o++ = digits[i];
        }
        *o++ = 'e';
        *o++ = exponent < 0 ? '-' : '+';
        const int e = exponent < 0 ? -exponent : exponent;
        if (e < 10) *o++ = '0';
        o = std::to_chars(o, out + sizeof out, e).ptr;
    } else if (exponent < 0) {
        *o++ = '0';
        *o++ = '.';
        for (int i = -1; i > exponent; --i) *o++ = '0';
        for (int i = 0; i < n; ++i) *o++ = digits[i];
    } else {
        // Pads with zeros up to the units place: digits 12 with exponent 2 become "120".
        for (int i = 0; i <= exponent || i < n; ++i) {
            if (i == exponent + 1) *o++ = '.';
            *o++ = i < n ? digits[i] : '0';
        }
    }
    return CString(std::string_view(out, static_cast<size_t>(o - out)));
}

// The edit shows value as `by` made it, and its text is still that: showing it again changes
// nothing.
const char kIntegerShownTag = 0;
// Marks values shown as integers; real values use the address of their format function, so a
// number shown in one format is not taken for another.
const void* const kIntegerShown = &kIntegerShownTag;

bool alreadyShown(HWND c, double value, const void* by) {
    // Compares bits, not values: 0.0 and -0.0 print differently, and a NaN matches its own bits.
    return c->hasShownValue && c->shownBy == by && std::memcmp(&c->shownValue, &value, sizeof value) == 0 &&
           c->text == c->shownText;
}

// Must run after setText, which clears hasShownValue; shownText is taken from the text the control
// ended up with.
void remember(HWND c, double value, const void* by) {
    c->hasShownValue = true;
    c->shownValue = value;
    c->shownText = c->text;
    c->shownBy = by;
}

template <typename T>
void exchangeInteger(CDataExchange* pDX, int id, T& value, long long lo, long long hi) {
    HWND c = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        long long v = 0;
        if (!parseInteger(c->text, lo, hi, v)) fail(pDX, kNotAnInteger);
        value = static_cast<T>(v);
    } else {
        const double shown = static_cast<double>(value);
        if (alreadyShown(c, shown, kIntegerShown)) return;
        setText(c, integerText(static_cast<long long>(value)));
        remember(c, shown, kIntegerShown);
    }
}

void exchangeReal(CDataExchange* pDX, int id, double& value, CString (*format)(double), double maxMagnitude) {
    HWND c = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        // For example, 0.1234567f is shown as "0.123457", yet saving it unedited does not lose the
        // last digit.
        if (c->hasShownValue && c->text == c->shownText) {
            value = c->shownValue;  // unchanged text gives back the exact value shown
            return;
        }
        double v = 0;
        // maxMagnitude keeps a float member in range: "1e39" is a valid double but exceeds
        // FLT_MAX.
        if (!parseReal(c->text, v) || std::fabs(v) > maxMagnitude) fail(pDX, kNotANumber);
        value = v;
    } else {
        if (alreadyShown(c, value, reinterpret_cast<const void*>(format))) return;
        setText(c, format(value));
        remember(c, value, reinterpret_cast<const void*>(format));
    }
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    HWND c = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate)
        value = c->text;
    else if (c->kind == WndKind::ComboList)
        CWnd::FromHandle(c)->SetWindowText(value);
    else
        setText(c, value);
}

void DDX_Text(CDataExchange* pDX, int id, int& value) { exchangeInteger(pDX, id, value, INT_MIN, INT_MAX); }

void DDX_Text(CDataExchange* pDX, int id, UINT& value) { exchangeInteger(pDX, id, value, 0, UINT_MAX); }

// Limited to 32 bits even where long has 64, so the accepted range does not depend on the
// platform.
void DDX_Text(CDataExchange* pDX, int id, long& value) {
    exchangeInteger(pDX, id, value, static_cast<long long>(INT32_MIN), static_cast<long long>(INT32_MAX));
}

void DDX_Text(CDataExchange* pDX, int id, float& value) {
    double d = value;
    exchangeReal(pDX, id, d, [](double v) { return floatText(static_cast<float>(v)); }, FLT_MAX);
    // d is a copy, so the result must be carried back; a remembered float survives widening and
    // narrowing unchanged.
    if (pDX->m_bSaveAndValidate) value = static_cast<float>(d);
}

void DDX_Text(CDataExchange* pDX, int id, double& value) { exchangeReal(pDX, id, value, [](double v) { return realText(v, 15); }, DBL_MAX); }

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
    HWND c = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        index = c->curSel;
    } else {
        // An index outside the entries clears the selection without changing the member; a combo
        // other than ComboList then keeps its text.
        bool valid = index >= 0 && index < static_cast<int>(c->items.size());
        c->curSel = valid ? index : -1;
        c->picked = false;
        if (valid)
            c->text = c->items[static_cast<size_t>(index)];
        else if (c->kind == WndKind::ComboList)
            c->text.Empty();
        Runtime::Get().changed(*c, WndChange::Selection);
    }
}

bool DDX_CBPicked(CDataExchange* pDX, int id) { return pDX->PrepareCtrl(id)->picked; }

void DDX_CBString(CDataExchange* pDX, int id, CString& value) {
    HWND c = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        if (c->kind == WndKind::ComboList)
            value = c->curSel >= 0 ? c->items[static_cast<size_t>(c->curSel)] : CString();
        else
            value = c->text;
        return;
    }
    // Matches byte for byte and takes the first of equal entries. Without a match, a ComboEdit
    // shows the value with no selection, while a ComboList stays as it was.
    auto it = std::find(c->items.begin(), c->items.end(), value);
    if (it != c->items.end()) {
        c->curSel = static_cast<int>(it - c->items.begin());
        c->text = value;
        Runtime::Get().changed(*c, WndChange::Selection);
    } else if (c->kind == WndKind::ComboEdit) {
        c->curSel = -1;
        c->text = value;
        Runtime::Get().changed(*c, WndChange::Selection);
        Runtime::Get().changed(*c, WndChange::Text);
    }
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& ctrl) {
    HWND c = pDX->PrepareCtrl(id);
    // A later run finds the same handle and stops here; a wrapper bound to another control lets go
    // of it before attaching.
    if (ctrl.m_hWnd == c) return;
    if (ctrl.m_hWnd) ctrl.Detach();
    ctrl.Attach(c);
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    HWND c = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        value = c->check;
    } else if (c->check != value) {
        c->check = value;
        Runtime::Get().changed(*c, WndChange::Check);
    }
}

// The member is 0 for checked and -1 otherwise; an indeterminate button also saves as -1.
void DDX_Radio(CDataExchange* pDX, int id, int& value) {
    HWND c = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        value = c->check == BST_CHECKED ? 0 : -1;
    } else {
        int want = value == 0 ? BST_CHECKED : BST_UNCHECKED;
        if (c->check != want) {
            c->check = want;
            Runtime::Get().changed(*c, WndChange::Check);
        }
    }
}

void DDX_IPAddress(CDataExchange* pDX, int id, DWORD& value) {
    HWND c = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        value = c->addressBlank ? 0 : c->address;
    } else {
        c->address = value;
        // A loaded 0 counts as an entered address, not as a blank field, though both save as 0.
        c->addressBlank = false;
        Runtime::Get().changed(*c, WndChange::Address);
    }
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars) {
    HWND c = pDX->m_hWndLastControl;
    if (pDX->m_bSaveAndValidate) {
        // Length is in bytes: a limit of 10 admits five double-byte characters. After a DDX_Text
        // the member already holds the text when this fails.
        if (value.GetLength() > maxChars) {
            CString msg;
            msg.Format("请输入不超过%d个字符。", maxChars);
            fail(pDX, msg);
        }
    } else if (c) {
        c->limit = maxChars > 0 ? static_cast<UINT>(maxChars) : 0;
    }
}
