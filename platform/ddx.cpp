#include "platform/ddx.h"

#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/runtime.h"

namespace {

const char* const kNotANumber = "请输入一个数字。";
const char* const kNotAnInteger = "请输入一个整数。";

void fail(CDataExchange* pDX, const char* message) {
    AfxMessageBox(message, MB_ICONEXCLAMATION);
    pDX->Fail();
}

void setText(HWND c, const CString& text) {
    c->hasShownValue = false;
    if (c->text == text) return;
    c->text = text;
    Runtime::Get().changed(*c, WndChange::Text);
}

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }

// The text without leading and trailing blanks.
std::string trimmed(const CString& s) {
    const std::string& t = s.str();
    size_t b = 0, e = t.size();
    while (b < e && isBlank(t[b])) ++b;
    while (e > b && isBlank(t[e - 1])) --e;
    return t.substr(b, e - b);
}

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Whole text is an optionally signed decimal integer; out of [lo, hi] fails.
bool parseInteger(const CString& text, long long lo, long long hi, long long& out) {
    std::string t = trimmed(text);
    size_t i = 0;
    bool neg = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) neg = t[i++] == '-';
    if (i == t.size()) return false;
    unsigned long long v = 0;
    for (; i < t.size(); ++i) {
        if (!isDigit(t[i])) return false;
        v = v * 10 + static_cast<unsigned>(t[i] - '0');
        if (v > (1ULL << 40)) return false;  // far beyond every target type
    }
    long long s = neg ? -static_cast<long long>(v) : static_cast<long long>(v);
    if (s < lo || s > hi) return false;
    out = s;
    return true;
}

// Whole text is a decimal floating-point number (digits, point, exponent), read in the C locale.
bool parseReal(const CString& text, double& out) {
    std::string t = trimmed(text);
    size_t i = 0, n = t.size();
    if (i < n && (t[i] == '+' || t[i] == '-')) ++i;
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
    double v = strtod_l(t.c_str(), nullptr, cLocale);
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

template <typename T>
void exchangeInteger(CDataExchange* pDX, int id, T& value, long long lo, long long hi, const char* fmt) {
    HWND c = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        long long v = 0;
        if (!parseInteger(c->text, lo, hi, v)) fail(pDX, kNotAnInteger);
        value = static_cast<T>(v);
    } else {
        setText(c, CString::Formatted(fmt, static_cast<long long>(value)));
    }
}

void exchangeReal(CDataExchange* pDX, int id, double& value, const char* fmt, double maxMagnitude) {
    HWND c = pDX->PrepareEditCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        if (c->hasShownValue && c->text == c->shownText) {
            value = c->shownValue;  // unchanged text gives back the exact value shown
            return;
        }
        double v = 0;
        if (!parseReal(c->text, v) || std::fabs(v) > maxMagnitude) fail(pDX, kNotANumber);
        value = v;
    } else {
        CString text = CString::Formatted(fmt, value);
        setText(c, text);
        c->hasShownValue = true;
        c->shownValue = value;
        c->shownText = text;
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

void DDX_Text(CDataExchange* pDX, int id, int& value) { exchangeInteger(pDX, id, value, INT_MIN, INT_MAX, "%lld"); }

void DDX_Text(CDataExchange* pDX, int id, UINT& value) { exchangeInteger(pDX, id, value, 0, UINT_MAX, "%lld"); }

void DDX_Text(CDataExchange* pDX, int id, long& value) {
    exchangeInteger(pDX, id, value, static_cast<long long>(INT32_MIN), static_cast<long long>(INT32_MAX), "%lld");
}

void DDX_Text(CDataExchange* pDX, int id, float& value) {
    double d = value;
    exchangeReal(pDX, id, d, "%.6g", FLT_MAX);
    if (pDX->m_bSaveAndValidate) value = static_cast<float>(d);
}

void DDX_Text(CDataExchange* pDX, int id, double& value) { exchangeReal(pDX, id, value, "%.15g", DBL_MAX); }

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
    HWND c = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        index = c->curSel;
    } else {
        bool valid = index >= 0 && index < static_cast<int>(c->items.size());
        c->curSel = valid ? index : -1;
        if (valid)
            c->text = c->items[static_cast<size_t>(index)];
        else if (c->kind == WndKind::ComboList)
            c->text.Empty();
        Runtime::Get().changed(*c, WndChange::Selection);
    }
}

void DDX_CBString(CDataExchange* pDX, int id, CString& value) {
    HWND c = pDX->PrepareCtrl(id);
    if (pDX->m_bSaveAndValidate) {
        if (c->kind == WndKind::ComboList)
            value = c->curSel >= 0 ? c->items[static_cast<size_t>(c->curSel)] : CString();
        else
            value = c->text;
        return;
    }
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
        c->addressBlank = false;
        Runtime::Get().changed(*c, WndChange::Address);
    }
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars) {
    HWND c = pDX->m_hWndLastControl;
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() > maxChars) {
            CString msg;
            msg.Format("请输入不超过%d个字符。", maxChars);
            fail(pDX, msg);
        }
    } else if (c) {
        c->limit = maxChars > 0 ? static_cast<UINT>(maxChars) : 0;
    }
}
