#include "cfgfile/cfgwriter.h"

#include <cstdarg>
#include <cstdio>
#include <string>

void CCfgWriter::Line(std::string_view text) {
    m_bytes.append(text);
    m_bytes.push_back('\n');
}

void CCfgWriter::Append(std::string_view bytes) { m_bytes.append(bytes); }

void CCfgWriter::Printf(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (n > 0) {
        size_t old = m_bytes.size();
        m_bytes.resize(old + static_cast<size_t>(n) + 1);
        std::vsnprintf(&m_bytes[old], static_cast<size_t>(n) + 1, fmt, args);
        m_bytes.resize(old + static_cast<size_t>(n));
    } else if (n < 0) {
        m_failed = true;
    }
    va_end(args);
}

void CCfgWriter::FailRange(std::string_view key, const void* member, long long value, long long lo, long long hi) {
    if (value == -1 && lo >= 0) {
        if (!m_failed) m_error = "请选择" + FieldName(key, member);
        m_failed = true;
        return;
    }
    FailRange(key, member, std::to_string(lo).c_str(), std::to_string(hi).c_str());
}

void CCfgWriter::FailRange(std::string_view key, const void* member, const char* lo, const char* hi) {
    if (!m_failed) m_error = FieldName(key, member) + "超出范围(" + lo + "～" + hi + ")";
    m_failed = true;
}

std::string CCfgWriter::FieldName(std::string_view key, const void* member) const {
    std::string name = m_fieldNames ? m_fieldNames(key, member) : std::string();
    return name.empty() ? std::string(key) : name;
}
