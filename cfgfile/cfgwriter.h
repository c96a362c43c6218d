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

#include <functional>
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

    // A value the file cannot carry, or that reading the file would refuse: fails the buffer
    // with the operator's message naming the field ("请选择<field>" for a list at nothing
    // chosen, -1; else "<field>超出范围(lo～hi)"). The first message stays.
    // The field is named by the lookup SetFieldNames gave, from its key and its member (null
    // when reached through accessors); without one, or when it knows no name, by the key.
    void FailRange(std::string_view key, const void* member, long long value, long long lo, long long hi);
    void FailRange(std::string_view key, const void* member, const char* lo, const char* hi);
    void SetFieldNames(std::function<std::string(std::string_view key, const void* member)> lookup) {
        m_fieldNames = std::move(lookup);
    }
    // The message of the first FailRange; empty when none (or the failure had no message).
    const std::string& Error() const { return m_error; }

    const std::string& Bytes() const { return m_bytes; }

private:
    std::string FieldName(std::string_view key, const void* member) const;

    std::string m_bytes;
    std::string m_error;
    std::function<std::string(std::string_view, const void*)> m_fieldNames;
    bool m_failed = false;
};
