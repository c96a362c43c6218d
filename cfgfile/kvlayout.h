// A key=value configuration file, or one section of it, described as the
// lines it holds in file order. A line names a key; the page field that
// carries the key gives its member, kind, width and label, and the layout
// states only what the file form adds. One walk writes the lines (Write),
// another reads them back (Read), so the two always mirror each other.
//
//   CKvLayout lay;
//   lay.Header("[QTVRB00 Config]")            // header line, "Version=1.0", empty line
//      .Section("[Level-1 Config]")
//      .Fields(cfg1)                          // the keys below come from cfg1's fields
//      .Keys({"loc", "almvalue1"})            // loc=%d, almvalue1=%f
//      .Blank();
//   for (int c = 0; c < 16; ++c)               // numbered blocks: plain loops
//       lay.Block("[CHAN %02d]", c + 1).Key("enable", c).Range(0, 1).Blank();  // c-th field
//   lay.Fields(sys).KeyAs("ChanName[9]", "ChanName")       // the file spells the key its own way
//      .Tenths("ColdAdj")                                  // ColdAdj=%d of the value x 10
//      .Key("classnum").Shown(1)                           // a count the file shows from 1
//      .Int("PidMode", [] { return 0; }, [](int) {})       // a key no field carries
//      .OnCommit([&] { gas.ShowLoop(gas.m_nCurFlow); });
//   const int d = lay.Pair("D20");            // D20_point=%d then D20=%d, a self-scaled pair
//   lay.PairCount("D20_point", d).PairValue("D20", d);
//
//   CCfgWriter w; lay.Write(w);               // false: a value could not be written
//   CCfgReader r(bytes); if (lay.Read(r)) r.Commit();
//
// A page that owns a section describes it in a function of its own
// (void DescribeXxxSection(CKvLayout&)); the family routine composes the
// sections, writes or reads them, and commits the reader when the whole file
// was read.
//
// Reading: each line is matched as the C library's formatted input would
// match the writer's text as a pattern (white space in the pattern, the
// line end included, skips any run of white space; "%d" and "%f" skip white
// space before the number), but the first line that does not match, a
// number that does not fit its member or lies outside its Range, and an end
// of file before the layout is complete all fail the read. What was read is
// only staged in the reader.
//
// Scaled integers are written rounded to nearest.
//
// Each kind of line is one codec that writes and reads it (kvlayout.cpp); a
// key line that names a page field takes the field's member, its kind (an
// int or a float) and its label, and a load of it tells the page that its
// last read no longer speaks for the member.
#pragma once

#include <functional>
#include <memory>
#include <initializer_list>
#include <string>
#include <vector>

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "pages/common/regfield.h"
#include "platform/cstring.h"

class CPageKeys;
struct CPageKey;
class CRegPage;

class CKvLayout {
public:
    CKvLayout();
    ~CKvLayout();
    CKvLayout(CKvLayout&&) noexcept;
    CKvLayout& operator=(CKvLayout&&) noexcept;

    // The header line, "Version=1.0" and an empty line. Read: the first two lines must be
    // exactly these texts with their line feeds (at most 99 bytes each).
    CKvLayout& Header(const char* headerLine, const char* versionLine = "Version=1.0");
    // A section line such as "[Level-1 Config]", or any fixed line.
    CKvLayout& Section(const char* line);
    // An empty line; read: skips white space, never fails.
    CKvLayout& Blank();
    // A numbered block line, fmt holding one "%d" conversion ("[CHAN %02d]"). Read: the
    // number (of at most the width the conversion gives) is read and not compared.
    CKvLayout& Block(const char* fmt, int number);
    // The same read with another pattern ("[Flow %d]" for a block written "[Flow %02d]").
    CKvLayout& Block(const char* fmt, int number, const char* readFmt);

    // The page whose fields the key lines that follow (Key, Keys) come from, and whose section
    // they are (see Page).
    CKvLayout& Fields(CRegPage& page);
    // The key line of the item-th field of that page carrying key (0 the first; one field per
    // channel or loop): key=%d of an int member, key=%f of a float member, key= and the text of
    // a text member (read back cut to the field's width). A key no field carries fails both the
    // write and the read (see MissingKeys).
    CKvLayout& Key(const char* key, int item = 0);
    // key=%f of the int member of the item-th field carrying key (a whole number the file
    // carries in decimal form); read: the number rounded to nearest, halves away from zero,
    // and clamped to the int range.
    CKvLayout& WholeAsFloat(const char* key, int item = 0);
    // The member of the item-th field carrying key (empty when there is none), for the lines of
    // a form of the file's own.
    CRegMemberRef FieldMember(const char* key, int item = 0) const;
    // Key(k, item) for each of keys, in order.
    CKvLayout& Keys(std::initializer_list<const char*> keys, int item = 0);
    // Key(key, item) under the file's own key text fileKey ("ChanName[9]" for the field "ChanName").
    CKvLayout& KeyAs(const char* fileKey, const char* key, int item = 0);
    // fileKey=%d.%d.%d.%d (fileKey null: key) of the address the fields carrying key hold: four
    // fields, one octet each, first octet first, or one holding all 32 bits, first octet in the
    // high byte. An octet outside 0..255 can be neither written nor read.
    CKvLayout& Address(const char* key, const char* fileKey = nullptr);
    // One line of several "%d" numbers (pattern "GroupOnOff[10]=%d,%d,..."), each the int member
    // of a field carrying key: the items of each of pages in turn, as many as the pattern takes.
    CKvLayout& KeyInts(const char* pattern, const char* key, std::initializer_list<CRegPage*> pages);
    // One numbered row of such numbers (pattern "CurveChan[%d][6]=%d,..."): the row number, written
    // and not kept on reading, then the fields of page carrying key from item firstItem on.
    CKvLayout& KeyRow(const char* pattern, int row, const char* key, CRegPage& page, int firstItem);

    // key=%d through accessors (a value converted on the way: shown +1, a channel number).
    CKvLayout& Int(const char* key, std::function<int()> get, std::function<void(int)> set);
    // key=%d holding the float member of the item-th field carrying key (see Key) x 10 rounded
    // to nearest; read: the integer / 10, failing where that value x 10 would not fit an int.
    CKvLayout& Tenths(const char* key, int item = 0);
    // Several integers in one line through accessors: pattern with "%d" conversions
    // ("IP=%d.%d.%d.%d").
    CKvLayout& Ints(const char* pattern, std::function<std::vector<int>()> get,
                    std::function<void(const std::vector<int>&)> set);
    // The last Int or Key line of an int member carries the member + plus (a count kept from 0
    // that the file shows from 1); read: the value less plus, refused where that does not fit
    // an int. A Range of that line bounds the value the file shows.
    CKvLayout& Shown(int plus);
    // The last integer line (Key or Int of an int, Ints, KeyInts, KeyRow, Tenths) accepts only
    // lo..hi on reading (every number of a line of several, the integer of a Tenths line); of a
    // TableText, the indexes the writer takes.
    CKvLayout& Range(int lo, int hi);

    // fileKey= (fileKey null: key) and a field of exactly `width` bytes: the bytes (at most
    // width) of the text member of the item-th field carrying key (see Key) padded with zero
    // bytes, then the line feed; bytes holding a carriage return or a line feed cannot be
    // written. Read: exactly width bytes, whatever they are; the member takes the bytes before
    // the first zero byte among the first width - 1.
    CKvLayout& FixedText(const char* key, int width, int item = 0, const char* fileKey = nullptr);
    // The last line, the text of a Key (at most the field's width) or a FixedText (at most
    // width - 1), is written cut to its limit at the last whole character, as the field would
    // hold it, so that it loads back as written.
    CKvLayout& Cut();
    // key= and the width-byte entry of a table of texts (each padded with zero bytes) that the
    // int member of the field carrying key (see Key) picks; -1 (nothing chosen) and an index no
    // entry holds (a code read as it came) are written as width zero bytes, one below -1 or
    // outside a Range cannot be written. Read: width bytes, trailing blanks dropped; the member
    // takes the index of the entry with that text. An empty field leaves a member that holds a
    // code no entry holds (one read) as it is and makes any other -1 (nothing chosen); a text no
    // entry holds makes it -1.
    CKvLayout& TableText(const char* key, std::vector<std::string> table, int width);
    // key= and fixed bytes that carry nothing (a filler); read: as many bytes, dropped.
    CKvLayout& Filler(const char* key, std::string bytes);

    // The float member of the item-th field carrying key (see Key) carried as a decimal count n and a
    // scaled integer v = value x 10^n, in two key lines that may stand apart: Pair() makes the pair,
    // PairCount() and PairValue() place its two lines. Self-scaled: n by the size of the value as it
    // reads back after rounding (the five-digit rule with one more digit; a value whose integer rounds
    // to 0 goes out as 0 does), so that a saved file loads and saves again byte for byte; by point:
    // the count line carries *point as it stands (-1..255) and n is its low byte, a value whose n lies
    // outside 1..6 going unscaled. Read: both lines, then value = v / 10^n (a self-scaled count must
    // be 0..6; by point, n outside 0..6: v itself); a value the writer could not write again fails the
    // read (by point: at the decimals *point holds once the file is in). Where no field carries key,
    // the pair's lines fail both the write and the read (see MissingKeys). point null: self-scaled.
    int Pair(const char* key, int item = 0, const int* point = nullptr);
    CKvLayout& PairCount(const char* key, int pair);
    CKvLayout& PairValue(const char* key, int pair);

    // Runs fn when the writer reaches this point (a page storing its shown record first).
    CKvLayout& OnWrite(std::function<void()> fn);
    // Stages fn at this point of the read: it runs on commit after the values before it.
    CKvLayout& OnCommit(std::function<void()> fn);

    // Prints every line; false (and the writer failed) when a value cannot be written
    // (a float that is not finite, a scaled value that does not fit an int, a text
    // holding a carriage return or a line feed) or reading would refuse it (a number outside
    // its Range, an index outside its table, a decimal count outside 0..6). The writer then
    // holds the message naming the field (see CCfgWriter::FailRange, FailLineEnd).
    bool Write(CCfgWriter& w) const;
    // Reads every line into the reader's stage; false at the first failure.
    bool Read(CCfgReader& r) const;

    // Number of lines described (for tests and counts).
    int Size() const;
    // The keys of Key lines that no field of their page carries.
    std::vector<std::string> MissingKeys() const;

    struct Line;
    struct PairDef;
    // The pair Pair() returned as h (for the lines that carry it).
    const PairDef& PairAt(int h) const;

private:
    CKvLayout& Add(std::unique_ptr<Line> line);
    // The page object whose section the lines that follow belong to, for the messages of a
    // refused save (see CCfgWriter::SetSectionPage).
    CKvLayout& Page(const CPropertyPage* page);
    // The fields of page by key, described once per layout.
    const CPageKeys& KeysOf(CRegPage& page);
    CKvLayout& KeyIntsOf(const char* pattern, std::vector<CPageKey> fields, std::vector<int> lead);
    // The line of a key no field carries (item: the item sought), noted in MissingKeys.
    CKvLayout& Missing(const char* key, int item);
    void NoteMissing(const char* key, int item);
    // The label of the item-th field of the page of Fields() carrying key (empty: none), for a
    // line through accessors.
    std::string LabelOf(const std::string& key, int item = 0) const;
    std::vector<std::unique_ptr<Line>> m_lines;
    std::vector<std::unique_ptr<PairDef>> m_pairs;
    std::vector<std::unique_ptr<CPageKeys>> m_pages;  // described once per layout
    const CPageKeys* m_fields = nullptr;              // the page of Fields()
    std::vector<std::string> m_missing;
};
