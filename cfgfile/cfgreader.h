// A configuration file being read: its bytes (carriage-return line-feed
// pairs taken as line feeds), a read position, and the values read so far,
// staged. Section readers (CKvLayout::Read, CTabSection::Read) only stage
// what they read; the family routine calls
// Commit() once the whole file was read, so the pages change only then.
// A reader that fails leaves the pages as they were: just drop the reader.
//
//   CCfgReader r(bytes);
//   if (!r.HeaderLine("[QTVRB00 Config]") || !r.HeaderLine("Version=1.0")) return false;
//   if (!layout.Read(r) || !tabSection.Read(r)) return false;
//   r.Commit();
//
// The matching primitives follow the C library's formatted input: a white
// space in a pattern skips any run of white space (none included), other
// characters must match exactly; but here any mismatch is a failure.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CRegPage;
class CString;

class CCfgReader {
public:
    explicit CCfgReader(std::string_view bytes);

    bool AtEnd() const { return m_pos >= m_bytes.size(); }
    size_t Pos() const { return m_pos; }
    // The rest of the file from the read position.
    std::string_view Rest() const { return std::string_view(m_bytes).substr(m_pos); }

    // The next line must be exactly `text` and its line feed, within 99 bytes
    // (a header line: no white space is skipped before or after it).
    bool HeaderLine(std::string_view text);
    // Skips white space (blanks, tabs, line ends); false when the file ends there.
    bool SkipSpace();
    // Matches a pattern of literal characters and white space (no conversions).
    bool Literal(std::string_view pattern);
    // "%d": white space, an optional sign and at least one digit; the value must fit an int.
    bool ReadInt(int& value);
    // The same taking at most maxChars characters of sign and digits (0: no limit), as a
    // conversion with a field width does.
    bool ReadInt(int& value, int maxChars);
    // "%f": white space, then a decimal number (sign, digits, point, exponent); it must be a
    // finite value that fits a float.
    bool ReadFloat(float& value);
    // The bytes up to the next line feed (or the end of the file); the line feed is consumed.
    // False when the text is longer than maxBytes (maxBytes < 0: no limit).
    bool ReadText(std::string& text, int maxBytes);
    // Exactly n bytes, whatever they are; false when the file holds fewer.
    bool ReadBytes(std::string& bytes, size_t n);
    // One line of a tab section: the bytes up to the line feed, every carriage return and
    // line feed removed; false at the end of the file. Lines longer than 1023 bytes are
    // taken whole.
    bool ReadTabLine(std::string& line);

    // A change to apply when the whole file was read; changes run in the order staged.
    void Stage(std::function<void()> change);
    // A member set to v. On commit the owner page's last read still speaks for a member the
    // file left as that read left it, and no longer for one the file changed.
    void StageInt(int* member, int v, CRegPage* owner = nullptr);
    void StageInts(std::vector<int*> members, std::vector<int> values, CRegPage* owner = nullptr);
    void StageFloat(float* member, float v, CRegPage* owner = nullptr);
    void StageText(CString* member, const CString& v, CRegPage* owner = nullptr);
    // What member holds once the staged changes are applied, as far as StageInt and StageInts
    // tell (a value read earlier in the file), else what it holds now.
    int StagedInt(const int& member) const;
    // Applies the staged changes (once).
    void Commit();
    size_t StagedCount() const { return m_staged.size(); }

private:
    std::string m_bytes;
    size_t m_pos = 0;
    std::vector<std::function<void()>> m_staged;
    std::vector<std::pair<const int*, int>> m_stagedInts;  // in the order staged
};
