/*
 * Measures, cuts and converts GBK text. The conversions share Converter::Run and differ in what a
 * bad sequence does: GbkToUtf8 marks it and goes on, Utf8ToGbk gives up the whole text.
 */
#include "platform/textcodec.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// One conversion descriptor per direction, opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter() { if (Ok()) iconv_close(m_cd); }
    // A copy would close the same descriptor twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool Ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts the whole input; on a sequence that cannot be converted,
    // either writes `replacement` and skips one byte, or fails.
    std::optional<std::string> Run(std::string_view in, const char* replacement) {
        if (!Ok()) return std::nullopt;
        // Back to the initial state, since the descriptor is reused and an earlier run may have
        // stopped midway.
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        std::string out;
        char buf[256];
        char* src = const_cast<char*>(in.data());
        size_t left = in.size();
        while (left > 0) {
            char* dst = buf;
            size_t room = sizeof buf;
            size_t r = iconv(m_cd, &src, &left, &dst, &room);
            // Kept even when iconv reports an error: what it converted before stopping is already
            // in buf.
            out.append(buf, static_cast<size_t>(dst - buf));
            if (r != static_cast<size_t>(-1)) continue;
            // Only the buffer was full; src and left have advanced, so the next round goes on from
            // there.
            if (errno == E2BIG) continue;
            if (!replacement) return std::nullopt;
            // For the GBK bytes 'A', 0xFF, 'B' the output is A, the replacement, B.
            out += replacement;
            ++src;
            --left;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        return out;
    }

private:
    iconv_t m_cd;
};

} // namespace

// i must be below the size. A lead byte at the very end counts as 1, so a scan cannot step past
// the text.
std::size_t GbkCharLength(std::string_view gbk, std::size_t i) {
    return CString::IsLeadByte(static_cast<unsigned char>(gbk[i])) && i + 1 < gbk.size() ? 2 : 1;
}

int WholeCharsWithin(const CString& text, int maxBytes) {
    const std::string& s = text.str();
    std::size_t n = 0;
    while (n < s.size()) {
        const std::size_t len = GbkCharLength(s, n);
        // Signed, so that a negative maxBytes stops at once. For one ASCII and two double-byte
        // characters with maxBytes 4, n goes 1, 3 and stops, as 5 is too many.
        if (static_cast<long long>(n + len) > maxBytes) break;
        n += len;
    }
    return static_cast<int>(n);
}

CString CutGbk(const CString& text, int maxBytes) { return text.Left(WholeCharsWithin(text, maxBytes)); }

std::string GbkToUtf8(std::string_view gbk) {
    static Converter conv("UTF-8", "GBK");
    auto r = conv.Run(gbk, "\xEF\xBF\xBD");
    // With a replacement given, Run fails only when the converter did not open; the bytes then
    // pass unchanged.
    return r ? *r : std::string(gbk);
}

std::optional<std::string> Utf8ToGbk(std::string_view utf8) {
    static Converter conv("GBK", "UTF-8");
    return conv.Run(utf8, nullptr);
}

std::string FileSystemPath(const CString& path) { return GbkToUtf8(path.str()); }

std::string SystemErrorText(int err) {
    // The library's texts are UTF-8 (or plain ASCII) in the user's language.
    const char* text = std::strerror(err);
    return Utf8ToGbk(text).value_or(text);
}

} // namespace platform
