#include "cfgfile/cfgwriter.h"

#include <cstdarg>
#include <cstdio>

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
