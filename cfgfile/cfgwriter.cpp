/*
 * Builds the text of a configuration file in memory and records whether any part of it had to be
 * refused. Line, Append and Printf add to one buffer, while the Fail methods word a message and
 * pass it to Refuse, which keeps only the first.
 */
#include "cfgfile/cfgwriter.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "core/numcodec.h"

void CCfgWriter::Line(std::string_view text) {
    m_bytes.append(text);
    m_bytes.push_back('\n');
}

void CCfgWriter::Append(std::string_view bytes) { m_bytes.append(bytes); }

void CCfgWriter::Printf(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    // The measuring pass uses up its argument list, so the writing pass needs the original
    // untouched.
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n > 0) {
        size_t old = m_bytes.size();
        // The extra byte is room for vsnprintf's terminator and is cut off again afterwards: "42"
        // grows the buffer by 3, then leaves 2.
        m_bytes.resize(old + static_cast<size_t>(n) + 1);
        std::vsnprintf(&m_bytes[old], static_cast<size_t>(n) + 1, fmt, args);
        m_bytes.resize(old + static_cast<size_t>(n));
    } else if (n < 0) {
        m_failed = true;
    }
    va_end(args);
}

void CCfgWriter::FailRange(std::string_view key, long long value, long long lo, long long hi, std::string_view label,
                           bool edit) {
    // -1 where the range starts at 0 or above is treated as a choice not made, unless the field is
    // an edit box.
    if (value == -1 && lo >= 0 && !edit) {
        Refuse(key, label, [](const std::string& field) { return "请选择" + field; });
        return;
    }
    FailRange(key, std::to_string(lo).c_str(), std::to_string(hi).c_str(), label);
}

void CCfgWriter::FailRange(std::string_view key, const char* lo, const char* hi, std::string_view label) {
    // The lambda holds bare pointers, which is enough because Refuse calls it before returning.
    Refuse(key, label, [lo, hi](const std::string& field) { return field + "超出范围(" + lo + "～" + hi + ")"; });
}

void CCfgWriter::FailScaledRange(std::string_view key, long long from, long long to, int decimals,
                                 std::string_view label) {
    // Other counts fall back to 0, which keeps the table index in range. With 2 decimals, -2000 to
    // 8500 is worded as -20.00 to 85.00.
    const int shown = decimals >= 0 && decimals <= 6 ? decimals : 0;
    const double scale = static_cast<double>(numcodec::kPow10[shown]);
    char lo[64], hi[64];
    std::snprintf(lo, sizeof lo, "%.*f", shown, static_cast<double>(from) / scale);
    std::snprintf(hi, sizeof hi, "%.*f", shown, static_cast<double>(to) / scale);
    FailRange(key, lo, hi, label);
}

void CCfgWriter::FailFloatRange(std::string_view key, std::string_view label) {
    FailRange(key, "-3.40282e+38", "3.40282e+38", label);
}

// CCfgReader::ReadText stops at a line feed, so such a value would come back cut short.
void CCfgWriter::FailLineEnd(std::string_view key, std::string_view label) {
    Refuse(key, label, [](const std::string& field) { return field + "不能含有换行符"; });
}

void CCfgWriter::Refuse(std::string_view key, std::string_view label,
                        const std::function<std::string(const std::string& field)>& text) {
    // Once m_failed is set, later refusals leave m_error as it is.
    if (!m_failed) {
        const std::string page = m_pageNames && m_sectionPage ? m_pageNames(m_sectionPage) : std::string();
        const std::string field(label.empty() ? key : label);
        m_error = (page.empty() ? std::string() : page + "：") + text(field);
    }
    m_failed = true;
}
