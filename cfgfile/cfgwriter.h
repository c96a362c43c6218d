// The bytes of a configuration file as it is being written: GBK text,
// every line ended by a single line feed. Nothing reaches the disk here;
// CCfgFileIo::Save writes the finished buffer in one go.
//
//   CCfgWriter w;
//   w.Line("[QTVRB00 Config]");
//   w.Printf("loc=%d\n", 3);
//   CCfgFileIo::Save(path, w.Bytes());
//
// A writer that meets a value it cannot express (see CKvLayout) marks the
// buffer failed; a failed buffer is never saved.
#pragma once

#include <string>
#include <string_view>

class CCfgWriter {
public:
    // text and a line feed.
    void Line(std::string_view text);
    // Bytes as they stand (no line feed added).
    void Append(std::string_view bytes);
    void Printf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    void Fail() { m_failed = true; }
    bool Ok() const { return !m_failed; }

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string m_bytes;
    bool m_failed = false;
};
