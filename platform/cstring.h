// CString: a byte string holding GBK text, as the instruments and stored
// files carry it. Lengths and positions count bytes; searches step over
// double-byte characters so that a trail byte never matches an ASCII
// character.
#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

#include "platform/types.h"

// Wraps one std::string and can be passed where a const char* is wanted. Null pointers given to
// its constructors and operators count as empty text. The bytes may include NULs, which readers of
// the plain pointer take for the end.
class CString {
public:
    CString() = default;
    CString(const char* s) : m_s(s ? s : "") {}
    // Copies exactly n bytes, NULs included, so s must be that long; a negative n gives an empty
    // string.
    CString(const char* s, int n) : m_s(s ? std::string(s, static_cast<size_t>(n < 0 ? 0 : n)) : std::string()) {}
    CString(char ch, int repeat = 1) : m_s(static_cast<size_t>(repeat < 0 ? 0 : repeat), ch) {}
    CString(std::string s) : m_s(std::move(s)) {}
    CString(std::string_view s) : m_s(s) {}

    int GetLength() const { return static_cast<int>(m_s.size()); }
    bool IsEmpty() const { return m_s.empty(); }
    void Empty() { m_s.clear(); }
    // at throws std::out_of_range for a bad index, including GetLength() itself; a negative one
    // becomes a huge size_t and throws too.
    char GetAt(int i) const { return m_s.at(static_cast<size_t>(i)); }
    void SetAt(int i, char ch) { m_s.at(static_cast<size_t>(i)) = ch; }
    char operator[](int i) const { return GetAt(i); }

    // The pointer lasts until the string is next changed or destroyed.
    operator const char*() const { return m_s.c_str(); }
    const char* GetString() const { return m_s.c_str(); }
    const std::string& str() const { return m_s; }
    // Hands out the bytes for direct editing; changes through it show at once in this CString.
    std::string& str() { return m_s; }

    CString& operator=(const char* s);
    CString& operator=(char ch) { m_s.assign(1, ch); return *this; }
    CString& operator+=(const CString& s) { m_s += s.m_s; return *this; }
    CString& operator+=(const char* s) { if (s) m_s += s; return *this; }
    CString& operator+=(char ch) { m_s += ch; return *this; }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
    // A null operand joins as empty text.
    friend CString operator+(const CString& a, const char* b) { return CString(a.m_s + (b ? b : "")); }
    friend CString operator+(const char* a, const CString& b) { return CString((a ? a : "") + b.m_s); }
    friend CString operator+(const CString& a, char b) { return CString(a.m_s + b); }
    friend CString operator+(char a, const CString& b) { return CString(std::string(1, a) + b.m_s); }

    friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
    friend bool operator==(const CString& a, const char* b) { return a.m_s == (b ? b : ""); }
    // Swaps the operands so that the null check is made in one place.
    friend bool operator==(const char* a, const CString& b) { return b == a; }
    friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
    friend bool operator!=(const CString& a, const char* b) { return !(a == b); }
    friend bool operator!=(const char* a, const CString& b) { return !(b == a); }
    // Orders by unsigned byte value, so GBK lead bytes sort after ASCII.
    friend bool operator<(const CString& a, const CString& b) { return a.m_s < b.m_s; }

    int Compare(const char* s) const;
    int CompareNoCase(const char* s) const;

    // printf-style formatting; numbers always in the C locale.
    void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // The attribute counts the hidden this pointer as argument 1, so fmt is 2; in the static
    // Formatted fmt is 1.
    void AppendFormat(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* fmt, va_list args);
    static CString Formatted(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

    CString Left(int n) const;
    CString Right(int n) const;
    CString Mid(int first) const;
    CString Mid(int first, int n) const;

    // Searches from byte start on and returns a byte offset, or -1 if there is no match.
    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* set) const;
    CString SpanIncluding(const char* set) const;
    CString SpanExcluding(const char* set) const;

    int Replace(char from, char to);
    int Replace(const char* from, const char* to);
    int Remove(char ch);
    // Insert and Delete return the new length in bytes.
    int Insert(int index, char ch);
    int Insert(int index, const char* s);
    int Delete(int index, int count = 1);

    CString& TrimLeft();
    CString& TrimRight();
    CString& Trim();
    CString& TrimLeft(char ch);
    CString& TrimRight(char ch);
    CString& MakeUpper();
    CString& MakeLower();

    // Writable buffer of at least minLength bytes; ReleaseBuffer(-1) cuts at the first NUL.
    char* GetBuffer(int minLength = 0);
    // Call it after writing through GetBuffer and before other use, or the length still includes
    // the padding.
    void ReleaseBuffer(int newLength = -1);

    // True when byte i begins a GBK double-byte character.
    static bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

private:
    std::string m_s;
};

using CStringA = CString;
