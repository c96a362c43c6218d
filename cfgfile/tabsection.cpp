/*
 * Writes and reads one tab-separated section of a configuration file from a single list of keys.
 * Calls such as Key or IntAt add a codec bound to a member, given directly or looked up in the
 * page passed to Fields; Sends, Cut, Whole and Label then adjust the codec added last, so their
 * order matters. Write emits the keys outside blocks, then the blocks, then "[END]", and leaves
 * refusals to the writer. Read hands each line to the first codec that claims it and stages the
 * values in the reader instead of setting members.
 */
#include "cfgfile/tabsection.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <map>

#include "cfgfile/pagekeys.h"
#include "core/numcodec.h"
#include "pages/common/regpage.h"

namespace {

// The leading decimal integer of text: white space, sign, digits; no digits give 0.
// False when the number does not fit an int.
bool leadingInt(std::string_view text, int& value) {
    // Whatever follows the digits is ignored, so "12abc" gives 12; callers that must refuse such
    // text check it themselves, as wholeInts does.
    size_t p = 0;
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t' || text[p] == '\n' || text[p] == '\r' ||
                               text[p] == '\v' || text[p] == '\f'))
        ++p;
    bool neg = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) neg = text[p++] == '-';
    long long v = 0;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
        v = v * 10 + (text[p++] - '0');
        // Checked after each digit, so v cannot overflow however long the text is. One more than
        // INT_MAX is let through because the sign is applied later: "-2147483648" is a valid int,
        // while "2147483648" is refused by the range check below.
        if (v > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (neg) v = -v;
    if (v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

// A run of numbers read whole: exactly `count` decimal numbers separated by white space.
bool wholeInts(const std::string& value, size_t count, std::vector<int>& out) {
    // With count 2, "10  20 " is read as 10 and 20, while "10", "10 20 30" and "10x 20" are
    // refused. After a refusal out may hold the numbers read so far, so it must not be used.
    out.clear();
    size_t p = 0;
    auto space = [&value](size_t i) { return i < value.size() && (value[i] == ' ' || value[i] == '\t'); };
    for (size_t i = 0; i < count; ++i) {
        while (space(p)) ++p;
        const size_t start = p;
        if (p < value.size() && (value[p] == '+' || value[p] == '-')) ++p;
        const size_t digits = p;
        while (p < value.size() && value[p] >= '0' && value[p] <= '9') ++p;
        // Refuses a sign or a gap without digits, and a number that runs into anything but a space
        // or tab.
        if (p == digits || (p < value.size() && !space(p))) return false;
        int v = 0;
        // The characters are known to be digits here, so this fails only for a number beyond an
        // int.
        if (!leadingInt(std::string_view(value).substr(start, p - start), v)) return false;
        out.push_back(v);
    }
    while (space(p)) ++p;
    return p == value.size();
}

// A run of numbers split at single spaces (each but the last ends at the next one).
bool splitInts(const std::string& value, size_t count, std::vector<int>& out) {
    out.clear();
    size_t start = 0;
    for (size_t i = 0; i < count; ++i) {
        // The last number gets the whole rest of the value, of which leadingInt takes the leading
        // digits. Two spaces in a row make an empty piece, which reads as 0.
        size_t stop = i + 1 == count ? value.size() : value.find(' ', start);
        if (stop == std::string::npos) stop = value.size();
        int v = 0;
        const std::string_view piece =
            start <= value.size() ? std::string_view(value).substr(start, stop - start) : std::string_view();
        if (!leadingInt(piece, v)) return false;
        out.push_back(v);
        // Once the value is used up, start moves past its end, and the pieces still due are empty
        // and read as 0: "5" with count 3 gives 5, 0, 0.
        start = stop < value.size() ? stop + 1 : value.size() + 1;
    }
    return true;
}

// Texts separated by single spaces: with s spaces (at most count - 1), the first s texts and the
// rest of the value in the last.
std::vector<CString> splitTexts(const std::string& value, size_t count) {
    // With count 3, "a b c d" gives "a", "b" and "c d": the last text keeps its spaces.
    std::vector<CString> texts(count);
    size_t start = 0;
    for (size_t i = 0; i + 1 < count; ++i) {
        const size_t stop = value.find(' ', start);
        if (stop == std::string::npos) break;
        texts[i] = CString(value.substr(start, stop - start));
        start = stop + 1;
    }
    if (count) texts.back() = CString(value.substr(start));
    return texts;
}

}  // namespace

// What a read carries from line to line: the decimal counts read so far (by key and block), and
// the checks that wait for the end of the section (values scaled by a point read later).
struct TabReadState {
    // The codec's address is the first half of the key, the block the second (-1 outside blocks),
    // so a count read in one block cannot serve the same key in another.
    std::map<std::pair<const void*, int>, int> counts;
    std::vector<std::function<bool(const CCfgReader&)>> atEnd;
};

// One key of the section: how its line is written and how it is read back. What every kind
// shares: the numbers its line carries, writing and reading alike (Sends, else the range), the
// label a refusal gives.
struct CTabSection::Codec {
    std::string key;
    // Set for a key that has a line in each block; the other keys have one line and get block -1.
    bool inBlock = false;
    bool hasSends = false;
    long long sendLo = 0, sendHi = 0;
    // The most bytes a text may have; negative: no limit.
    int maxBytes = -1;
    // cut makes a save shorten a text to maxBytes instead of refusing it; whole makes a read take
    // a run through wholeInts instead of splitInts.
    bool cut = false, whole = false;
    std::function<std::string(int)> label;
    std::function<std::string(int block, size_t part)> partLabel;  // a run's: each number its own
    bool edit = false;  // its fields are edits: a -1 is out of range, not nothing chosen
    // Passed along with the members a read stages; it is set by Add and again by Page.
    CRegPage* owner = nullptr;

    virtual ~Codec() = default;
    // The value of the key's line (other lines before it may be written too).
    virtual std::string Write(CCfgWriter& w, int block) const = 0;
    // value: the rest of the line after the first tab.
    virtual bool Read(CCfgReader& r, const std::string& value, int block, TabReadState& s) const = 0;
    // A line that is not the key's but carries a part of it (a decimal count).
    virtual bool ReadsAlso(const std::string&) const { return false; }
    // Called only for a line whose key ReadsAlso accepted; false fails the whole section.
    virtual bool ReadOther(const std::string&, int, TabReadState&) const { return false; }

    // What a save writes: any of lo..hi.
    void SendsAs(long long from, long long to) {
        hasSends = true;
        sendLo = from, sendHi = to;
    }
    // What the line carries, a save and a read alike: its Sends; false: any int.
    bool Bounds(long long& from, long long& to) const {
        // from and to are set even when the result is false, and mean nothing then; callers test
        // the result first.
        from = sendLo;
        to = sendHi;
        return hasSends;
    }
    std::string Label(int block, size_t part = 0) const {
        // A run's label for the single number goes before the line's label; with neither, the
        // refusal carries an empty one.
        return partLabel ? partLabel(block, part) : label ? label(block) : std::string();
    }
    void FailRange(CCfgWriter& w, int block, long long v, long long from, long long to, size_t part = 0) const {
        w.FailRange(key, v, from, to, Label(block, part), edit);
    }
    void CheckInt(CCfgWriter& w, int block, int v, long long from, long long to, bool bound, size_t part = 0) const {
        if (bound && (v < from || v > to)) FailRange(w, block, v, from, to, part);
    }
    bool Carries(long long v) const {
        long long from = 0, to = 0;
        return !Bounds(from, to) || (v >= from && v <= to);
    }
    // A float as the integer v of n decimals; fits: the scaled value fits an int.
    void CheckScaled(CCfgWriter& w, int block, const float* member, bool fits, int v, int n, size_t part = 0) const {
        // Tells three refusals apart: a finite member too large once scaled is reported with the
        // limits of an int, an infinity or NaN as a float that has no such limits, and a value
        // that fits an int but not the key's Sends with those limits. The member is tested for
        // being finite only when scaling failed, so v is compared only when it is valid.
        long long from = 0, to = 0;
        if (!fits && std::isfinite(*member))
            w.FailScaledRange(key, INT_MIN, INT_MAX, n, Label(block, part));
        else if (!fits)
            w.FailFloatRange(key, Label(block, part));
        else if (Bounds(from, to) && (v < from || v > to))
            w.FailScaledRange(key, from, to, n, Label(block, part));
    }
    // A text as written: cut to its limit when asked; a line end (which reading would drop or
    // take as the line's end) or a longer text fails ("…超出范围(0～limit)", as the page's own).
    std::string TextOut(CCfgWriter& w, int block, const CString& text, size_t part = 0) const {
        // Cutting comes first, so the length check below concerns texts that are not to be cut.
        // The limit counts bytes, not characters. The text is returned even after a refusal; the
        // caller goes on writing and the section asks w.Ok() at its end.
        std::string t = (cut && maxBytes >= 0 ? numcodec::CutGbk(text, maxBytes) : text).str();
        if (t.find_first_of("\r\n") != std::string::npos) w.FailLineEnd(key, Label(block, part));
        if (maxBytes >= 0 && t.size() > static_cast<size_t>(maxBytes))
            FailRange(w, block, static_cast<long long>(t.size()), 0, maxBytes, part);
        return t;
    }
    // Reading does not look at cut: a text longer than the limit is refused, not shortened.
    bool Fits(const std::string& text) const { return maxBytes < 0 || text.size() <= static_cast<size_t>(maxBytes); }
    bool ReadRun(const std::string& value, size_t count, std::vector<int>& out) const {
        return whole ? wholeInts(value, count, out) : splitInts(value, count, out);
    }
};

namespace {

using Codec = CTabSection::Codec;

// key<TAB>%d of an int member.
struct IntCodec : Codec {
    std::function<int*(int)> member;
    std::string Write(CCfgWriter& w, int block) const override {
        int* m = member(block);
        const int v = *m;
        long long from = 0, to = 0;
        const bool bound = Bounds(from, to);
        CheckInt(w, block, v, from, to, bound);
        return std::to_string(v);
    }
    bool Read(CCfgReader& r, const std::string& value, int block, TabReadState&) const override {
        int v = 0;
        // The number is checked against the same bounds a save uses, so a read does not accept
        // what a save would refuse.
        if (!leadingInt(value, v) || !Carries(v)) return false;
        r.StageInt(member(block), v, owner);
        return true;
    }
};

// key<TAB>text: written as held, read as the rest of the line.
struct TextCodec : Codec {
    std::function<CString*(int)> member;  // null: get and set
    std::function<CString(int)> get;
    std::function<void(int, const CString&)> set;
    std::string Write(CCfgWriter& w, int block) const override {
        return TextOut(w, block, member ? *member(block) : get(block));
    }
    bool Read(CCfgReader& r, const std::string& value, int block, TabReadState&) const override {
        if (!Fits(value)) return false;
        const CString text(value);
        // Without a member the setter itself is staged, with copies of the function and the text,
        // so the staged call does not depend on this codec or on the line buffer.
        if (member) r.StageText(member(block), text, owner);
        else r.Stage([set = set, block, text] { set(block, text); });
        return true;
    }
};

// key<TAB>n1 n2 ...: a run of int members, each in its own range or the key's.
struct IntsCodec : Codec {
    std::function<std::vector<int*>(int)> members;
    std::vector<std::pair<long long, long long>> ranges;
    bool PartBounds(size_t i, long long& from, long long& to) const {
        // Sends speaks for the whole run and overrides the single ranges. Without it, number i has
        // ranges[i], and numbers past the end of ranges are unbounded: two ranges for three
        // members leave the third free.
        if (hasSends || i >= ranges.size()) return Bounds(from, to);
        from = ranges[i].first, to = ranges[i].second;
        return true;
    }
    std::string Write(CCfgWriter& w, int block) const override {
        std::string value;
        const std::vector<int*> ptrs = members(block);
        for (size_t i = 0; i < ptrs.size(); ++i) {
            if (i) value.push_back(' ');
            long long from = 0, to = 0;
            const bool bound = PartBounds(i, from, to);
            CheckInt(w, block, *ptrs[i], from, to, bound, i);
            value += std::to_string(*ptrs[i]);
        }
        return value;
    }
    bool Read(CCfgReader& r, const std::string& value, int block, TabReadState&) const override {
        const std::vector<int*> ptrs = members(block);
        std::vector<int> values;
        if (!ReadRun(value, ptrs.size(), values)) return false;
        // The whole run is checked before StageInts gets it, so a bad last number leaves none of
        // the run staged.
        for (size_t i = 0; i < ptrs.size(); ++i) {
            long long from = 0, to = 0;
            if (PartBounds(i, from, to) && (values[i] < from || values[i] > to)) return false;
        }
        r.StageInts(ptrs, values, owner);
        return true;
    }
};

// key<TAB>v1 v2 ...: float members times 10^n, n fixed or what a point member holds.
struct FixedCodec : Codec {
    std::function<std::vector<float*>(int)> members;
    std::function<int*(int)> point;  // null: decimals
    int decimals = 0;
    std::string Write(CCfgWriter& w, int block) const override {
        std::string value;
        const std::vector<float*> ptrs = members(block);
        // A save scales by what the point member holds now; with 2 decimals a member of 1.5 is
        // written as 150.
        const int n = point ? *point(block) : decimals;
        for (size_t i = 0; i < ptrs.size(); ++i) {
            if (i) value.push_back(' ');
            int v = 0;
            const bool fits = numcodec::ScaledInt(*ptrs[i], n, v);
            CheckScaled(w, block, ptrs[i], fits, v, n, i);
            value += std::to_string(v);
        }
        return value;
    }
    bool Read(CCfgReader& r, const std::string& value, int block, TabReadState& s) const override {
        const std::vector<float*> ptrs = members(block);
        // Members do not change during a read, so the point member may still hold the old
        // decimals; StagedInt is asked instead, to see a point line read earlier in this section.
        const int n = point ? r.StagedInt(*point(block)) : decimals;
        std::vector<int> values;
        if (!ReadRun(value, ptrs.size(), values)) return false;
        std::vector<float> floats;
        for (int v : values) {
            if (!Carries(v)) return false;
            // With n = 2 the number 150 becomes 1.5.
            floats.push_back(numcodec::Unscale(v, static_cast<signed char>(n)));
        }
        // The writer scales by the decimals the channel holds once the section is in (a point
        // line may follow): what it could not write again fails the section.
        s.atEnd.push_back([this, floats, block](const CCfgReader& rd) {
            // Asked again because the decimals may have changed since the line was read. For
            // example, 123456789 read with 0 decimals is accepted at its line, but if a later
            // point line sets 2, a save would need about 12345678900, which no int holds, and the
            // section fails here.
            const int at = point ? rd.StagedInt(*point(block)) : decimals;
            for (float f : floats) {
                int again = 0;
                if (!numcodec::ScaledInt(f, at, again) || !Carries(again)) return false;
            }
            return true;
        });
        for (size_t i = 0; i < ptrs.size(); ++i) r.StageFloat(ptrs[i], floats[i], owner);
        return true;
    }
};

// pointKey<TAB>n then key<TAB>v: a self-scaled float.
struct ScaledCodec : Codec {
    std::string pointKey;
    std::function<float*(int)> member;
    std::string Write(CCfgWriter& w, int block) const override {
        float* m = member(block);
        int n = 0, v = 0;
        // The value chooses its own decimals: n receives the count and v the scaled integer, so no
        // point member is involved.
        const bool fits = numcodec::FixedSelfScaled(*m, n, v);
        CheckScaled(w, block, m, fits, v, n);
        // The count line goes out from here, before the caller writes the value line. Read relies
        // on that order.
        w.Line(pointKey + "\t" + std::to_string(n));
        return std::to_string(v);
    }
    bool ReadsAlso(const std::string& k) const override { return k == pointKey; }
    bool ReadOther(const std::string& value, int block, TabReadState& s) const override {
        int n = 0;
        // Only counts from 0 to 5 are accepted; anything else fails the section rather than
        // scaling a value wrongly.
        if (!leadingInt(value, n) || n < 0 || n > 5) return false;
        // Kept for the value line that follows in the same block; a repeated count line replaces
        // the earlier one.
        s.counts[{this, inBlock ? block : -1}] = n;
        return true;
    }
    bool Read(CCfgReader& r, const std::string& value, int block, TabReadState& s) const override {
        const auto count = s.counts.find({this, inBlock ? block : -1});
        int v = 0;
        // No decimal count of its own before it: the value cannot be placed.
        if (count == s.counts.end() || !leadingInt(value, v) || !Carries(v)) return false;
        // A count of 2 and a value of 125 give 1.25.
        const float f = numcodec::Unscale(v, static_cast<signed char>(count->second));
        int n = 0, again = 0;
        // What the writer could not write again fails.
        if (!numcodec::FixedSelfScaled(f, n, again) || !Carries(again)) return false;
        r.StageFloat(member(block), f, owner);
        return true;
    }
};

// key<TAB>t1 t2 ...: texts separated by single spaces.
struct TextsCodec : Codec {
    std::function<std::vector<CString*>(int)> members;
    std::string Write(CCfgWriter& w, int block) const override {
        std::string value;
        const std::vector<CString*> ptrs = members(block);
        for (size_t i = 0; i < ptrs.size(); ++i) {
            if (i) value.push_back(' ');
            // A space inside any text but the last would shift the later texts by one when read
            // back, so it is refused below. The -1 against 0 to 0 given there is no measured
            // length; it only makes the value count as out of range.
            const std::string t = TextOut(w, block, *ptrs[i], i);
            // Reading splits at spaces: only the last text may hold one.
            if (i + 1 < ptrs.size() && t.find(' ') != std::string::npos) FailRange(w, block, -1, 0, 0);
            value += t;
        }
        return value;
    }
    bool Read(CCfgReader& r, const std::string& value, int block, TabReadState&) const override {
        const std::vector<CString*> ptrs = members(block);
        // All the texts are checked against the limit before the first is staged.
        const std::vector<CString> texts = splitTexts(value, ptrs.size());
        for (const CString& t : texts)
            if (!Fits(t.str())) return false;
        for (size_t i = 0; i < ptrs.size(); ++i) r.StageText(ptrs[i], texts[i], owner);
        return true;
    }
};

// A key no field of the page carries: nothing can be written or read.
struct MissingCodec : Codec {
    std::string Write(CCfgWriter& w, int) const override {
        // Makes the save fail while the line itself is still written with an empty value, so a
        // misspelt key cannot go unnoticed.
        w.Fail();
        return {};
    }
    bool Read(CCfgReader&, const std::string&, int, TabReadState&) const override { return false; }
};

template <class T>
std::unique_ptr<T> codec(const char* key, bool inBlock) {
    // Sets only what every codec needs; the owner follows in Add and the member in the calling
    // method.
    auto c = std::make_unique<T>();
    c->key = key;
    c->inBlock = inBlock;
    return c;
}

// The same member in every block.
template <class T>
std::function<T(int)> always(T v) {
    // Lets keys outside blocks use the same codecs as block keys: the block number passed is
    // simply ignored.
    return [v](int) { return v; };
}

}  // namespace

// The label of each number of a run: block b's part p is field b x perBlock + p (b -1: the run
// outside blocks, from field 0).
static std::function<std::string(int, size_t)> partLabelsOf(const std::vector<const CPageKey*>& fields, int perBlock) {
    // The labels are copied as strings because the CPageKey entries die when Fields takes another
    // page, while the codec lives on.
    std::vector<std::string> labels;
    for (const CPageKey* f : fields) labels.push_back(f->label);
    return [labels, perBlock](int b, size_t p) {
        // With perBlock 3, part 1 of block 2 is label 2 x 3 + 1 = 7. An index past the list gives
        // an empty label.
        const size_t i = static_cast<size_t>(b < 0 ? 0 : b) * static_cast<size_t>(perBlock) + p;
        return i < labels.size() ? labels[i] : std::string();
    };
}

CTabSection::CTabSection(const char* sectionLine) : m_sectionLine(sectionLine) {}
// The destructor and the moves are defined here because destroying the unique_ptr list needs the
// complete Codec. A move keeps each codec at its address, since only the pointers change hands.
CTabSection::~CTabSection() = default;
CTabSection::CTabSection(CTabSection&&) noexcept = default;
CTabSection& CTabSection::operator=(CTabSection&&) noexcept = default;

CTabSection& CTabSection::Add(std::unique_ptr<Codec> c) {
    // The owner may still be null here; a later Page call fills it in for the codecs already
    // added.
    c->owner = m_owner;
    m_keys.push_back(std::move(c));
    return *this;
}

CTabSection& CTabSection::Fields(CRegPage& page) {
    // Replaces the earlier lookup, which frees its entries. Codecs added before stay valid because
    // they took copies of the labels and pointers to the members, not to the entries.
    m_fields = std::make_unique<CPageKeys>(page);
    return Page(page);
}

CTabSection& CTabSection::Missing(const std::string& name, const char* key, bool inBlock) {
    // The name is noted and a failing codec takes the key's place, so the chain of calls can go on
    // and the error shows when the section is written or the key is read.
    m_missing.push_back(name);
    return Add(codec<MissingCodec>(key, inBlock));
}

CTabSection& CTabSection::Key(const char* key) {
    // Looks at the first field with this key and takes int and text members only; a float member
    // has to go through Fixed, which is told the decimals, and counts as missing here.
    const CPageKey* f = m_fields ? m_fields->Find(key) : nullptr;
    if (f && f->member.pInt) {
        Int(key, f->member.pInt);
    } else if (f && f->member.pText) {
        Text(key, f->member.pText);
    } else {
        return Missing(key, key, m_hasBlocks);
    }
    // Int or Text has just added the codec, so the last one in the list is this key's.
    Codec& c = *m_keys.back();
    c.label = always(f->label);
    c.edit = f->edit;
    if (f->member.pInt) {
        c.SendsAs(f->lo, f->hi);
    }
    return *this;
}

CTabSection& CTabSection::Ints(const char* key, std::initializer_list<const char*> keys) {
    std::vector<int*> members;
    std::vector<std::pair<long long, long long>> registers;
    const CPageKey* first = nullptr;
    for (const char* k : keys) {
        const CPageKey* f = m_fields ? m_fields->Find(k) : nullptr;
        if (!f || !f->member.pInt) {
            // One unknown or non-int name makes the whole line missing: name k is noted, but the
            // codec stands under the line's own key.
            return Missing(k, key, m_hasBlocks);
        }
        if (!first) first = f;
        members.push_back(f->member.pInt);
        registers.emplace_back(f->lo, f->hi);
    }
    Ints(key, std::move(members));
    if (first) {
        auto& c = static_cast<IntsCodec&>(*m_keys.back());
        c.label = always(first->label);
        // Each number keeps the range of its own register, while a refusal names the line by its
        // first field. A later Sends would replace all these ranges by one.
        c.ranges = std::move(registers);
    }
    return *this;
}

CTabSection& CTabSection::Ints(const char* key, int count, std::vector<std::pair<int, int>> ranges) {
    std::vector<const CPageKey*> fields = m_fields ? m_fields->FindAll(key) : std::vector<const CPageKey*>();
    // Cut to the first count fields before the int members are picked, so a field of another kind
    // among them leaves too few members and the key counts as missing. A negative count is caught
    // by the same test.
    fields.resize(std::min(fields.size(), static_cast<size_t>(count)));
    std::vector<int*> members;
    for (const CPageKey* f : fields)
        if (f->member.pInt) members.push_back(f->member.pInt);
    if (count <= 0 || members.size() < static_cast<size_t>(count)) {
        return Missing(key, key, m_hasBlocks);
    }
    Ints(key, std::move(members), std::move(ranges));
    m_keys.back()->partLabel = partLabelsOf(fields, count);
    return *this;
}

CTabSection& CTabSection::Fixed(const char* key, int decimals) {
    const CPageKey* f = m_fields ? m_fields->Find(key) : nullptr;
    if (!f || !f->member.pFloat) {
        return Missing(key, key, m_hasBlocks);
    }
    Fixed(key, f->member.pFloat, decimals);
    Codec& c = *m_keys.back();
    c.label = always(f->label);
    // The bounds apply to the scaled integer, not the float: with 1 decimal, a register range of 0
    // to 1000 lets 0.0 to 100.0 through.
    c.SendsAs(f->lo, f->hi);
    return *this;
}

bool CTabSection::BlockFields(const char* key, std::vector<const CPageKey*>& fields, int perBlock) {
    // Blocks has to be called before any key that is looked up per block, since its count decides
    // how many fields are needed: 4 blocks of 3 numbers need 12 fields with the same key. Extra
    // fields are dropped.
    const size_t count = static_cast<size_t>(m_blockCount * perBlock);
    fields = m_fields ? m_fields->FindAll(key) : std::vector<const CPageKey*>();
    if (fields.size() >= count) {
        fields.resize(count);
        return true;
    }
    // With 5 of 6 fields found for "low" the name noted is "low#5", the zero-based index of the
    // first one lacking.
    Missing(std::string(key) + "#" + std::to_string(fields.size()), key, true);
    return false;
}

template <class T>
bool CTabSection::BlockMembers(const char* key, T* CRegMemberRef::*kind, std::vector<const CPageKey*>& fields,
                               std::vector<T*>& members, int perBlock) {
    if (!BlockFields(key, fields, perBlock)) return false;
    // kind picks the pointer to take from each field (pInt, pFloat or pText); one null among them
    // means a field of another type, and the key counts as missing. On false the failing codec is
    // already added, so callers just return. On true, fields is not empty, which is what lets them
    // use fields.front().
    members.clear();
    for (const CPageKey* f : fields) members.push_back(f->member.*kind);
    if (!fields.empty() && std::find(members.begin(), members.end(), nullptr) == members.end()) return true;
    Missing(key, key, true);
    return false;
}

// The label of each block's field.
static std::function<std::string(int)> labelsOf(const std::vector<const CPageKey*>& fields) {
    std::vector<std::string> labels;
    for (const CPageKey* f : fields) labels.push_back(f->label);
    return [labels](int b) { return labels[static_cast<size_t>(b)]; };
}


// Block b's run of perBlock members.
template <class T>
static std::function<std::vector<T*>(int)> runsOf(std::vector<T*> members, int perBlock) {
    return [members = std::move(members), perBlock](int b) {
        // With perBlock 3, block 2 gets members 6, 7 and 8.
        const auto first = members.begin() + static_cast<std::ptrdiff_t>(b) * perBlock;
        return std::vector<T*>(first, first + perBlock);
    };
}

CTabSection& CTabSection::KeyAt(const char* key) {
    std::vector<const CPageKey*> fields;
    std::vector<int*> members;
    if (!BlockMembers(key, &CRegMemberRef::pInt, fields, members)) return *this;
    IntAt(key, [members](int b) { return members[static_cast<size_t>(b)]; });
    Codec& c = *m_keys.back();
    c.label = labelsOf(fields);
    // The first block's field speaks for all blocks, both for edit and for the bounds, so the
    // fields under one key should agree in them.
    c.edit = fields.front()->edit;
    c.SendsAs(fields.front()->lo, fields.front()->hi);
    return *this;
}

CTabSection& CTabSection::ScaledAt(const char* pointKey, const char* key) {
    std::vector<const CPageKey*> fields;
    std::vector<float*> members;
    if (!BlockMembers(key, &CRegMemberRef::pFloat, fields, members)) return *this;
    ScaledAt(pointKey, key, [members](int b) { return members[static_cast<size_t>(b)]; });
    Codec& c = *m_keys.back();
    c.label = labelsOf(fields);
    c.SendsAs(INT_MIN, INT_MAX);
    return *this;
}

CTabSection& CTabSection::TextAt(const char* key, int maxBytes) {
    std::vector<const CPageKey*> fields;
    std::vector<CString*> members;
    if (!BlockMembers(key, &CRegMemberRef::pText, fields, members)) return *this;
    TextAt(key, [members](int b) { return members[static_cast<size_t>(b)]; }, maxBytes);
    m_keys.back()->label = labelsOf(fields);
    return *this;
}

CTabSection& CTabSection::IntsAt(const char* key, int perBlock, std::vector<std::pair<int, int>> ranges) {
    std::vector<const CPageKey*> fields;
    std::vector<int*> members;
    if (!BlockMembers(key, &CRegMemberRef::pInt, fields, members, perBlock)) return *this;
    IntsAt(key, runsOf(std::move(members), perBlock), std::move(ranges));
    Codec& c = *m_keys.back();
    c.partLabel = partLabelsOf(fields, perBlock);
    c.SendsAs(fields.front()->lo, fields.front()->hi);
    return *this;
}

CTabSection& CTabSection::FixedAt(const char* key, int perBlock, const char* pointKey) {
    std::vector<const CPageKey*> fields, pointFields;
    std::vector<float*> members;
    std::vector<int*> points;
    if (!BlockMembers(key, &CRegMemberRef::pFloat, fields, members, perBlock) ||
        !BlockMembers(pointKey, &CRegMemberRef::pInt, pointFields, points))
        return *this;
    // There are perBlock floats but one point per block: the whole run shares its block's
    // decimals.
    FixedAt(key, runsOf(std::move(members), perBlock), [points](int b) { return points[static_cast<size_t>(b)]; });
    Codec& c = *m_keys.back();
    c.partLabel = partLabelsOf(fields, perBlock);
    c.SendsAs(INT_MIN, INT_MAX);
    return *this;
}

CTabSection& CTabSection::Int(const char* key, int* member) {
    auto c = codec<IntCodec>(key, false);
    c->member = always(member);
    return Add(std::move(c));
}

CTabSection& CTabSection::Text(const char* key, CString* member, int maxBytes) {
    auto c = codec<TextCodec>(key, false);
    c->member = always(member);
    c->maxBytes = maxBytes;
    return Add(std::move(c));
}

CTabSection& CTabSection::Text(const char* key, std::function<CString()> get,
                               std::function<void(const CString&)> set, int maxBytes) {
    auto c = codec<TextCodec>(key, false);
    // member stays empty, which is how TextCodec knows to use get and set. The wrappers only drop
    // the block number.
    c->get = [get = std::move(get)](int) { return get(); };
    c->set = [set = std::move(set)](int, const CString& v) { set(v); };
    c->maxBytes = maxBytes;
    return Add(std::move(c));
}

CTabSection& CTabSection::Ints(const char* key, std::vector<int*> members, std::vector<std::pair<int, int>> ranges) {
    auto c = codec<IntsCodec>(key, false);
    c->members = always(std::move(members));
    // Copied with assign because the codec keeps wider pairs of long long, which register ranges
    // need as well.
    c->ranges.assign(ranges.begin(), ranges.end());
    return Add(std::move(c));
}

CTabSection& CTabSection::Sends(int lo, int hi) {
    if (!m_keys.empty()) {
        Codec& c = *m_keys.back();
        // Replaces the bounds the page field gave, for saving and reading alike, so it has to
        // follow the key it is meant for.
        c.SendsAs(lo, hi);
    }
    return *this;
}

CTabSection& CTabSection::Blocks(const char* blockLine, int count, bool blankAfterEach) {
    // A section has one kind of block: a second call replaces the line and the count, also for
    // block keys already added.
    m_blockLine = blockLine;
    m_blockCount = count;
    m_blankAfterBlock = blankAfterEach;
    m_hasBlocks = true;
    return *this;
}

CTabSection& CTabSection::IntAt(const char* key, std::function<int*(int block)> member) {
    auto c = codec<IntCodec>(key, true);
    c->member = std::move(member);
    return Add(std::move(c));
}

CTabSection& CTabSection::TextAt(const char* key, std::function<CString*(int block)> member, int maxBytes) {
    auto c = codec<TextCodec>(key, true);
    c->member = std::move(member);
    c->maxBytes = maxBytes;
    return Add(std::move(c));
}

CTabSection& CTabSection::IntsAt(const char* key, std::function<std::vector<int*>(int block)> members,
                                 std::vector<std::pair<int, int>> ranges) {
    auto c = codec<IntsCodec>(key, true);
    c->members = std::move(members);
    c->ranges.assign(ranges.begin(), ranges.end());
    return Add(std::move(c));
}

CTabSection& CTabSection::Fixed(const char* key, float* member, int decimals) {
    auto c = codec<FixedCodec>(key, false);
    c->members = always(std::vector<float*>{member});
    c->decimals = decimals;
    return Add(std::move(c));
}

CTabSection& CTabSection::FixedAt(const char* key, std::function<std::vector<float*>(int block)> members,
                                  std::function<int*(int block)> point) {
    auto c = codec<FixedCodec>(key, true);
    c->members = std::move(members);
    // The point is fetched through a function on each use, so a save sees the decimals as they are
    // at that moment.
    c->point = std::move(point);
    return Add(std::move(c));
}

CTabSection& CTabSection::ScaledAt(const char* pointKey, const char* key, std::function<float*(int block)> member) {
    auto c = codec<ScaledCodec>(key, true);
    c->pointKey = pointKey;
    c->member = std::move(member);
    return Add(std::move(c));
}

CTabSection& CTabSection::TextsAt(const char* key, std::function<std::vector<CString*>(int block)> members,
                                  int maxBytes) {
    auto c = codec<TextsCodec>(key, true);
    c->members = std::move(members);
    c->maxBytes = maxBytes;
    return Add(std::move(c));
}

CTabSection& CTabSection::Cut() {
    // Matters only for a text that has a limit; without maxBytes nothing is cut.
    if (!m_keys.empty()) m_keys.back()->cut = true;
    return *this;
}

CTabSection& CTabSection::Whole() {
    // Matters only for runs of ints or fixed floats, the codecs that read through ReadRun.
    if (!m_keys.empty()) m_keys.back()->whole = true;
    return *this;
}

CTabSection& CTabSection::Label(std::function<std::string(int block)> label) {
    if (!m_keys.empty()) {
        m_keys.back()->label = std::move(label);
        m_keys.back()->partLabel = nullptr;  // the line names every number the same
    }
    return *this;
}

CTabSection& CTabSection::Page(CRegPage& page) {
    m_owner = &page;
    // The codecs already added change owner too, so the last page given owns the whole section
    // wherever the call stands in the chain.
    for (auto& c : m_keys) c->owner = m_owner;
    return *this;
}

CTabSection& CTabSection::OnCommit(std::function<void()> fn) {
    m_onCommit.push_back(std::move(fn));
    return *this;
}

bool CTabSection::Write(CCfgWriter& w) const {
    if (m_owner) w.SetSectionPage(m_owner);
    w.Line(m_sectionLine);
    auto writeKey = [&w](const Codec& c, int block) {
        // The value must be made before the line is put out, because a self-scaled key writes its
        // count line from inside Write. Building both in one expression would hide that order.
        const std::string value = c.Write(w, block);
        w.Line(c.key + "\t" + value);
    };
    // Keys outside blocks come first whatever the order of the calls that added them; within each
    // group the order of adding is kept.
    for (const auto& c : m_keys)
        if (!c->inBlock) writeKey(*c, -1);
    if (m_hasBlocks) {
        for (int b = 0; b < m_blockCount; ++b) {
            // The file counts blocks from 1, so block 0 is written as number 1.
            w.Line(m_blockLine + "\t" + std::to_string(b + 1));
            for (const auto& c : m_keys)
                if (c->inBlock) writeKey(*c, b);
            if (m_blankAfterBlock) w.Line("");
        }
    }
    w.Line("[END]");
    return w.Ok();
}

bool CTabSection::Read(CCfgReader& r) const {
    std::string line;
    // The section line must be the very next line read; a section is not searched for.
    if (!r.ReadTabLine(line) || line != m_sectionLine) return false;

    // Zero-based, and valid before any block line has come: block keys found that early go to the
    // first block.
    int block = 0;
    TabReadState state;
    while (r.ReadTabLine(line)) {
        if (line == "[END]") break;
        const size_t tab = line.find('\t');
        // Empty lines, such as those after the blocks, and other lines without a tab are passed
        // over.
        if (tab == std::string::npos) continue;
        const std::string key = line.substr(0, tab);
        // Split at the first tab only, so a text value may hold tabs of its own.
        const std::string value = line.substr(tab + 1);
        if (m_hasBlocks && key == m_blockLine) {
            int n = 0;
            // With 4 blocks, the numbers 1 to 4 are accepted; checking here keeps the block index
            // within the member lists the codecs use.
            if (!leadingInt(value, n) || n < 1 || n > m_blockCount) return false;
            block = n - 1;
            continue;
        }
        // The first codec that claims the line takes it, by its own key or by its count key, so
        // such a name should be used once in a section. A line no codec claims is ignored, and a
        // key without a line leaves its member unstaged.
        for (const auto& c : m_keys) {
            const int at = c->inBlock ? block : -1;
            if (c->key == key) {
                // A refused value ends the read at once; what earlier lines staged is not taken
                // back here.
                if (!c->Read(r, value, at, state)) return false;
                break;
            }
            if (c->ReadsAlso(key)) {
                if (!c->ReadOther(value, at, state)) return false;
                break;
            }
        }
    }
    // Runs after the last line, when the staged decimals are final.
    for (const auto& check : state.atEnd)
        if (!check(r)) return false;
    // Staged only after every check has passed, and after the section's own members, so a refused
    // section adds none of these calls.
    for (const auto& fn : m_onCommit) r.Stage(fn);
    return true;
}

void CTabSection::WriteFileHeader(CCfgWriter& w, const char* header, const char* fileType, const char* version) {
    // The lines and their order must match ReadFileHeader, which compares each of them in full.
    w.Line(header);
    w.Line(std::string("FileType\t") + fileType);
    w.Line(std::string("Version\t") + version);
    w.Line("");
}

bool CTabSection::ReadFileHeader(CCfgReader& r, const char* header, const char* fileType, const char* version) {
    // Stops at the first line that differs, so a file of another type or version is refused before
    // any section is read. The empty line that ends the header is left to SkipSpace.
    return r.HeaderLine(header) && r.HeaderLine(std::string("FileType\t") + fileType) &&
           r.HeaderLine(std::string("Version\t") + version) && r.SkipSpace();
}
