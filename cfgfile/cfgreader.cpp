/*
 * Parses a configuration file held in memory and collects the resulting changes without applying
 * them. The constructor normalises line ends once, and the reading methods then advance one shared
 * position through that copy. Values reach their members through the Stage methods, which queue
 * closures that Commit runs in order. Integers are also recorded by address, so that StagedInt can
 * answer for a value before it is applied.
 */
#include "cfgfile/cfgreader.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

#include <algorithm>

#include "pages/common/regpage.h"

namespace {

// Written out by hand because the C library's isspace is undefined for negative char values, which
// bytes from 0x80 up can be.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

CCfgReader::CCfgReader(std::string_view bytes) {
    m_bytes.reserve(bytes.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Only a carriage return directly before a line feed is dropped; a lone one stays. Every
        // position and length below counts the bytes that remain.
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        m_bytes.push_back(bytes[i]);
    }
}

bool CCfgReader::HeaderLine(std::string_view text) {
    // A line of at most 99 bytes, its line feed included.
    size_t end = m_bytes.find('\n', m_pos);
    if (AtEnd() || end == std::string::npos) return false;
    size_t len = end - m_pos + 1;
    // len counts the line feed, so the text itself may have 98 bytes at most. "Version=1.0" gives
    // len 12, and the 11 bytes before the line feed are compared.
    if (len > 99 || std::string_view(m_bytes).substr(m_pos, len - 1) != text) return false;
    m_pos = end + 1;
    return true;
}

bool CCfgReader::SkipSpace() {
    while (m_pos < m_bytes.size() && isSpace(m_bytes[m_pos])) ++m_pos;
    return !AtEnd();
}

// On a mismatch the position stays where matching stopped, with the matched part already consumed.
bool CCfgReader::Literal(std::string_view pattern) {
    for (char c : pattern) {
        if (isSpace(c)) {
            SkipSpace();
        } else {
            if (AtEnd() || m_bytes[m_pos] != c) return false;
            ++m_pos;
        }
    }
    return true;
}

bool CCfgReader::ReadInt(int& value) { return ReadInt(value, 0); }

bool CCfgReader::ReadInt(int& value, int maxChars) {
    SkipSpace();
    size_t p = m_pos;
    // The limit starts after the white space and includes the sign: with maxChars 2, "-12" yields
    // -1 and leaves "2" unread.
    size_t end = maxChars > 0 ? std::min(m_bytes.size(), m_pos + static_cast<size_t>(maxChars)) : m_bytes.size();
    bool neg = false;
    if (p < end && (m_bytes[p] == '+' || m_bytes[p] == '-')) neg = m_bytes[p++] == '-';
    if (p >= end || !isDigit(m_bytes[p])) return false;
    long long v = 0;
    while (p < end && isDigit(m_bytes[p])) {
        v = v * 10 + (m_bytes[p++] - '0');
        // Stopping here keeps v from overflowing on long digit runs. The extra 1 lets 2147483648
        // through for a minus sign; without one, the range test below rejects it.
        if (v > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (neg) v = -v;
    if (v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    m_pos = p;
    return true;
}

bool CCfgReader::ReadFloat(float& value) {
    SkipSpace();
    size_t p = m_pos;
    std::string text;
    if (p < m_bytes.size() && (m_bytes[p] == '+' || m_bytes[p] == '-')) text.push_back(m_bytes[p++]);
    int digits = 0;
    while (p < m_bytes.size() && isDigit(m_bytes[p])) text.push_back(m_bytes[p++]), ++digits;
    if (p < m_bytes.size() && m_bytes[p] == '.') {
        text.push_back(m_bytes[p++]);
        while (p < m_bytes.size() && isDigit(m_bytes[p])) text.push_back(m_bytes[p++]), ++digits;
    }
    // One digit on either side of the point is enough, so "5." and ".5" are read but "." is not.
    if (digits == 0) return false;
    if (p < m_bytes.size() && (m_bytes[p] == 'e' || m_bytes[p] == 'E')) {
        // The exponent is scanned ahead with q and taken only if it has a digit: "1.5e+x" yields
        // 1.5 and leaves the position at the "e".
        size_t q = p + 1;
        std::string exp = "e";
        if (q < m_bytes.size() && (m_bytes[q] == '+' || m_bytes[q] == '-')) exp.push_back(m_bytes[q++]);
        if (q < m_bytes.size() && isDigit(m_bytes[q])) {
            while (q < m_bytes.size() && isDigit(m_bytes[q])) exp.push_back(m_bytes[q++]);
            text += exp;
            p = q;
        }
    }
    // The text holds only ASCII digits, sign, point and exponent: strtod reads it the same
    // in any locale whose decimal point is '.', and the program runs in the C locale.
    errno = 0;
    double d = std::strtod(text.c_str(), nullptr);
    // Tested before the cast, since converting a double outside float's range is undefined. 1e39
    // is refused here, as is 1e400, which strtod turns into infinity.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return false;
    value = static_cast<float>(d);
    m_pos = p;
    return true;
}

// Leading blanks are kept, and at the end of the file the result is an empty text and true. A text
// that is too long leaves the position unmoved.
bool CCfgReader::ReadText(std::string& text, int maxBytes) {
    size_t end = m_bytes.find('\n', m_pos);
    size_t stop = end == std::string::npos ? m_bytes.size() : end;
    if (maxBytes >= 0 && stop - m_pos > static_cast<size_t>(maxBytes)) return false;
    text.assign(m_bytes, m_pos, stop - m_pos);
    m_pos = end == std::string::npos ? stop : end + 1;
    return true;
}

bool CCfgReader::ReadBytes(std::string& bytes, size_t n) {
    // Subtracting cannot wrap, as m_pos never passes the size, whereas m_pos + n could for a huge
    // n.
    if (m_bytes.size() - m_pos < n) return false;
    bytes.assign(m_bytes, m_pos, n);
    m_pos += n;
    return true;
}

// An empty line returns true with an empty string, so only the end of the file ends a loop over
// lines.
bool CCfgReader::ReadTabLine(std::string& line) {
    if (AtEnd()) return false;
    size_t end = m_bytes.find('\n', m_pos);
    size_t stop = end == std::string::npos ? m_bytes.size() : end;
    line.clear();
    for (size_t i = m_pos; i < stop; ++i)
        if (m_bytes[i] != '\r') line.push_back(m_bytes[i]);
    m_pos = end == std::string::npos ? stop : end + 1;
    return true;
}

// The member must outlive the reader's Commit, because the closure keeps its address. LoadedInto
// runs after the assignment so that it sees the new value.
void CCfgReader::StageInt(int* member, int v, CRegPage* owner) {
    m_stagedInts.emplace_back(member, v);
    Stage([member, v, owner] {
        *member = v;
        CRegPage::LoadedInto(owner, *member);
    });
}

void CCfgReader::StageInts(std::vector<int*> members, std::vector<int> values, CRegPage* owner) {
    // Must come before the vectors are moved into the closure below. Surplus entries of the longer
    // vector are ignored, and the whole group counts as one staged change.
    for (size_t k = 0; k < members.size() && k < values.size(); ++k) m_stagedInts.emplace_back(members[k], values[k]);
    Stage([members = std::move(members), values = std::move(values), owner] {
        for (size_t k = 0; k < members.size() && k < values.size(); ++k) {
            *members[k] = values[k];
            CRegPage::LoadedInto(owner, *members[k]);
        }
    });
}

void CCfgReader::StageFloat(float* member, float v, CRegPage* owner) {
    Stage([member, v, owner] {
        *member = v;
        CRegPage::LoadedInto(owner, *member);
    });
}

void CCfgReader::StageText(CString* member, const CString& v, CRegPage* owner) {
    Stage([member, v, owner] {
        *member = v;
        CRegPage::LoadedInto(owner, *member);
    });
}

void CCfgReader::Stage(std::function<void()> change) { m_staged.push_back(std::move(change)); }

int CCfgReader::StagedInt(const int& member) const {
    // Searched from the back so that the latest value wins: after staging 3 and then 5 for one
    // member, the answer is 5.
    for (auto i = m_stagedInts.rbegin(); i != m_stagedInts.rend(); ++i)
        if (i->first == &member) return i->second;
    return member;
}

void CCfgReader::Commit() {
    std::vector<std::function<void()>> changes;
    // The queue is emptied before anything runs, so a second Commit repeats nothing, and a change
    // that stages another cannot disturb the loop.
    changes.swap(m_staged);
    for (auto& c : changes) c();
}
