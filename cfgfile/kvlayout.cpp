#include "cfgfile/kvlayout.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <algorithm>

#include "cfgfile/recordersections.h"
#include "core/numcodec.h"

namespace {

enum class Kind {
    Header, Literal, Blank, Block, Int, Float, Text, FixedText, TableText, Filler, Ints, PairCount, PairValue, OnWrite,
    OnCommit, Page
};

using numcodec::kPow10;

// The range a float member's message gives when it is not finite.
const char kFloatMin[] = "-3.40282e+38";
const char kFloatMax[] = "3.40282e+38";

// The scaled integer of value with n decimals, when it fits an int.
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

}  // namespace

struct CKvLayout::PairDef {
    float* member = nullptr;
    const int* point = nullptr;  // null: self-scaled
};

struct CKvLayout::Item {
    Kind kind = Kind::Literal;
    std::string key;    // key, section line, header line, pattern
    std::string extra;  // version line
    int number = 0;     // block number, pair index
    int* pInt = nullptr;
    signed char* pByte = nullptr;
    float* pFloat = nullptr;
    bool tenths = false;
    CString* pText = nullptr;
    char* pField = nullptr;
    int maxBytes = -1;
    std::vector<int*> ints;
    std::function<int()> getInt;
    std::function<void(int)> setInt;
    std::function<std::vector<int>()> getInts;
    std::function<void(const std::vector<int>&)> setInts;
    std::function<CString()> getText;
    std::function<void(const CString&)> setText;
    std::function<void()> fn;
    const CPropertyPage* page = nullptr;
    std::vector<std::string> table;
    bool hasRange = false;
    int lo = 0, hi = 0;
};

CKvLayout::CKvLayout() = default;
CKvLayout::~CKvLayout() = default;
CKvLayout::CKvLayout(CKvLayout&&) noexcept = default;
CKvLayout& CKvLayout::operator=(CKvLayout&&) noexcept = default;

CKvLayout::Item& CKvLayout::Add() {
    m_items.push_back(std::make_unique<Item>());
    return *m_items.back();
}

int CKvLayout::Size() const { return static_cast<int>(m_items.size()); }

CKvLayout& CKvLayout::Header(const char* headerLine, const char* versionLine) {
    Item& it = Add();
    it.kind = Kind::Header;
    it.key = headerLine;
    it.extra = versionLine;
    return *this;
}

CKvLayout& CKvLayout::Section(const char* line) {
    Item& it = Add();
    it.kind = Kind::Literal;
    it.key = line;
    return *this;
}

CKvLayout& CKvLayout::Blank() {
    Add().kind = Kind::Blank;
    return *this;
}

CKvLayout& CKvLayout::Block(const char* fmt, int number) {
    Item& it = Add();
    it.kind = Kind::Block;
    it.key = fmt;
    it.number = number;
    return *this;
}

CKvLayout& CKvLayout::Block(const char* fmt, int number, const char* readFmt) {
    Block(fmt, number);
    m_items.back()->extra = readFmt;
    return *this;
}

CKvLayout& CKvLayout::Int(const char* key, int* member) {
    Item& it = Add();
    it.kind = Kind::Int;
    it.key = key;
    it.pInt = member;
    return *this;
}

CKvLayout& CKvLayout::Int(const char* key, std::function<int()> get, std::function<void(int)> set) {
    Item& it = Add();
    it.kind = Kind::Int;
    it.key = key;
    it.getInt = std::move(get);
    it.setInt = std::move(set);
    return *this;
}

CKvLayout& CKvLayout::Byte(const char* key, signed char* member) {
    Item& it = Add();
    it.kind = Kind::Int;
    it.key = key;
    it.pByte = member;
    it.hasRange = true;
    it.lo = -128;
    it.hi = 127;
    return *this;
}

CKvLayout& CKvLayout::Float(const char* key, float* member) {
    Item& it = Add();
    it.kind = Kind::Float;
    it.key = key;
    it.pFloat = member;
    return *this;
}

CKvLayout& CKvLayout::Tenths(const char* key, float* member) {
    Item& it = Add();
    it.kind = Kind::Int;
    it.key = key;
    it.pFloat = member;
    it.tenths = true;
    return *this;
}

CKvLayout& CKvLayout::Ints(const char* pattern, std::vector<int*> members) {
    Item& it = Add();
    it.kind = Kind::Ints;
    it.key = pattern;
    it.ints = std::move(members);
    return *this;
}

CKvLayout& CKvLayout::Ints(const char* pattern, std::function<std::vector<int>()> get,
                           std::function<void(const std::vector<int>&)> set) {
    Item& it = Add();
    it.kind = Kind::Ints;
    it.key = pattern;
    it.getInts = std::move(get);
    it.setInts = std::move(set);
    return *this;
}

CKvLayout& CKvLayout::Range(int lo, int hi) {
    for (auto i = m_items.rbegin(); i != m_items.rend(); ++i) {
        Item& it = **i;
        if (it.kind == Kind::Int || it.kind == Kind::Ints || it.kind == Kind::TableText) {
            it.hasRange = true;
            it.lo = it.pByte ? std::max(lo, -128) : lo;
            it.hi = it.pByte ? std::min(hi, 127) : hi;
            break;
        }
    }
    return *this;
}

CKvLayout& CKvLayout::Text(const char* key, CString* member, int maxBytes) {
    Item& it = Add();
    it.kind = Kind::Text;
    it.key = key;
    it.pText = member;
    it.maxBytes = maxBytes;
    return *this;
}

CKvLayout& CKvLayout::Text(const char* key, char* field, int fieldSize) {
    Item& it = Add();
    it.kind = Kind::Text;
    it.key = key;
    it.pField = field;
    it.maxBytes = fieldSize - 1;
    return *this;
}

CKvLayout& CKvLayout::Text(const char* key, std::function<CString()> get, std::function<void(const CString&)> set,
                           int maxBytes) {
    Item& it = Add();
    it.kind = Kind::Text;
    it.key = key;
    it.getText = std::move(get);
    it.setText = std::move(set);
    it.maxBytes = maxBytes;
    return *this;
}

CKvLayout& CKvLayout::FixedText(const char* key, CString* member, int width) {
    Item& it = Add();
    it.kind = Kind::FixedText;
    it.key = key;
    it.pText = member;
    it.maxBytes = width;
    return *this;
}

CKvLayout& CKvLayout::FixedText(const char* key, std::function<CString()> get,
                                std::function<void(const CString&)> set, int width) {
    Item& it = Add();
    it.kind = Kind::FixedText;
    it.key = key;
    it.getText = std::move(get);
    it.setText = std::move(set);
    it.maxBytes = width;
    return *this;
}

CKvLayout& CKvLayout::TableText(const char* key, int* member, std::vector<std::string> table, int width) {
    Item& it = Add();
    it.kind = Kind::TableText;
    it.key = key;
    it.pInt = member;
    it.table = std::move(table);
    it.maxBytes = width;
    return *this;
}

CKvLayout& CKvLayout::Filler(const char* key, std::string bytes) {
    Item& it = Add();
    it.kind = Kind::Filler;
    it.key = key;
    it.extra = std::move(bytes);
    return *this;
}

int CKvLayout::Pair(float* member) {
    auto p = std::make_unique<PairDef>();
    p->member = member;
    m_pairs.push_back(std::move(p));
    return static_cast<int>(m_pairs.size()) - 1;
}

int CKvLayout::Pair(float* member, const int* point) {
    int h = Pair(member);
    m_pairs[static_cast<size_t>(h)]->point = point;
    return h;
}

CKvLayout& CKvLayout::PairCount(const char* key, int pair) {
    Item& it = Add();
    it.kind = Kind::PairCount;
    it.key = key;
    it.number = pair;
    return *this;
}

CKvLayout& CKvLayout::PairValue(const char* key, int pair) {
    Item& it = Add();
    it.kind = Kind::PairValue;
    it.key = key;
    it.number = pair;
    return *this;
}

CKvLayout& CKvLayout::Scaled(const char* key, float* member) {
    int h = Pair(member);
    return PairCount((std::string(key) + "_point").c_str(), h).PairValue(key, h);
}

CKvLayout& CKvLayout::Scaled(const char* key, float* member, const int* point) {
    int h = Pair(member, point);
    return PairCount((std::string(key) + "_point").c_str(), h).PairValue(key, h);
}

CKvLayout& CKvLayout::Page(const CPropertyPage* page) {
    Item& it = Add();
    it.kind = Kind::Page;
    it.page = page;
    return *this;
}

CKvLayout& CKvLayout::OnWrite(std::function<void()> fn) {
    Item& it = Add();
    it.kind = Kind::OnWrite;
    it.fn = std::move(fn);
    return *this;
}

CKvLayout& CKvLayout::OnCommit(std::function<void()> fn) {
    Item& it = Add();
    it.kind = Kind::OnCommit;
    it.fn = std::move(fn);
    return *this;
}

// ---- writing ------------------------------------------------------------------------------

namespace {

// Decimal count and scaled integer of a pair as it stands; false when it cannot be written. By
// point, the count is the point itself and its low byte the decimals (outside 1..6: unscaled).
bool pairNow(const CKvLayout::PairDef& p, int& count, int& value) {
    if (p.point) {
        count = *p.point;
        return numcodec::ScaledInt(*p.member, DecimalsOf(count), value);
    }
    int n = 0;
    int v = 0;
    numcodec::SelfScaled(*p.member, v, n, true);
    count = n;
    return numcodec::ScaledInt(*p.member, n, value);
}

}  // namespace

bool CKvLayout::Write(CCfgWriter& w) const {
    for (const auto& ptr : m_items) {
        const Item& it = *ptr;
        switch (it.kind) {
        case Kind::Header:
            w.Line(it.key);
            w.Line(it.extra);
            w.Line("");
            break;
        case Kind::Literal:
            w.Line(it.key);
            break;
        case Kind::Blank:
            w.Line("");
            break;
        case Kind::Block: {
            char buf[128];
            std::snprintf(buf, sizeof buf, it.key.c_str(), it.number);
            w.Line(buf);
            break;
        }
        case Kind::Int: {
            int v = 0;
            if (it.pInt) v = *it.pInt;
            else if (it.pByte) v = *it.pByte;
            else if (it.tenths) {
                numcodec::ScaledInt(*it.pFloat, 1, v);
            } else if (it.getInt) v = it.getInt();
            const void* member = it.pInt ? static_cast<const void*>(it.pInt)
                                         : it.pByte ? static_cast<const void*>(it.pByte) : it.pFloat;
            if (it.tenths && !numcodec::ScaledInt(*it.pFloat, 1, v)) w.FailRange(it.key, member, "-214748364.8", "214748364.7");
            if (it.hasRange && (v < it.lo || v > it.hi)) w.FailRange(it.key, member, v, it.lo, it.hi);  // reading refuses it
            w.Printf("%s=%d\n", it.key.c_str(), v);
            break;
        }
        case Kind::Float:
            if (!std::isfinite(*it.pFloat)) w.FailRange(it.key, it.pFloat, kFloatMin, kFloatMax);  // "inf" would not read back
            w.Printf("%s=%f\n", it.key.c_str(), static_cast<double>(*it.pFloat));
            break;
        case Kind::Text: {
            std::string text;
            if (it.pText) text = it.pText->str();
            else if (it.pField) text.assign(it.pField, strnlen(it.pField, static_cast<size_t>(it.maxBytes)));
            else if (it.getText) text = it.getText().str();
            if (text.find('\n') != std::string::npos) w.Fail();
            w.Append(it.key);
            w.Append("=");
            w.Line(text);
            break;
        }
        case Kind::FixedText: {
            std::string field = (it.pText ? it.pText->str() : it.getText().str()).substr(0, static_cast<size_t>(it.maxBytes));
            field.resize(static_cast<size_t>(it.maxBytes), '\0');
            w.Append(it.key + "=");
            w.Line(field);
            break;
        }
        case Kind::TableText: {
            // An index no entry holds goes out as an empty field, which reads back as no entry.
            std::string field;
            const int v = *it.pInt;
            const int lo = it.hasRange ? it.lo : 0;
            if (v >= 0 && static_cast<size_t>(v) < it.table.size())
                field = it.table[static_cast<size_t>(v)].substr(0, static_cast<size_t>(it.maxBytes));
            else if (v < lo || (it.hasRange && v > it.hi))
                w.FailRange(it.key, it.pInt, v, lo,
                            it.hasRange ? it.hi : static_cast<long long>(it.table.size()) - 1);
            field.resize(static_cast<size_t>(it.maxBytes), '\0');
            w.Append(it.key + "=");
            w.Line(field);
            break;
        }
        case Kind::Filler:
            w.Append(it.key + "=");
            w.Line(it.extra);
            break;
        case Kind::Ints: {
            std::vector<int> values;
            if (it.getInts) values = it.getInts();
            else
                for (int* p : it.ints) values.push_back(*p);
            for (size_t k = 0; k < values.size(); ++k) {
                const int v = values[k];
                const void* member = k < it.ints.size() ? it.ints[k] : nullptr;
                if (it.hasRange && (v < it.lo || v > it.hi))
                    w.FailRange(it.key.substr(0, it.key.find('=')), member, v, it.lo, it.hi);
            }
            w.Line(fillPattern(it.key, values));
            break;
        }
        case Kind::PairCount:
        case Kind::PairValue: {
            int count = 0, value = 0;
            const PairDef& pair = *m_pairs[static_cast<size_t>(it.number)];
            if (!pairNow(pair, count, value)) {
                // The value times 10^n must fit an int (n fixed, or 0 at the least).
                const int n = pair.point ? (*pair.point & 0xFF) : 0;
                const double scale = n >= 1 && n <= 6 ? static_cast<double>(kPow10[n]) : 1.0;
                char lo[48], hi[48];
                std::snprintf(lo, sizeof lo, "%.*f", n <= 6 ? n : 0, -2147483648.0 / scale);
                std::snprintf(hi, sizeof hi, "%.*f", n <= 6 ? n : 0, 2147483647.0 / scale);
                if (std::isfinite(*pair.member)) w.FailRange(it.key, pair.member, lo, hi);
                else w.FailRange(it.key, pair.member, kFloatMin, kFloatMax);
            }
            const int lo = pair.point ? kPointMin : 0, hi = pair.point ? kPointMax : 6;
            if (it.kind == Kind::PairCount && (count < lo || count > hi)) w.FailRange(it.key, pair.point, count, lo, hi);
            w.Printf("%s=%d\n", it.key.c_str(), it.kind == Kind::PairCount ? count : value);
            break;
        }
        case Kind::OnWrite:
            it.fn();
            break;
        case Kind::Page:
            w.SetSectionPage(it.page);
            break;
        case Kind::OnCommit:
            break;
        }
    }
    return w.Ok();
}

// ---- reading ------------------------------------------------------------------------------

bool CKvLayout::Read(CCfgReader& r) const {
    struct PairRead {
        bool haveCount = false, haveValue = false;
        int count = 0, value = 0;
    };
    std::vector<PairRead> pairs(m_pairs.size());
    auto inRange = [](const Item& it, int v) { return !it.hasRange || (v >= it.lo && v <= it.hi); };

    CRegPage* owner = nullptr;  // the page of the items that follow
    for (const auto& ptr : m_items) {
        const Item& it = *ptr;
        switch (it.kind) {
        case Kind::Header:
            if (!r.HeaderLine(it.key) || !r.HeaderLine(it.extra)) return false;
            r.SkipSpace();  // the empty line
            break;
        case Kind::Literal:
            if (!r.Literal(it.key + "\n")) return false;
            break;
        case Kind::Blank:
            r.SkipSpace();
            break;
        case Kind::Block: {
            const std::string& fmt = it.extra.empty() ? it.key : it.extra;
            BlockFormat f = splitBlock(fmt);
            if (!r.Literal(f.before)) return false;
            int ignored = 0;
            if (fmt.find('%') != std::string::npos && !r.ReadInt(ignored, f.width)) return false;
            if (!r.Literal(f.after + "\n")) return false;
            break;
        }
        case Kind::Int: {
            int v = 0;
            if (!r.Literal(it.key + "=") || !r.ReadInt(v) || !r.Literal("\n") || !inRange(it, v)) return false;
            if (it.pInt) r.StageInt(it.pInt, v, owner);
            else if (it.pByte) r.Stage([p = it.pByte, v] { *p = static_cast<signed char>(v); });
            else if (it.tenths) r.Stage([p = it.pFloat, v] { *p = static_cast<float>(v) / 10.0f; });
            else if (it.setInt) r.Stage([set = it.setInt, v] { set(v); });
            break;
        }
        case Kind::Float: {
            float v = 0;
            if (!r.Literal(it.key + "=") || !r.ReadFloat(v) || !r.Literal("\n")) return false;
            r.Stage([p = it.pFloat, v] { *p = v; });
            break;
        }
        case Kind::Text: {
            std::string line;
            if (!r.Literal(it.key + "=") || !r.ReadText(line, -1)) return false;
            r.SkipSpace();  // as after every other line: empty lines and indents
            // A longer text keeps what the instrument's reader keeps; the rest of its line is dropped.
            const std::string text = numcodec::CutGbk(CString(line), it.maxBytes).str();
            if (it.pText) r.Stage([p = it.pText, text] { *p = CString(text); });
            else if (it.pField)
                r.Stage([p = it.pField, size = it.maxBytes + 1, text] {
                    std::memset(p, 0, static_cast<size_t>(size));
                    std::memcpy(p, text.data(), text.size());
                });
            else if (it.setText) r.Stage([set = it.setText, text] { set(CString(text)); });
            break;
        }
        case Kind::FixedText: {
            std::string field;
            if (!r.Literal(it.key + "=") || !r.ReadBytes(field, static_cast<size_t>(it.maxBytes))) return false;
            r.SkipSpace();
            std::string text = field.substr(0, static_cast<size_t>(std::max(0, it.maxBytes - 1)));
            text = text.substr(0, text.find('\0'));
            if (it.pText) r.Stage([p = it.pText, text] { *p = CString(text); });
            else r.Stage([set = it.setText, text] { set(CString(text)); });
            break;
        }
        case Kind::TableText: {
            std::string field;
            if (!r.Literal(it.key + "=") || !r.ReadBytes(field, static_cast<size_t>(it.maxBytes))) return false;
            r.SkipSpace();
            for (size_t k = field.size(); k > 1 && field[k - 1] == ' '; --k) field[k - 1] = '\0';
            std::string text = field.substr(0, field.find('\0'));
            size_t index = 0;  // a text no entry holds: the number of entries, which selects nothing
            while (index < it.table.size() && it.table[index] != text) ++index;
            r.StageInt(it.pInt, static_cast<int>(index), owner);
            break;
        }
        case Kind::Filler: {
            std::string field;
            if (!r.Literal(it.key + "=") || !r.ReadBytes(field, it.extra.size())) return false;
            r.SkipSpace();
            break;
        }
        case Kind::Ints: {
            std::vector<int> values;
            const std::string& pat = it.key;
            size_t start = 0;
            for (size_t i = 0; i <= pat.size(); ++i) {
                bool conv = i + 1 < pat.size() && pat[i] == '%' && pat[i + 1] == 'd';
                if (conv || i == pat.size()) {
                    if (!r.Literal(pat.substr(start, i - start))) return false;
                    if (conv) {
                        int v = 0;
                        if (!r.ReadInt(v) || !inRange(it, v)) return false;
                        values.push_back(v);
                        ++i;
                        start = i + 1;
                    }
                }
            }
            if (!r.Literal("\n")) return false;
            if (static_cast<int>(values.size()) != countConversions(pat)) return false;
            if (it.setInts) r.Stage([set = it.setInts, values] { set(values); });
            else
                r.StageInts(it.ints, values, owner);
            break;
        }
        case Kind::PairCount:
        case Kind::PairValue: {
            int v = 0;
            if (!r.Literal(it.key + "=") || !r.ReadInt(v) || !r.Literal("\n")) return false;
            PairRead& pr = pairs[static_cast<size_t>(it.number)];
            const bool byPoint = m_pairs[static_cast<size_t>(it.number)]->point != nullptr;
            if (it.kind == Kind::PairCount) {
                if (byPoint ? v < kPointMin || v > kPointMax : v < 0 || v > 6) return false;
                pr.haveCount = true;
                pr.count = v;
            } else {
                pr.haveValue = true;
                pr.value = v;
            }
            if (pr.haveCount && pr.haveValue) {
                float f = numcodec::Unscale(pr.value, DecimalsOf(pr.count));
                r.Stage([p = m_pairs[static_cast<size_t>(it.number)]->member, f] { *p = f; });
                pr = PairRead{};
            }
            break;
        }
        case Kind::Page:
            owner = ReadingPage(it.page);
            break;
        case Kind::OnWrite:
            break;
        case Kind::OnCommit:
            r.Stage(it.fn);
            break;
        }
    }
    return true;
}
