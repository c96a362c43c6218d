#include "cfgfile/kvlayout.h"

#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdio>

#include <algorithm>

#include "cfgfile/pagekeys.h"
#include "core/numcodec.h"
#include "pages/common/regpage.h"

namespace {

// A decimal-point choice as the file carries it: -1 (none) or what a register's low byte holds;
// its low byte gives the decimals.
constexpr int kPointMin = -1;
constexpr int kPointMax = 255;
signed char DecimalsOf(int point) { return static_cast<signed char>(point & 0xFF); }


// "[CHAN %02d]" split around its conversion; width 0 when the conversion gives none.
struct BlockFormat {
    std::string before, after;
    int width = 0;
};

BlockFormat splitBlock(const std::string& fmt) {
    BlockFormat f;
    size_t pc = fmt.find('%');
    if (pc == std::string::npos) {
        f.before = fmt;
        return f;
    }
    f.before = fmt.substr(0, pc);
    size_t p = pc + 1;
    while (p < fmt.size() && fmt[p] == '0') ++p;
    while (p < fmt.size() && fmt[p] >= '0' && fmt[p] <= '9') f.width = f.width * 10 + (fmt[p++] - '0');
    if (p < fmt.size()) ++p;  // the 'd'
    f.after = fmt.substr(p);
    return f;
}

// Text of a pattern with its "%d" conversions filled in.
std::string fillPattern(const std::string& pattern, const std::vector<int>& values) {
    std::string out;
    size_t k = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 'd') {
            out += std::to_string(k < values.size() ? values[k] : 0);
            ++k;
            ++i;
        } else {
            out.push_back(pattern[i]);
        }
    }
    return out;
}

int countConversions(const std::string& pattern) {
    int n = 0;
    for (size_t i = 0; i + 1 < pattern.size(); ++i)
        if (pattern[i] == '%' && pattern[i + 1] == 'd') ++n, ++i;
    return n;
}

// The numbers of a line matching pattern's "%d" conversions (each within lo..hi where
// hasRange) and its line feed.
bool readPattern(CCfgReader& r, const std::string& pattern, bool hasRange, int lo, int hi, std::vector<int>& values) {
    size_t start = 0;
    for (size_t i = 0; i <= pattern.size(); ++i) {
        bool conv = i + 1 < pattern.size() && pattern[i] == '%' && pattern[i + 1] == 'd';
        if (conv || i == pattern.size()) {
            if (!r.Literal(pattern.substr(start, i - start))) return false;
            if (conv) {
                int v = 0;
                if (!r.ReadInt(v) || (hasRange && (v < lo || v > hi))) return false;
                values.push_back(v);
                ++i;
                start = i + 1;
            }
        }
    }
    return r.Literal("\n") && static_cast<int>(values.size()) == countConversions(pattern);
}

}  // namespace

struct CKvLayout::PairDef {
    float* member = nullptr;
    const int* point = nullptr;  // null: self-scaled
    std::string label;           // of the field it was taken from, for the messages
    CRegPage* owner = nullptr;   // the member's page
};

namespace {
// What a read carries from line to line: the halves of the pairs read so far.
struct PairRead {
    bool haveCount = false, haveValue = false;
    int count = 0, value = 0;
};
struct ReadState {
    std::vector<PairRead> pairs;
};
}  // namespace

// One line of the file (or a step between lines): how it is written and how it is read back.
struct CKvLayout::Line {
    virtual ~Line() = default;
    virtual void Write(CCfgWriter& w, const CKvLayout& lay) const = 0;
    virtual bool Read(CCfgReader& r, const CKvLayout& lay, ReadState& s) const = 0;
    // Takes a Range (the lines of integers); false for the others.
    virtual bool SetRange(int /*lo*/, int /*hi*/) { return false; }
    // Takes a Shown offset (the lines of one integer); false for the others.
    virtual bool SetShown(int /*plus*/) { return false; }
    // Writes its text cut to its limit (the lines of a text); false for the others.
    virtual bool SetCut() { return false; }
};

namespace {

using Line = CKvLayout::Line;

// A key line's "key=" on reading.
bool readKey(CCfgReader& r, const std::string& key) { return r.Literal(key + "="); }

// key= and a field of exactly width bytes (field cut or padded with zero bytes), then the line
// feed; read: the key, exactly width bytes, and the white space after them.
void writeField(CCfgWriter& w, const std::string& key, std::string field, int width) {
    field.resize(static_cast<size_t>(width), '\0');
    w.Append(key + "=");
    w.Line(field);
}
bool readField(CCfgReader& r, const std::string& key, int width, std::string& field) {
    if (!readKey(r, key) || !r.ReadBytes(field, static_cast<size_t>(width))) return false;
    r.SkipSpace();
    return true;
}

// ---- fixed lines ----

struct HeaderLine : Line {
    std::string header, version;
    HeaderLine(std::string h, std::string v) : header(std::move(h)), version(std::move(v)) {}
    void Write(CCfgWriter& w, const CKvLayout&) const override {
        w.Line(header);
        w.Line(version);
        w.Line("");
    }
    bool Read(CCfgReader& r, const CKvLayout&, ReadState&) const override {
        if (!r.HeaderLine(header) || !r.HeaderLine(version)) return false;
        r.SkipSpace();  // the empty line
        return true;
    }
};

struct LiteralLine : Line {
    std::string text;
    explicit LiteralLine(std::string t) : text(std::move(t)) {}
    void Write(CCfgWriter& w, const CKvLayout&) const override { w.Line(text); }
    bool Read(CCfgReader& r, const CKvLayout&, ReadState&) const override { return r.Literal(text + "\n"); }
};

struct BlankLine : Line {
    void Write(CCfgWriter& w, const CKvLayout&) const override { w.Line(""); }
    bool Read(CCfgReader& r, const CKvLayout&, ReadState&) const override {
        r.SkipSpace();
        return true;
    }
};

struct BlockLine : Line {
    std::string fmt, readFmt;
    int number;
    BlockLine(std::string f, int n, std::string rf) : fmt(std::move(f)), readFmt(std::move(rf)), number(n) {}
    void Write(CCfgWriter& w, const CKvLayout&) const override {
        char buf[128];
        std::snprintf(buf, sizeof buf, fmt.c_str(), number);
        w.Line(buf);
    }
    bool Read(CCfgReader& r, const CKvLayout&, ReadState&) const override {
        const std::string& pattern = readFmt.empty() ? fmt : readFmt;
        BlockFormat f = splitBlock(pattern);
        if (!r.Literal(f.before)) return false;
        int ignored = 0;
        if (pattern.find('%') != std::string::npos && !r.ReadInt(ignored, f.width)) return false;
        return r.Literal(f.after + "\n");
    }
};

// ---- steps between lines ----

struct OnWriteStep : Line {
    std::function<void()> fn;
    explicit OnWriteStep(std::function<void()> f) : fn(std::move(f)) {}
    void Write(CCfgWriter&, const CKvLayout&) const override { fn(); }
    bool Read(CCfgReader&, const CKvLayout&, ReadState&) const override { return true; }
};

struct OnCommitStep : Line {
    std::function<void()> fn;
    explicit OnCommitStep(std::function<void()> f) : fn(std::move(f)) {}
    void Write(CCfgWriter&, const CKvLayout&) const override {}
    bool Read(CCfgReader& r, const CKvLayout&, ReadState&) const override {
        r.Stage(fn);
        return true;
    }
};

struct PageStep : Line {
    const CPropertyPage* page;
    explicit PageStep(const CPropertyPage* p) : page(p) {}
    void Write(CCfgWriter& w, const CKvLayout&) const override { w.SetSectionPage(page); }
    bool Read(CCfgReader&, const CKvLayout&, ReadState&) const override { return true; }
};

// A key no field of the page carries: nothing can be written or read.
struct MissingLine : Line {
    void Write(CCfgWriter& w, const CKvLayout&) const override { w.Fail(); }
    bool Read(CCfgReader&, const CKvLayout&, ReadState&) const override { return false; }
};

// ---- numbers ----

// key=%d; the value comes from get and goes to stage, within an optional range.
struct IntLine : Line {
    std::string key;
    std::function<int()> get;
    std::function<void(CCfgReader&, int)> stage;
    std::string label;  // names the field in the messages of a refused save
    bool edit = false;  // the field is an edit: a -1 is out of range, not nothing chosen
    bool hasRange = false;
    int lo = 0, hi = 0;
    int shown = 0;  // the file carries the value + shown

    bool SetRange(int l, int h) override {
        hasRange = true, lo = l, hi = h;
        return true;
    }
    bool SetShown(int plus) override {
        shown = plus;
        get = [held = std::move(get), plus] {
            return static_cast<int>(std::clamp<long long>(static_cast<long long>(held()) + plus, INT_MIN, INT_MAX));
        };
        return true;
    }
    void Write(CCfgWriter& w, const CKvLayout&) const override {
        const int v = get();
        if (hasRange && (v < lo || v > hi)) w.FailRange(key, v, lo, hi, label, edit);  // reading refuses it
        w.Printf("%s=%d\n", key.c_str(), v);
    }
    bool Read(CCfgReader& r, const CKvLayout&, ReadState&) const override {
        int v = 0;
        if (!readKey(r, key) || !r.ReadInt(v) || !r.Literal("\n")) return false;
        if (hasRange && (v < lo || v > hi)) return false;
        const long long held = static_cast<long long>(v) - shown;
        if (held < INT_MIN || held > INT_MAX) return false;  // the writer could not write it again
        stage(r, static_cast<int>(held));
        return true;
    }
};

std::unique_ptr<IntLine> intOf(const char* key, int* member, CRegPage* owner, std::string label, bool edit = false) {
    auto l = std::make_unique<IntLine>();
    l->key = key;
    l->label = std::move(label);
    l->edit = edit;
    l->get = [member] { return *member; };
    l->stage = [member, owner](CCfgReader& r, int v) { r.StageInt(member, v, owner); };
    return l;
}

// key=%d of member x 10 rounded to nearest, within an optional range of that integer.
struct TenthsLine : Line {
    std::string key;
    float* member;
    std::string label;
    CRegPage* owner;
    bool hasRange = false;  // of the integer written
    int lo = 0, hi = 0;
    TenthsLine(std::string k, float* m, std::string lab, CRegPage* o)
        : key(std::move(k)), member(m), label(std::move(lab)), owner(o) {}
    bool SetRange(int l, int h) override {
        hasRange = true, lo = l, hi = h;
        return true;
    }
    void Write(CCfgWriter& w, const CKvLayout&) const override {
        int v = 0;
        if (!numcodec::ScaledInt(*member, 1, v)) w.FailScaledRange(key, INT_MIN, INT_MAX, 1, label);
        else if (hasRange && (v < lo || v > hi)) w.FailRange(key, v, lo, hi, label);  // reading refuses it
        w.Printf("%s=%d\n", key.c_str(), v);
    }
    bool Read(CCfgReader& r, const CKvLayout&, ReadState&) const override {
        int v = 0;
        if (!readKey(r, key) || !r.ReadInt(v) || !r.Literal("\n")) return false;
        if (hasRange && (v < lo || v > hi)) return false;
        const float f = static_cast<float>(v) / 10.0f;
        int again = 0;
        if (!numcodec::ScaledInt(f, 1, again)) return false;  // the writer could not write it again
        r.StageFloat(member, f, owner);
        return true;
    }
};

// key=%f.
struct FloatLine : Line {
    std::string key;
    float* member;
    std::string label;
    CRegPage* owner;
    FloatLine(std::string k, float* m, std::string lab, CRegPage* o)
        : key(std::move(k)), member(m), label(std::move(lab)), owner(o) {}
    void Write(CCfgWriter& w, const CKvLayout&) const override {
        if (!std::isfinite(*member)) w.FailFloatRange(key, label);  // "inf" would not read back
        w.Printf("%s=%f\n", key.c_str(), static_cast<double>(*member));
    }
    bool Read(CCfgReader& r, const CKvLayout&, ReadState&) const override {
        float v = 0;
        if (!readKey(r, key) || !r.ReadFloat(v) || !r.Literal("\n")) return false;
        r.StageFloat(member, v, owner);
        return true;
    }
};

// key=%f of an int member; read: rounded to nearest and clamped to the int range.
struct WholeAsFloatLine : Line {
    std::string key;
    int* member;
    CRegPage* owner;
    WholeAsFloatLine(std::string k, int* m, CRegPage* o) : key(std::move(k)), member(m), owner(o) {}
    void Write(CCfgWriter& w, const CKvLayout&) const override {
        w.Printf("%s=%f\n", key.c_str(), static_cast<double>(static_cast<float>(*member)));
    }
    bool Read(CCfgReader& r, const CKvLayout&, ReadState&) const override {
        float v = 0;
        if (!readKey(r, key) || !r.ReadFloat(v) || !r.Literal("\n")) return false;
        r.StageInt(member, numcodec::RoundToInt(v), owner);
        return true;
    }
};

// A line of several "%d" numbers ("IP=%d.%d.%d.%d").
struct IntsLine : Line {
    std::string pattern;
    std::function<std::vector<int>()> get;
    std::function<void(CCfgReader&, std::vector<int>)> stage;
    std::string label;  // for the messages
    bool hasRange = false;
    int lo = 0, hi = 0;

    bool SetRange(int l, int h) override {
        hasRange = true, lo = l, hi = h;
        return true;
    }
    void Write(CCfgWriter& w, const CKvLayout&) const override {
        const std::vector<int> values = get();
        for (const int v : values)
            if (hasRange && (v < lo || v > hi)) w.FailRange(pattern.substr(0, pattern.find('=')), v, lo, hi, label);
        w.Line(fillPattern(pattern, values));
    }
    bool Read(CCfgReader& r, const CKvLayout&, ReadState&) const override {
        std::vector<int> values;
        if (!readPattern(r, pattern, hasRange, lo, hi, values)) return false;
        stage(r, std::move(values));
        return true;
    }
};

// The same of page fields' int members: a value that cannot be written is named by its field.
struct KeyIntsLine : IntsLine {
    std::vector<CPageKey> fields;
    void Write(CCfgWriter& w, const CKvLayout&) const override {
        const std::string key = pattern.substr(0, pattern.find('='));
        for (const CPageKey& f : fields)
            if (const int v = *f.member.pInt; hasRange && (v < lo || v > hi))
                w.FailRange(key, v, lo, hi, f.label);
        w.Line(fillPattern(pattern, get()));
    }
};

// key=%d.%d.%d.%d of an address held in four octet members or in one of 32 bits.
struct AddressLine : Line {
    std::string key;
    std::vector<CPageKey> fields;  // four octets, first first; or the whole address

    std::vector<int> Octets() const {
        if (fields.size() == 4) return {*fields[0].member.pInt, *fields[1].member.pInt, *fields[2].member.pInt,
                                        *fields[3].member.pInt};
        std::vector<int> octets(4);
        numcodec::UnpackIpv4FirstHigh(static_cast<DWORD>(*fields[0].member.pInt), std::span<int, 4>(octets.data(), 4));
        return octets;
    }
    void Write(CCfgWriter& w, const CKvLayout&) const override {
        const std::vector<int> octets = Octets();
        for (size_t k = 0; k < octets.size(); ++k)
            if (octets[k] < 0 || octets[k] > 255) {
                const CPageKey& f = fields[fields.size() == 4 ? k : 0];
                w.FailRange(key, octets[k], 0, 255, f.label);
            }
        w.Line(fillPattern(key + "=%d.%d.%d.%d", octets));
    }
    bool Read(CCfgReader& r, const CKvLayout&, ReadState&) const override {
        std::vector<int> o;
        if (!readPattern(r, key + "=%d.%d.%d.%d", true, 0, 255, o)) return false;
        if (fields.size() == 4) {
            for (size_t k = 0; k < 4; ++k) r.StageInt(fields[k].member.pInt, o[k], fields[k].page);
        } else {
            const DWORD v = numcodec::PackIpv4FirstHigh(std::span<const int, 4>(o.data(), 4));
            r.StageInt(fields[0].member.pInt, static_cast<int>(v), fields[0].page);
        }
        return true;
    }
};

// ---- texts ----

// A text that holds a carriage return or a line feed, which reading would take as (part of) the
// line's end, stops the save, naming its field; reading refuses such a text in turn.
bool hasLineEnd(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }
void checkLineEnds(CCfgWriter& w, const std::string& key, const std::string& text, const std::string& label) {
    if (hasLineEnd(text)) w.FailLineEnd(key, label);
}

// The text member of a page field, and what a line of it takes from the field.
struct TextMember {
    std::string key;
    CString* member;
    std::string label;  // names the field in the messages of a refused save
    CRegPage* owner;
    bool cut = false;   // written cut to its limit (Cut)
};

// key= and the text up to the line feed; read back cut to maxBytes at a whole character.
struct TextLine : Line, TextMember {
    int maxBytes;
    TextLine(TextMember m, int limit) : TextMember(std::move(m)), maxBytes(limit) {}
    bool SetCut() override { return cut = true; }
    void Write(CCfgWriter& w, const CKvLayout&) const override {
        const std::string text = (cut ? numcodec::CutGbk(*member, maxBytes) : *member).str();
        checkLineEnds(w, key, text, label);
        w.Append(key);
        w.Append("=");
        w.Line(text);
    }
    bool Read(CCfgReader& r, const CKvLayout&, ReadState&) const override {
        std::string line;
        if (!readKey(r, key) || !r.ReadText(line, -1)) return false;
        r.SkipSpace();  // as after every other line: empty lines and indents
        // A longer text keeps what the instrument's reader keeps; the rest of its line is dropped.
        const std::string text = numcodec::CutGbk(CString(line), maxBytes).str();
        if (hasLineEnd(text)) return false;  // a carriage return of its own
        r.StageText(member, CString(text), owner);
        return true;
    }
};

// key= and exactly width bytes, zero-padded.
struct FixedTextLine : Line, TextMember {
    int width;
    FixedTextLine(TextMember m, int wd) : TextMember(std::move(m)), width(wd) {}
    bool SetCut() override { return cut = true; }
    void Write(CCfgWriter& w, const CKvLayout&) const override {
        const CString held = cut ? numcodec::CutGbk(*member, width - 1) : *member;
        const std::string text = held.str().substr(0, static_cast<size_t>(width));
        checkLineEnds(w, key, text, label);  // a CR before the line's feed would be taken with it
        writeField(w, key, text, width);
    }
    bool Read(CCfgReader& r, const CKvLayout&, ReadState&) const override {
        std::string field;
        if (!readField(r, key, width, field)) return false;
        std::string text = field.substr(0, static_cast<size_t>(std::max(0, width - 1)));
        text = text.substr(0, text.find('\0'));
        if (hasLineEnd(text)) return false;
        r.StageText(member, CString(text), owner);
        return true;
    }
};

// key= and the width-byte entry of a table of texts that an index member picks.
struct TableTextLine : Line {
    std::string key;
    int* member;
    std::vector<std::string> table;
    int width;
    bool hasRange = false;
    int lo = 0, hi = 0;
    CRegPage* owner;
    std::string label;
    TableTextLine(std::string k, int* m, std::vector<std::string> t, int wd, CRegPage* o, std::string lab)
        : key(std::move(k)), member(m), table(std::move(t)), width(wd), owner(o), label(std::move(lab)) {}

    bool SetRange(int l, int h) override {
        hasRange = true, lo = l, hi = h;
        return true;
    }
    void Write(CCfgWriter& w, const CKvLayout&) const override {
        // Nothing chosen, or an index no entry holds, goes out as an empty field, which reads
        // back as nothing chosen (or as the code read, on the page that read it).
        std::string field;
        const int v = *member;
        const int least = hasRange ? lo : 0;
        if (v >= 0 && static_cast<size_t>(v) < table.size())
            field = table[static_cast<size_t>(v)].substr(0, static_cast<size_t>(width));
        else if (v != -1 && (v < least || (hasRange && v > hi)))
            w.FailRange(key, v, least, hasRange ? hi : static_cast<long long>(table.size()) - 1, label);
        writeField(w, key, field, width);
    }
    bool Read(CCfgReader& r, const CKvLayout&, ReadState&) const override {
        std::string field;
        if (!readField(r, key, width, field)) return false;
        for (size_t k = field.size(); k > 1 && field[k - 1] == ' '; --k) field[k - 1] = '\0';
        std::string text = field.substr(0, field.find('\0'));
        size_t index = 0;
        while (index < table.size() && table[index] != text) ++index;
        if (index < table.size()) {
            r.StageInt(member, static_cast<int>(index), owner);
        } else if (text.empty()) {
            // What the writer wrote for a code no entry holds: a member holding such a code
            // (one read) keeps it; any other is left with nothing chosen.
            r.Stage([m = member, entries = static_cast<int>(table.size()), o = owner] {
                if (*m < entries) *m = -1;
                CRegPage::LoadedInto(o, *m);
            });
        } else {
            r.StageInt(member, -1, owner);  // a text no entry holds: nothing chosen
        }
        return true;
    }
};

// key= and bytes that carry nothing.
struct FillerLine : Line {
    std::string key, bytes;
    FillerLine(std::string k, std::string b) : key(std::move(k)), bytes(std::move(b)) {}
    void Write(CCfgWriter& w, const CKvLayout&) const override {
        w.Append(key + "=");
        w.Line(bytes);
    }
    bool Read(CCfgReader& r, const CKvLayout&, ReadState&) const override {
        std::string field;
        if (!readKey(r, key) || !r.ReadBytes(field, bytes.size())) return false;
        r.SkipSpace();
        return true;
    }
};

// ---- decimal-count pairs ----


// Decimal count and scaled integer of a pair as it stands; false when it cannot be written. By
// point, the count is the point itself and its low byte the decimals (outside 1..6: unscaled).
bool pairNow(const CKvLayout::PairDef& p, int& count, int& value) {
    if (p.point) {
        count = *p.point;
        return numcodec::ScaledInt(*p.member, DecimalsOf(count), value);
    }
    return numcodec::FixedSelfScaled(*p.member, count, value);
}

// One of the two lines of a pair: its count (key_point=%d) or its scaled value (key=%d).
struct PairLine : Line {
    std::string key;
    int pair;
    bool count;
    PairLine(std::string k, int p, bool c) : key(std::move(k)), pair(p), count(c) {}
    void Write(CCfgWriter& w, const CKvLayout& lay) const override;
    bool Read(CCfgReader& r, const CKvLayout& lay, ReadState& s) const override;
};

}  // namespace

void PairLine::Write(CCfgWriter& w, const CKvLayout& lay) const {
    int n = 0, value = 0;
    const CKvLayout::PairDef& p = lay.PairAt(pair);
    if (!pairNow(p, n, value)) {
        // The value times 10^n must fit an int (n fixed, or 0 at the least).
        if (std::isfinite(*p.member))
            w.FailScaledRange(key, INT_MIN, INT_MAX, p.point ? (*p.point & 0xFF) : 0, p.label);
        else
            w.FailFloatRange(key, p.label);
    }
    const int lo = p.point ? kPointMin : 0, hi = p.point ? kPointMax : 6;
    if (count && (n < lo || n > hi)) w.FailRange(key, n, lo, hi);
    w.Printf("%s=%d\n", key.c_str(), count ? n : value);
}

bool PairLine::Read(CCfgReader& r, const CKvLayout& lay, ReadState& s) const {
    int v = 0;
    if (!readKey(r, key) || !r.ReadInt(v) || !r.Literal("\n")) return false;
    const CKvLayout::PairDef& p = lay.PairAt(pair);
    PairRead& pr = s.pairs[static_cast<size_t>(pair)];
    if (count) {
        if (p.point ? v < kPointMin || v > kPointMax : v < 0 || v > 6) return false;
        pr.haveCount = true;
        pr.count = v;
    } else {
        pr.haveValue = true;
        pr.value = v;
    }
    if (pr.haveCount && pr.haveValue) {
        const float f = numcodec::Unscale(pr.value, DecimalsOf(pr.count));
        // What the writer could not write again is refused: by point, at the decimals the
        // channel holds once the file is in.
        int n = 0, scaled = 0;
        if (p.point ? !numcodec::ScaledInt(f, DecimalsOf(r.StagedInt(*p.point)), scaled) : !numcodec::FixedSelfScaled(f, n, scaled))
            return false;
        r.StageFloat(p.member, f, p.owner);
        pr = PairRead{};
    }
    return true;
}

// ---- the layout ----

CKvLayout::CKvLayout() = default;
CKvLayout::~CKvLayout() = default;
CKvLayout::CKvLayout(CKvLayout&&) noexcept = default;
CKvLayout& CKvLayout::operator=(CKvLayout&&) noexcept = default;

CKvLayout& CKvLayout::Add(std::unique_ptr<Line> line) {
    m_lines.push_back(std::move(line));
    return *this;
}

int CKvLayout::Size() const { return static_cast<int>(m_lines.size()); }

std::vector<std::string> CKvLayout::MissingKeys() const { return m_missing; }

const CKvLayout::PairDef& CKvLayout::PairAt(int pair) const { return *m_pairs[static_cast<size_t>(pair)]; }

CKvLayout& CKvLayout::Header(const char* headerLine, const char* versionLine) {
    return Add(std::make_unique<HeaderLine>(headerLine, versionLine));
}

CKvLayout& CKvLayout::Section(const char* line) { return Add(std::make_unique<LiteralLine>(line)); }

CKvLayout& CKvLayout::Blank() { return Add(std::make_unique<BlankLine>()); }

CKvLayout& CKvLayout::Block(const char* fmt, int number) { return Add(std::make_unique<BlockLine>(fmt, number, "")); }

CKvLayout& CKvLayout::Block(const char* fmt, int number, const char* readFmt) {
    return Add(std::make_unique<BlockLine>(fmt, number, readFmt));
}

const CPageKeys& CKvLayout::KeysOf(CRegPage& page) {
    for (const auto& p : m_pages)
        if (&p->Page() == &page) return *p;
    m_pages.push_back(std::make_unique<CPageKeys>(page));
    return *m_pages.back();
}

CKvLayout& CKvLayout::Fields(CRegPage& page) {
    m_fields = &KeysOf(page);
    return Page(&page);
}

CKvLayout& CKvLayout::Key(const char* key, int item) { return KeyAs(key, key, item); }

CKvLayout& CKvLayout::KeyAs(const char* fileKey, const char* key, int item) {
    const CPageKey* f = m_fields ? m_fields->Find(key, item) : nullptr;
    if (f && f->member.pInt) return Add(intOf(fileKey, f->member.pInt, f->page, f->label, f->edit));
    if (f && f->member.pFloat) return Add(std::make_unique<FloatLine>(fileKey, f->member.pFloat, f->label, f->page));
    if (f && f->member.pText && f->width > 0)
        return Add(std::make_unique<TextLine>(TextMember{fileKey, f->member.pText, f->label, f->page}, f->width));
    return Missing(key, item);
}

CKvLayout& CKvLayout::FixedText(const char* key, int width, int item, const char* fileKey) {
    const CPageKey* f = m_fields ? m_fields->Find(key, item) : nullptr;
    if (!f || !f->member.pText) return Missing(key, item);
    return Add(std::make_unique<FixedTextLine>(TextMember{fileKey ? fileKey : key, f->member.pText, f->label, f->page},
                                               width));
}

CKvLayout& CKvLayout::Cut() {
    if (!m_lines.empty()) m_lines.back()->SetCut();
    return *this;
}

CKvLayout& CKvLayout::Missing(const char* key, int item) {
    NoteMissing(key, item);
    return Add(std::make_unique<MissingLine>());
}

void CKvLayout::NoteMissing(const char* key, int item) {
    m_missing.push_back(item ? std::string(key) + "#" + std::to_string(item) : std::string(key));
}

CKvLayout& CKvLayout::Address(const char* key, const char* fileKey) {
    auto l = std::make_unique<AddressLine>();
    l->key = fileKey ? fileKey : key;
    for (int item = 0; item < 4; ++item) {
        const CPageKey* f = m_fields ? m_fields->Find(key, item) : nullptr;
        if (!f || !f->member.pInt) break;
        l->fields.push_back(*f);
    }
    if (l->fields.size() != 1 && l->fields.size() != 4) return Missing(key, 0);
    return Add(std::move(l));
}

CKvLayout& CKvLayout::KeyInts(const char* pattern, const char* key, std::initializer_list<CRegPage*> pages) {
    std::vector<CPageKey> fields;
    const size_t wanted = static_cast<size_t>(countConversions(pattern));
    for (CRegPage* page : pages) {
        const CPageKeys& keys = KeysOf(*page);
        for (int item = 0; fields.size() < wanted; ++item) {
            const CPageKey* f = keys.Find(key, item);
            if (!f || !f->member.pInt) break;
            fields.push_back(*f);
        }
    }
    if (fields.size() != wanted) return Missing(key, static_cast<int>(fields.size()));
    return KeyIntsOf(pattern, std::move(fields), {});
}

CKvLayout& CKvLayout::KeyRow(const char* pattern, int row, const char* key, CRegPage& page, int firstItem) {
    std::vector<CPageKey> fields;
    const size_t wanted = static_cast<size_t>(countConversions(pattern)) - 1;
    const CPageKeys& keys = KeysOf(page);
    for (int item = firstItem; fields.size() < wanted; ++item) {
        const CPageKey* f = keys.Find(key, item);
        if (!f || !f->member.pInt) return Missing(key, item);
        fields.push_back(*f);
    }
    return KeyIntsOf(pattern, std::move(fields), {row});
}

// The line of fields' int members after the fixed numbers lead (written, not stored on reading).
CKvLayout& CKvLayout::KeyIntsOf(const char* pattern, std::vector<CPageKey> fields, std::vector<int> lead) {
    auto l = std::make_unique<KeyIntsLine>();
    l->pattern = pattern;
    l->fields = fields;
    l->get = [fields, lead] {
        std::vector<int> values = lead;
        for (const CPageKey& f : fields) values.push_back(*f.member.pInt);
        return values;
    };
    l->stage = [fields, skip = lead.size()](CCfgReader& r, std::vector<int> values) {
        for (size_t k = 0; k < fields.size(); ++k) r.StageInt(fields[k].member.pInt, values[skip + k], fields[k].page);
    };
    return Add(std::move(l));
}

CKvLayout& CKvLayout::WholeAsFloat(const char* key, int item) {
    const CPageKey* f = m_fields ? m_fields->Find(key, item) : nullptr;
    if (f && f->member.pInt) return Add(std::make_unique<WholeAsFloatLine>(key, f->member.pInt, f->page));
    return Missing(key, item);
}

CRegMemberRef CKvLayout::FieldMember(const char* key, int item) const {
    const CPageKey* f = m_fields ? m_fields->Find(key, item) : nullptr;
    return f ? f->member : CRegMemberRef{};
}

CKvLayout& CKvLayout::Keys(std::initializer_list<const char*> keys, int item) {
    for (const char* k : keys) Key(k, item);
    return *this;
}

std::string CKvLayout::LabelOf(const std::string& key, int item) const {
    const CPageKey* f = m_fields ? m_fields->Find(key, item) : nullptr;
    return f ? f->label : std::string();
}

CKvLayout& CKvLayout::Int(const char* key, std::function<int()> get, std::function<void(int)> set) {
    auto l = std::make_unique<IntLine>();
    l->key = key;
    l->label = LabelOf(key);
    const CPageKey* f = m_fields ? m_fields->Find(key) : nullptr;
    l->edit = f && f->edit;
    l->get = std::move(get);
    l->stage = [set = std::move(set)](CCfgReader& r, int v) { r.Stage([set, v] { set(v); }); };
    return Add(std::move(l));
}

CKvLayout& CKvLayout::Ints(const char* pattern, std::function<std::vector<int>()> get,
                           std::function<void(const std::vector<int>&)> set) {
    auto l = std::make_unique<IntsLine>();
    l->pattern = pattern;
    l->label = LabelOf(l->pattern.substr(0, l->pattern.find('=')));
    l->get = std::move(get);
    l->stage = [set = std::move(set)](CCfgReader& r, std::vector<int> values) {
        r.Stage([set, values = std::move(values)] { set(values); });
    };
    return Add(std::move(l));
}

CKvLayout& CKvLayout::Shown(int plus) {
    for (auto i = m_lines.rbegin(); i != m_lines.rend(); ++i)
        if ((*i)->SetShown(plus)) break;
    return *this;
}

CKvLayout& CKvLayout::Range(int lo, int hi) {
    for (auto i = m_lines.rbegin(); i != m_lines.rend(); ++i)
        if ((*i)->SetRange(lo, hi)) break;
    return *this;
}

CKvLayout& CKvLayout::TableText(const char* key, std::vector<std::string> table, int width) {
    const CPageKey* f = m_fields ? m_fields->Find(key) : nullptr;
    if (f && f->member.pInt)
        return Add(std::make_unique<TableTextLine>(key, f->member.pInt, std::move(table), width, f->page, f->label));
    return Missing(key, 0);
}

CKvLayout& CKvLayout::Tenths(const char* key, int item) {
    const CPageKey* f = m_fields ? m_fields->Find(key, item) : nullptr;
    if (f && f->member.pFloat) return Add(std::make_unique<TenthsLine>(key, f->member.pFloat, f->label, f->page));
    return Missing(key, item);
}

CKvLayout& CKvLayout::Filler(const char* key, std::string bytes) {
    return Add(std::make_unique<FillerLine>(key, std::move(bytes)));
}

int CKvLayout::Pair(const char* key, int item, const int* point) {
    const CPageKey* f = m_fields ? m_fields->Find(key, item) : nullptr;
    if (!f || !f->member.pFloat) NoteMissing(key, item);
    auto p = std::make_unique<PairDef>();
    p->point = point;
    if (f) {
        p->member = f->member.pFloat;
        p->label = f->label;
        p->owner = f->page;
    }
    m_pairs.push_back(std::move(p));
    return static_cast<int>(m_pairs.size()) - 1;
}

CKvLayout& CKvLayout::PairCount(const char* key, int pair) {
    if (!PairAt(pair).member) return Add(std::make_unique<MissingLine>());
    return Add(std::make_unique<PairLine>(key, pair, true));
}

CKvLayout& CKvLayout::PairValue(const char* key, int pair) {
    if (!PairAt(pair).member) return Add(std::make_unique<MissingLine>());
    return Add(std::make_unique<PairLine>(key, pair, false));
}

CKvLayout& CKvLayout::Page(const CPropertyPage* page) { return Add(std::make_unique<PageStep>(page)); }

CKvLayout& CKvLayout::OnWrite(std::function<void()> fn) { return Add(std::make_unique<OnWriteStep>(std::move(fn))); }

CKvLayout& CKvLayout::OnCommit(std::function<void()> fn) { return Add(std::make_unique<OnCommitStep>(std::move(fn))); }

bool CKvLayout::Write(CCfgWriter& w) const {
    for (const auto& line : m_lines) line->Write(w, *this);
    return w.Ok();
}

bool CKvLayout::Read(CCfgReader& r) const {
    ReadState s;
    s.pairs.resize(m_pairs.size());
    for (const auto& line : m_lines)
        if (!line->Read(r, *this, s)) return false;
    return true;
}
