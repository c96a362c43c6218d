/*
 * Formats, searches and edits GBK byte strings. Character searches and case changes run through
 * forEachChar, which steps by whole characters and hands each offset and length to a callback;
 * testing for length 1 keeps ASCII matches off double-byte characters. Formatting goes through
 * vformat under a temporary C locale. Positions are byte offsets, and Left, Right, Mid and Insert
 * clamp them instead of failing.
 */
#include "platform/cstring.h"

#include <locale.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/textcodec.h"

namespace {

// Formatting runs in the C locale whatever the user's locale is.
class CLocaleScope {
public:
    // uselocale changes the locale of the calling thread only and returns the previous one, which
    // the destructor puts back.
    CLocaleScope() : m_old(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(m_old); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    static locale_t cLocale() {
        static locale_t loc = newlocale(LC_ALL_MASK, "C", nullptr);
        return loc;
    }
    locale_t m_old;
};

std::string vformat(const char* fmt, va_list args) {
    CLocaleScope scope;
    char small[256];
    va_list copy;
    // The first vsnprintf consumes its argument list, so it works on a copy and args stays fresh
    // for the second pass.
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (n < 0) return std::string();
    // A result of 255 bytes still fits with its terminator; 256 needs the heap buffer.
    if (static_cast<size_t>(n) < sizeof small) return std::string(small, static_cast<size_t>(n));
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), fmt, args);
    return std::string(big.data(), static_cast<size_t>(n));
}

// Byte offsets at which characters start (a GBK lead byte takes its trail byte along).
template <typename F>
void forEachChar(const std::string& s, size_t start, F&& f) {
    // Walks from byte 0 even for a later start, since only that way can a trail byte be told from
    // a lead byte. A start inside a double-byte character skips to the next one; f returns false
    // to stop.
    size_t i = 0;
    while (i < s.size()) {
        size_t len = platform::GbkCharLength(s, i);
        if (i >= start && !f(i, len)) return;
        i += len;
    }
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

// Out of line: inlined, GCC 12 reports a false overlap for one-byte literals.
CString& CString::operator=(const char* s) {
    m_s.assign(s ? s : "");
    return *this;
}

// Stops at the first NUL in either text, while operator== counts every byte this string holds.
int CString::Compare(const char* s) const { return std::strcmp(m_s.c_str(), s ? s : ""); }

// Folds ASCII letters only; double-byte characters must match byte for byte.
int CString::CompareNoCase(const char* s) const {
    CString a(*this), b(s);
    a.MakeLower();
    b.MakeLower();
    return a.Compare(b);
}

void CString::Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    m_s = vformat(fmt, args);
    va_end(args);
}

void CString::AppendFormat(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    // vformat builds a separate string first, so an argument may point into this string's own
    // text.
    m_s += vformat(fmt, args);
    va_end(args);
}

void CString::FormatV(const char* fmt, va_list args) { m_s = vformat(fmt, args); }

CString CString::Formatted(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    CString r(vformat(fmt, args));
    va_end(args);
    return r;
}

CString CString::Left(int n) const {
    n = std::clamp(n, 0, GetLength());
    return CString(m_s.substr(0, static_cast<size_t>(n)));
}

CString CString::Right(int n) const {
    n = std::clamp(n, 0, GetLength());
    return CString(m_s.substr(m_s.size() - static_cast<size_t>(n)));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int n) const {
    first = std::clamp(first, 0, GetLength());
    // first is clamped before n because it sets how much is left: Mid(2, 10) of "abcde" gives
    // "cde".
    n = std::clamp(n, 0, GetLength() - first);
    return CString(m_s.substr(static_cast<size_t>(first), static_cast<size_t>(n)));
}

int CString::Find(char ch, int start) const {
    int found = -1;
    forEachChar(m_s, static_cast<size_t>(std::max(start, 0)), [&](size_t i, size_t len) {
        if (len == 1 && m_s[i] == ch) { found = static_cast<int>(i); return false; }
        return true;
    });
    return found;
}

int CString::Find(const char* sub, int start) const {
    if (!sub) return -1;
    size_t sl = std::strlen(sub);
    int found = -1;
    forEachChar(m_s, static_cast<size_t>(std::max(start, 0)), [&](size_t i, size_t) {
        if (m_s.compare(i, sl, sub) == 0 && i + sl <= m_s.size()) { found = static_cast<int>(i); return false; }
        return true;
    });
    // An empty sub is found at start itself, even at the end of the text, where the walk visits
    // nothing.
    if (sl == 0 && start >= 0 && start <= GetLength()) return start;
    return found;
}

int CString::ReverseFind(char ch) const {
    int found = -1;
    forEachChar(m_s, 0, [&](size_t i, size_t len) {
        if (len == 1 && m_s[i] == ch) found = static_cast<int>(i);
        return true;
    });
    return found;
}

int CString::FindOneOf(const char* set) const {
    int found = -1;
    forEachChar(m_s, 0, [&](size_t i, size_t len) {
        // strchr also finds the terminator, so a NUL byte in the text is excluded first. set must
        // not be null.
        if (len == 1 && m_s[i] != '\0' && std::strchr(set, m_s[i])) { found = static_cast<int>(i); return false; }
        return true;
    });
    return found;
}

CString CString::SpanIncluding(const char* set) const {
    size_t end = 0;
    forEachChar(m_s, 0, [&](size_t i, size_t len) {
        // The first double-byte character ends the span, even if set contains it.
        if (len != 1 || m_s[i] == '\0' || !std::strchr(set, m_s[i])) return false;
        end = i + 1;
        return true;
    });
    return CString(m_s.substr(0, end));
}

CString CString::SpanExcluding(const char* set) const {
    size_t end = m_s.size();
    forEachChar(m_s, 0, [&](size_t i, size_t len) {
        if (len == 1 && m_s[i] != '\0' && std::strchr(set, m_s[i])) { end = i; return false; }
        return true;
    });
    return CString(m_s.substr(0, end));
}

int CString::Replace(char from, char to) {
    int count = 0;
    forEachChar(m_s, 0, [&](size_t i, size_t len) {
        if (len == 1 && m_s[i] == from) { m_s[i] = to; ++count; }
        return true;
    });
    return count;
}

// Looks for matches at character starts and does not rescan inserted text: replacing "aa" by "a"
// in "aaa" gives "aa" and returns 1.
int CString::Replace(const char* from, const char* to) {
    if (!from || !*from) return 0;
    std::string repl = to ? to : "";
    size_t fl = std::strlen(from);
    std::string out;
    int count = 0;
    size_t i = 0;
    while (i < m_s.size()) {
        if (m_s.compare(i, fl, from) == 0) {
            out += repl;
            i += fl;
            ++count;
            continue;
        }
        size_t len = platform::GbkCharLength(m_s, i);
        out.append(m_s, i, len);
        i += len;
    }
    m_s = std::move(out);
    return count;
}

int CString::Remove(char ch) {
    std::string out;
    int count = 0;
    forEachChar(m_s, 0, [&](size_t i, size_t len) {
        if (len == 1 && m_s[i] == ch) ++count;
        else out.append(m_s, i, len);
        return true;
    });
    m_s = std::move(out);
    return count;
}

int CString::Insert(int index, char ch) {
    index = std::clamp(index, 0, GetLength());
    m_s.insert(m_s.begin() + index, ch);
    return GetLength();
}

int CString::Insert(int index, const char* s) {
    index = std::clamp(index, 0, GetLength());
    m_s.insert(static_cast<size_t>(index), s ? s : "");
    return GetLength();
}

int CString::Delete(int index, int count) {
    // erase cuts an overlong count at the end of the text; an index outside it changes nothing.
    if (index >= 0 && index < GetLength() && count > 0)
        m_s.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

CString& CString::TrimLeft() {
    size_t i = 0;
    while (i < m_s.size() && isSpace(m_s[i])) ++i;
    m_s.erase(0, i);
    return *this;
}

// Testing single bytes from the end works because GBK trail bytes start at 0x40, above every
// character isSpace accepts.
CString& CString::TrimRight() {
    while (!m_s.empty() && isSpace(m_s.back())) m_s.pop_back();
    return *this;
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }

CString& CString::TrimLeft(char ch) {
    size_t i = 0;
    while (i < m_s.size() && m_s[i] == ch) ++i;
    m_s.erase(0, i);
    return *this;
}

CString& CString::TrimRight(char ch) {
    while (!m_s.empty() && m_s.back() == ch) m_s.pop_back();
    return *this;
}

CString& CString::MakeUpper() {
    // The length test matters because a trail byte can have the value of an ASCII letter.
    forEachChar(m_s, 0, [&](size_t i, size_t len) {
        if (len == 1 && m_s[i] >= 'a' && m_s[i] <= 'z') m_s[i] = static_cast<char>(m_s[i] - 'a' + 'A');
        return true;
    });
    return *this;
}

CString& CString::MakeLower() {
    forEachChar(m_s, 0, [&](size_t i, size_t len) {
        if (len == 1 && m_s[i] >= 'A' && m_s[i] <= 'Z') m_s[i] = static_cast<char>(m_s[i] - 'A' + 'a');
        return true;
    });
    return *this;
}

char* CString::GetBuffer(int minLength) {
    // Growing fills with NUL bytes, which lets ReleaseBuffer(-1) find the end of what the caller
    // wrote. Until then GetLength reports the padded size.
    if (minLength > GetLength()) m_s.resize(static_cast<size_t>(minLength), '\0');
    return m_s.data();
}

// A given length can shorten the text but not grow it.
void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0) m_s.resize(std::strlen(m_s.c_str()));
    else m_s.resize(static_cast<size_t>(std::min(newLength, GetLength())));
}
