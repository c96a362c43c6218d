// One section of the tab-separated configuration file, described as the
// keys it holds: the section line, keys bound to members (numbers with
// ranges, texts, runs of numbers), optional numbered blocks, and "[END]".
// The same description writes the section and reads it back; each kind of
// key is one codec that does both (tabsection.cpp).
//
//   CTabSection s("[REC Config]");
//   s.Fields(page)                               // keys below come from page's fields
//    .Key("RecMode")                             // member, label, what it carries: the field's
//    .Ints("StartTime", {"StartHour", "StartMinute", "StartSecond"})
//    .Text("RecAlmChan", [this] { return m_RecAlmChan; },  // a key no field carries
//          [this](const CString& t) { SetChannelText(t); });
//   s.Write(w);                      // section line, key<TAB>value lines, "[END]"
//   bool ok = s.Read(r);             // staged in r; the family commits
//
// A key taken from a page field carries what the field sends to the
// instrument (its register's integers: a code read goes back as it came,
// and a file holding one loads), and names the field by its label when a
// save is refused; the section states only what the file form adds (runs
// of numbers, decimals, text limits). Reading takes exactly what a save
// writes: a number the line cannot carry fails the section, so that every
// file a save writes loads, and every file that loads saves again.
//
// Blocks: Blocks("[Channel]", n) starts the per-block part; the keys added
// after it bind to the b-th field carrying their key (block b, 0-based; a page
// describes every block for its file, see CRegPage::DescribeFile), or through
// accessors of the block index. Writing prints for each block
// "[Channel]<TAB>b" (b from 1) and its keys; reading takes a block line's
// number (range 1..n) as the block later keys fill.
//
//   s.Blocks("[Channel]", 32, /*blankAfterEach=*/true);
//   s.KeyAt("Type");
//   s.IntsAt("AlmType", 4);                      // four fields carrying "AlmType" per block
//
// Reading (every line: carriage returns and line feeds removed): the first
// line must be the section line; then each line until
// "[END]" or the end of the file (both success). A line is split at its
// first tab into key and value; an empty line, a line without a tab and an
// unknown key (keys compare exactly) are skipped. A number is the value's
// leading decimal integer (white space, sign, digits; no digits give 0);
// one outside what its line carries, or too long for an int, fails the
// section, and so does a value the section's writer could not write again
// (a scaled value checked at the decimals its channel holds once the whole
// section is read).
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "platform/cstring.h"

class CPageKeys;
struct CRegMemberRef;
struct CPageKey;
class CRegPage;

class CTabSection {
public:
    explicit CTabSection(const char* sectionLine);
    ~CTabSection();
    CTabSection(CTabSection&&) noexcept;
    CTabSection& operator=(CTabSection&&) noexcept;

    // The page whose fields the keys that follow (Key, Ints by keys, Fixed by key) come from;
    // the section is its section (see Page).
    CTabSection& Fields(CRegPage& page);
    // key<TAB>%d of the page field carrying key (an int member), or key<TAB>text (a text
    // member). The line carries any integer the field's register holds. A key no field carries
    // fails both the write and the read.
    CTabSection& Key(const char* key);
    // key<TAB>n1 n2 ... of the fields carrying keys (see Ints), each number what its own
    // field's register holds.
    CTabSection& Ints(const char* key, std::initializer_list<const char*> keys);
    // key<TAB>n1 n2 ... of the first count fields carrying key (the parts of packed registers,
    // in the order the page describes them); the ranges bound reading and a save.
    CTabSection& Ints(const char* key, int count, std::vector<std::pair<int, int>> ranges);
    // key<TAB>the field's float member times 10^decimals, rounded to the nearest integer; read:
    // the number divided by 10^decimals. The line carries what the field's register holds.
    CTabSection& Fixed(const char* key, int decimals);

    // key<TAB>text through accessors, written exactly as held; read: the rest of the line after
    // the first tab. maxBytes >= 0: a longer text fails the section.
    CTabSection& Text(const char* key, std::function<CString()> get, std::function<void(const CString&)> set,
                      int maxBytes = -1);
    // What the page sends of the last key's member(s) (a register's values, the line of a field's
    // key takes its field's): the numbers the line carries, writing and reading alike (of a run,
    // every number, whatever its own range).
    CTabSection& Sends(int lo, int hi);

    // Numbered blocks: see above. Only one block run per section.
    CTabSection& Blocks(const char* blockLine, int count, bool blankAfterEach = false);
    // In each block b: the key of the b-th field of the page of Fields() carrying key (one per
    // channel or output), an int member as Key gives it.
    CTabSection& KeyAt(const char* key);
    // In each block b: ScaledAt of the float member of the b-th field carrying key; the line
    // carries any value a scaled int carries.
    CTabSection& ScaledAt(const char* pointKey, const char* key);
    // In each block b: the text of the b-th field carrying key; maxBytes as for TextAt below.
    CTabSection& TextAt(const char* key, int maxBytes);
    // In each block b: a run (as Ints) of the int members of the perBlock fields carrying key
    // that follow those of the blocks before (one per alarm of a channel), carrying what the
    // fields' registers hold; a refusal names the number's own field (or the Label()).
    CTabSection& IntsAt(const char* key, int perBlock, std::vector<std::pair<int, int>> ranges = {});
    // In each block b: FixedAt of the float members of the perBlock fields carrying key (as
    // IntsAt above), scaled by what the b-th field carrying pointKey holds; the line carries any
    // value a scaled int carries.
    CTabSection& FixedAt(const char* key, int perBlock, const char* pointKey);
    // In each block b: the text member fn gives for b (maxBytes as for Text).
    CTabSection& TextAt(const char* key, std::function<CString*(int block)> member, int maxBytes = -1);
    // In each block: texts separated by single spaces. Read: with s spaces (at most one fewer
    // than the members), the first s texts go to the first members and the rest of the value to
    // the last; the members between stay empty. Written: a text (but the last) holding a space
    // is refused, naming its field.
    CTabSection& TextsAt(const char* key, std::function<std::vector<CString*>(int block)> members, int maxBytes);

    // Modifiers of the last key added:
    // texts written cut to their byte limit at the last whole character (so they load back);
    CTabSection& Cut();
    // numbers read whole: exactly one decimal number per member, separated by white space;
    CTabSection& Whole();
    // the name a refused save gives the field (otherwise the label of the field the key came from,
    // of a run by key each number's own; else the key).
    CTabSection& Label(std::function<std::string(int block)> label);

    // Staged after the section's values: runs on commit.
    CTabSection& OnCommit(std::function<void()> fn);

    // Section line, keys (and blocks), "[END]"; false when a text holds a line end or is
    // longer than its limit, or a number lies outside what the key carries (its Sends, else its
    // field's register or a run's own ranges). The writer then holds the message naming the field (a line end: see
    // CCfgWriter::FailLineEnd).
    bool Write(CCfgWriter& w) const;
    bool Read(CCfgReader& r) const;

    // The header of a tab-separated file: "[XB00N config]", "FileType<TAB>qvz",
    // "Version<TAB>1.0" and an empty line; read: the three lines exactly, then white space
    // up to the first section (which must follow).
    static void WriteFileHeader(CCfgWriter& w, const char* header, const char* fileType, const char* version);
    static bool ReadFileHeader(CCfgReader& r, const char* header, const char* fileType, const char* version);

    // The keys that no field of their page carries.
    const std::vector<std::string>& MissingKeys() const { return m_missing; }

    struct Codec;

private:
    CTabSection& Add(std::unique_ptr<Codec> codec);
    // The page the section belongs to, for the messages of a refused save; a load of its int
    // members tells it that its last read no longer speaks for them.
    CTabSection& Page(CRegPage& page);

    // The lines the forms above make of members (in blocks: of the member(s) fn gives for the
    // block), without the bounds of a field.
    // key<TAB>%d.
    CTabSection& Int(const char* key, int* member);
    CTabSection& IntAt(const char* key, std::function<int*(int block)> member);
    // key<TAB>text (maxBytes as for Text).
    CTabSection& Text(const char* key, CString* member, int maxBytes = -1);
    // key<TAB>n1 n2 ... (single spaces). Read: each number but the last ends at the next
    // single space; every number is checked against its range, then all are stored together.
    CTabSection& Ints(const char* key, std::vector<int*> members, std::vector<std::pair<int, int>> ranges = {});
    CTabSection& IntsAt(const char* key, std::function<std::vector<int*>(int block)> members,
                        std::vector<std::pair<int, int>> ranges = {});
    // key<TAB>the member times 10^decimals, rounded to the nearest integer; read: the number
    // divided by 10^decimals.
    CTabSection& Fixed(const char* key, float* member, int decimals);
    // Numbers separated by single spaces (split as Ints), each the member times 10^point, point
    // being what the block's point member holds (as this section has read it; what the writer
    // could not write again at the point the section leaves fails the read).
    CTabSection& FixedAt(const char* key, std::function<std::vector<float*>(int block)> members,
                         std::function<int*(int block)> point);
    // pointKey<TAB>n, then key<TAB>v: the decimal count (0 to 5) by the size of the value as it
    // reads back after rounding (numcodec::FixedSelfScaled: a value whose integer rounds to 0
    // goes out as 0 does), so that a saved file loads and saves again byte for byte; read:
    // v / 10^n, n from the same block's pointKey line (a value line without one before it
    // fails).
    CTabSection& ScaledAt(const char* pointKey, const char* key, std::function<float*(int block)> member);

    // A key (name: as MissingKeys lists it) no field carries: the line fails the write and the read.
    CTabSection& Missing(const std::string& name, const char* key, bool inBlock);
    // The fields carrying key, perBlock per block; false (a missing key added) when a block has
    // fewer.
    bool BlockFields(const char* key, std::vector<const CPageKey*>& fields, int perBlock = 1);
    // Their members of one kind (CRegMemberRef::pInt, pFloat); false (a missing key added) when a
    // block's field has none of that kind.
    template <class T>
    bool BlockMembers(const char* key, T* CRegMemberRef::*kind, std::vector<const CPageKey*>& fields,
                      std::vector<T*>& members, int perBlock = 1);
    std::string m_sectionLine;
    std::vector<std::unique_ptr<Codec>> m_keys;
    std::unique_ptr<CPageKeys> m_fields;
    std::vector<std::string> m_missing;
    std::string m_blockLine;
    int m_blockCount = 0;
    bool m_blankAfterBlock = false;
    bool m_hasBlocks = false;
    std::vector<std::function<void()>> m_onCommit;
    CRegPage* m_owner = nullptr;
};
