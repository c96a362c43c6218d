#include "cfgfile/tabsection.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <map>

#include "cfgfile/recordersections.h"
#include "core/numcodec.h"

namespace {

enum class KeyKind { Int, Text, Ints, Fixed, Scaled, Texts };

// The leading decimal integer of text: white space, sign, digits; no digits give 0.
// False when the number does not fit an int.
bool leadingInt(std::string_view text, int& value) {
    size_t p = 0;
    while (p < text.size() && (text[p] == ' ' || text[p] == '\t' || text[p] == '\n' || text[p] == '\r' ||
                               text[p] == '\v' || text[p] == '\f'))
        ++p;
    bool neg = false;
    if (p < text.size() && (text[p] == '+' || text[p] == '-')) neg = text[p++] == '-';
    long long v = 0;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
        v = v * 10 + (text[p++] - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (neg) v = -v;
    if (v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

using numcodec::kPow10;


std::string decimalText(double v, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", n >= 0 && n <= 6 ? n : 0, v);
    return buf;
}

// A run of numbers read whole: exactly `count` decimal numbers separated by white space.
bool wholeInts(const std::string& value, size_t count, std::vector<int>& out) {
    out.clear();
    size_t p = 0;
    auto space = [&value](size_t i) { return i < value.size() && (value[i] == ' ' || value[i] == '\t'); };
    for (size_t i = 0; i < count; ++i) {
        while (space(p)) ++p;
        const size_t start = p;
        if (p < value.size() && (value[p] == '+' || value[p] == '-')) ++p;
        const size_t digits = p;
        while (p < value.size() && value[p] >= '0' && value[p] <= '9') ++p;
        if (p == digits || (p < value.size() && !space(p))) return false;
        int v = 0;
        if (!leadingInt(std::string_view(value).substr(start, p - start), v)) return false;
        out.push_back(v);
    }
    while (space(p)) ++p;
    return p == value.size();
}

}  // namespace

struct CTabSection::Key {
    KeyKind kind = KeyKind::Int;
    std::string key;
    bool inBlock = false;
    // plain members
    int* pInt = nullptr;
    CString* pText = nullptr;
    std::vector<int*> ints;
    std::function<std::vector<int*>(int)> intsAt;
    std::vector<std::pair<int, int>> ranges;
    // accessors (block index first for keys in blocks; -1 outside blocks)
    std::function<int*(int)> intAt;
    std::function<CString*(int)> textAt;
    std::function<int(int)> getInt;
    std::function<void(int, int)> setInt;
    std::function<CString(int)> getText;
    std::function<void(int, const CString&)> setText;
    int maxBytes = -1;
    bool hasRange = false;
    int lo = 0, hi = 0;
    bool hasSends = false;
    int sendLo = 0, sendHi = 0;
    // fixed and scaled numbers
    float* pFloat = nullptr;
    std::function<std::vector<float*>(int)> floatsAt;
    std::function<float*(int)> floatAt;
    std::function<int*(int)> pointAt;
    int decimals = 0;
    std::string pointKey;
    std::function<std::vector<CString*>(int)> textsAt;
    bool cut = false;
    bool whole = false;
    std::function<std::string(int)> label;

    // What a save writes of number i: its Sends, else what reading takes; false: anything.
    bool WriteBounds(size_t i, int& from, int& to) const {
        const bool own = !hasSends && i < ranges.size();
        from = hasSends ? sendLo : own ? ranges[i].first : lo;
        to = hasSends ? sendHi : own ? ranges[i].second : hi;
        return hasSends || own || hasRange;
    }

    int IntValue(int block) const {
        if (pInt) return *pInt;
        if (intAt) return *intAt(block);
        return getInt ? getInt(block) : 0;
    }
    CString TextValue(int block) const {
        if (pText) return *pText;
        if (textAt) return *textAt(block);
        return getText ? getText(block) : CString();
    }
};

CTabSection::CTabSection(const char* sectionLine) { m_lines.emplace_back(sectionLine); }
CTabSection::~CTabSection() = default;
CTabSection::CTabSection(CTabSection&&) noexcept = default;
CTabSection& CTabSection::operator=(CTabSection&&) noexcept = default;

CTabSection& CTabSection::Accept(const char* sectionLine) {
    m_lines.emplace_back(sectionLine);
    return *this;
}

CTabSection::Key& CTabSection::Add(const char* key, bool inBlock) {
    m_keys.push_back(std::make_unique<Key>());
    Key& k = *m_keys.back();
    k.key = key;
    k.inBlock = inBlock;
    return k;
}

CTabSection& CTabSection::Int(const char* key, int* member) {
    Add(key, false).pInt = member;
    return *this;
}

CTabSection& CTabSection::Int(const char* key, std::function<int()> get, std::function<void(int)> set) {
    Key& k = Add(key, false);
    k.getInt = [get = std::move(get)](int) { return get(); };
    k.setInt = [set = std::move(set)](int, int v) { set(v); };
    return *this;
}

CTabSection& CTabSection::Text(const char* key, CString* member, int maxBytes) {
    Key& k = Add(key, false);
    k.kind = KeyKind::Text;
    k.pText = member;
    k.maxBytes = maxBytes;
    return *this;
}

CTabSection& CTabSection::Text(const char* key, std::function<CString()> get,
                               std::function<void(const CString&)> set, int maxBytes) {
    Key& k = Add(key, false);
    k.kind = KeyKind::Text;
    k.getText = [get = std::move(get)](int) { return get(); };
    k.setText = [set = std::move(set)](int, const CString& v) { set(v); };
    k.maxBytes = maxBytes;
    return *this;
}

CTabSection& CTabSection::Ints(const char* key, std::vector<int*> members, std::vector<std::pair<int, int>> ranges) {
    Key& k = Add(key, false);
    k.kind = KeyKind::Ints;
    k.ints = std::move(members);
    k.ranges = std::move(ranges);
    return *this;
}

CTabSection& CTabSection::Range(int lo, int hi) {
    if (!m_keys.empty()) {
        Key& k = *m_keys.back();
        k.hasRange = true;
        k.lo = lo;
        k.hi = hi;
    }
    return *this;
}

CTabSection& CTabSection::Sends(int lo, int hi) {
    if (!m_keys.empty()) {
        Key& k = *m_keys.back();
        k.hasSends = true;
        k.sendLo = lo;
        k.sendHi = hi;
    }
    return *this;
}

CTabSection& CTabSection::Blocks(const char* blockLine, int count, bool blankAfterEach) {
    m_blockLine = blockLine;
    m_blockCount = count;
    m_blankAfterBlock = blankAfterEach;
    m_hasBlocks = true;
    return *this;
}

CTabSection& CTabSection::IntAt(const char* key, std::function<int*(int block)> member) {
    Add(key, true).intAt = std::move(member);
    return *this;
}

CTabSection& CTabSection::TextAt(const char* key, std::function<CString*(int block)> member, int maxBytes) {
    Key& k = Add(key, true);
    k.kind = KeyKind::Text;
    k.textAt = std::move(member);
    k.maxBytes = maxBytes;
    return *this;
}

CTabSection& CTabSection::IntAt(const char* key, std::function<int(int block)> get,
                                std::function<void(int block, int)> set) {
    Key& k = Add(key, true);
    k.getInt = std::move(get);
    k.setInt = std::move(set);
    return *this;
}

CTabSection& CTabSection::TextAt(const char* key, std::function<CString(int block)> get,
                                 std::function<void(int block, const CString&)> set, int maxBytes) {
    Key& k = Add(key, true);
    k.kind = KeyKind::Text;
    k.getText = std::move(get);
    k.setText = std::move(set);
    k.maxBytes = maxBytes;
    return *this;
}

CTabSection& CTabSection::IntsAt(const char* key, std::function<std::vector<int*>(int block)> members,
                                 std::vector<std::pair<int, int>> ranges) {
    Key& k = Add(key, true);
    k.kind = KeyKind::Ints;
    k.intsAt = std::move(members);
    k.ranges = std::move(ranges);
    return *this;
}

CTabSection& CTabSection::Fixed(const char* key, float* member, int decimals) {
    Key& k = Add(key, false);
    k.kind = KeyKind::Fixed;
    k.pFloat = member;
    k.decimals = decimals;
    return *this;
}

CTabSection& CTabSection::FixedAt(const char* key, std::function<std::vector<float*>(int block)> members,
                                  std::function<int*(int block)> point) {
    Key& k = Add(key, true);
    k.kind = KeyKind::Fixed;
    k.floatsAt = std::move(members);
    k.pointAt = std::move(point);
    return *this;
}

CTabSection& CTabSection::Scaled(const char* pointKey, const char* key, float* member) {
    Key& k = Add(key, false);
    k.kind = KeyKind::Scaled;
    k.pointKey = pointKey;
    k.pFloat = member;
    return *this;
}

CTabSection& CTabSection::ScaledAt(const char* pointKey, const char* key, std::function<float*(int block)> member) {
    Key& k = Add(key, true);
    k.kind = KeyKind::Scaled;
    k.pointKey = pointKey;
    k.floatAt = std::move(member);
    return *this;
}

CTabSection& CTabSection::TextsAt(const char* key, std::function<std::vector<CString*>(int block)> members,
                                  int maxBytes) {
    Key& k = Add(key, true);
    k.kind = KeyKind::Texts;
    k.textsAt = std::move(members);
    k.maxBytes = maxBytes;
    return *this;
}

CTabSection& CTabSection::Cut() {
    if (!m_keys.empty()) m_keys.back()->cut = true;
    return *this;
}

CTabSection& CTabSection::Whole() {
    if (!m_keys.empty()) m_keys.back()->whole = true;
    return *this;
}

CTabSection& CTabSection::Label(std::function<std::string(int block)> label) {
    if (!m_keys.empty()) m_keys.back()->label = std::move(label);
    return *this;
}

CTabSection& CTabSection::Page(const CPropertyPage* page) {
    m_page = page;
    return *this;
}

CTabSection& CTabSection::OnWrite(std::function<void()> fn) {
    m_onWrite.push_back(std::move(fn));
    return *this;
}

CTabSection& CTabSection::OnCommit(std::function<void()> fn) {
    m_onCommit.push_back(std::move(fn));
    return *this;
}

// ---- writing ------------------------------------------------------------------------------

namespace {

const char kFloatMin[] = "-3.40282e+38";
const char kFloatMax[] = "3.40282e+38";

}  // namespace

bool CTabSection::Write(CCfgWriter& w) const {
    for (const auto& fn : m_onWrite) fn();
    if (m_page) w.SetSectionPage(m_page);
    w.Line(m_lines.front());
    auto writeKey = [&w](const Key& k, int block) {
        // The field a refusal names: the key's label, or the writer's lookup.
        const std::string labelled = k.label ? k.label(block) : std::string();
        auto failRange = [&](const void* member, long long v, long long lo, long long hi) {
            w.FailRange(k.key, member, v, lo, hi, labelled);
        };
        auto failText = [&](const void* member, const std::string& lo, const std::string& hi) {
            w.FailRange(k.key, member, lo.c_str(), hi.c_str(), labelled);
        };
        auto checkInt = [&](const void* member, int v, size_t i) {
            int lo = 0, hi = 0;
            if (k.WriteBounds(i, lo, hi) && (v < lo || v > hi)) failRange(member, v, lo, hi);
        };
        // A float as the integer v of n decimals (fits: scaledInt held it).
        auto checkScaled = [&](const float* member, bool fits, int v, int n, double scale) {
            int lo = 0, hi = 0;
            if (!fits && std::isfinite(*member))
                failText(member, decimalText(-2147483648.0 / scale, n), decimalText(2147483647.0 / scale, n));
            else if (!fits)
                failText(member, kFloatMin, kFloatMax);
            else if (k.WriteBounds(0, lo, hi) && (v < lo || v > hi))
                failText(member, decimalText(lo / scale, n), decimalText(hi / scale, n));
        };
        std::string value;
        switch (k.kind) {
        case KeyKind::Int: {
            const int v = k.IntValue(block);
            checkInt(k.pInt ? k.pInt : k.intAt ? k.intAt(block) : nullptr, v, 0);
            value = std::to_string(v);
            break;
        }
        case KeyKind::Text: {
            const CString text = k.TextValue(block);
            value = (k.cut && k.maxBytes >= 0 ? numcodec::CutGbk(text, k.maxBytes) : text).str();
            if (value.find_first_of("\r\n") != std::string::npos) w.Fail();
            if (k.maxBytes >= 0 && value.size() > static_cast<size_t>(k.maxBytes)) w.Fail();
            break;
        }
        case KeyKind::Ints: {
            const std::vector<int*> ptrs = k.intsAt ? k.intsAt(block) : k.ints;
            for (size_t i = 0; i < ptrs.size(); ++i) {
                if (i) value.push_back(' ');
                checkInt(ptrs[i], *ptrs[i], i);
                value += std::to_string(*ptrs[i]);
            }
            break;
        }
        case KeyKind::Fixed: {
            const std::vector<float*> ptrs = k.floatsAt ? k.floatsAt(block) : std::vector<float*>{k.pFloat};
            const int n = k.pointAt ? *k.pointAt(block) : k.decimals;
            const double scale = n >= 1 && n <= 6 ? static_cast<double>(kPow10[n]) : 1.0;
            for (size_t i = 0; i < ptrs.size(); ++i) {
                if (i) value.push_back(' ');
                int v = 0;
                const bool fits = numcodec::ScaledInt(*ptrs[i], n, v);
                checkScaled(ptrs[i], fits, v, n, scale);
                value += std::to_string(v);
            }
            break;
        }
        case KeyKind::Scaled: {
            float* member = k.floatAt ? k.floatAt(block) : k.pFloat;
            int n = 0;
            int v = 0;
            numcodec::SelfScaled(*member, v, n, true);
            int held = 0;
            const bool fits = numcodec::ScaledInt(*member, n, held);
            checkScaled(member, fits, v, n, static_cast<double>(kPow10[n]));
            w.Line(k.pointKey + "\t" + std::to_string(n));
            value = std::to_string(v);
            break;
        }
        case KeyKind::Texts: {
            const std::vector<CString*> ptrs = k.textsAt(block);
            for (size_t i = 0; i < ptrs.size(); ++i) {
                if (i) value.push_back(' ');
                std::string t = (k.cut && k.maxBytes >= 0 ? numcodec::CutGbk(*ptrs[i], k.maxBytes) : *ptrs[i]).str();
                if (t.find_first_of("\r\n") != std::string::npos) w.Fail();
                if (k.maxBytes >= 0 && t.size() > static_cast<size_t>(k.maxBytes)) w.Fail();
                // Reading splits at spaces: only the last text may hold one.
                if (i + 1 < ptrs.size() && t.find(' ') != std::string::npos) failRange(ptrs[i], -1, 0, 0);
                value += t;
            }
            break;
        }
        }
        w.Line(k.key + "\t" + value);
    };
    for (const auto& k : m_keys)
        if (!k->inBlock) writeKey(*k, -1);
    if (m_hasBlocks) {
        for (int b = 0; b < m_blockCount; ++b) {
            w.Line(m_blockLine + "\t" + std::to_string(b + 1));
            for (const auto& k : m_keys)
                if (k->inBlock) writeKey(*k, b);
            if (m_blankAfterBlock) w.Line("");
        }
    }
    w.Line("[END]");
    return w.Ok();
}

// ---- reading ------------------------------------------------------------------------------

bool CTabSection::Read(CCfgReader& r) const {
    std::string line;
    if (!r.ReadTabLine(line)) return false;
    bool known = false;
    for (const auto& s : m_lines) known = known || line == s;
    if (!known) return false;

    int block = 0;
    auto inRange = [](bool has, int lo, int hi, int v) { return !has || (v >= lo && v <= hi); };
    // What this section has read so far: int members (by address) and decimal counts (by key
    // and block), for the lines scaled by them.
    std::map<const int*, int> ints;
    std::map<std::pair<const Key*, int>, int> counts;
    auto pointOf = [&ints](const int* p) {
        const auto it = ints.find(p);
        return it != ints.end() ? it->second : *p;
    };
    // A run of numbers split at single spaces (each but the last ends at the next one).
    auto splitInts = [](const std::string& value, size_t count, std::vector<int>& out) {
        out.clear();
        size_t start = 0;
        for (size_t i = 0; i < count; ++i) {
            const bool last = i + 1 == count;
            size_t stop = last ? value.size() : value.find(' ', start);
            if (stop == std::string::npos) stop = value.size();
            int v = 0;
            const std::string_view piece =
                start <= value.size() ? std::string_view(value).substr(start, stop - start) : std::string_view();
            if (!leadingInt(piece, v)) return false;
            out.push_back(v);
            start = stop < value.size() ? stop + 1 : value.size() + 1;
        }
        return true;
    };
    while (r.ReadTabLine(line)) {
        if (line == "[END]") break;
        size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        std::string key = line.substr(0, tab);
        std::string value = line.substr(tab + 1);
        if (m_hasBlocks && key == m_blockLine) {
            int n = 0;
            if (!leadingInt(value, n) || n < 1 || n > m_blockCount) return false;
            block = n - 1;
            continue;
        }
        const Key* k = nullptr;
        const Key* countOf = nullptr;  // a scaled key whose decimal count this line gives
        for (const auto& cand : m_keys) {
            if (cand->key == key) {
                k = cand.get();
                break;
            }
            if (cand->kind == KeyKind::Scaled && cand->pointKey == key) {
                countOf = cand.get();
                break;
            }
        }
        if (countOf) {
            int n = 0;
            if (!leadingInt(value, n) || n < 0 || n > 5) return false;
            counts[{countOf, countOf->inBlock ? block : -1}] = n;
            continue;
        }
        if (!k) continue;
        int at = k->inBlock ? block : -1;
        switch (k->kind) {
        case KeyKind::Int: {
            int v = 0;
            if (!leadingInt(value, v) || !inRange(k->hasRange, k->lo, k->hi, v)) return false;
            if (k->pInt) {
                ints[k->pInt] = v;
                r.StageInt(k->pInt, v, ReadingPage(m_page));
            } else if (k->intAt) {
                int* p = k->intAt(at);
                ints[p] = v;
                r.StageInt(p, v, ReadingPage(m_page));
            } else if (k->setInt) {
                r.Stage([set = k->setInt, at, v] { set(at, v); });
            }
            break;
        }
        case KeyKind::Text: {
            if (k->maxBytes >= 0 && value.size() > static_cast<size_t>(k->maxBytes)) return false;
            CString text(value);
            if (k->pText) r.Stage([p = k->pText, text] { *p = text; });
            else if (k->textAt) r.Stage([p = k->textAt(at), text] { *p = text; });
            else if (k->setText) r.Stage([set = k->setText, at, text] { set(at, text); });
            break;
        }
        case KeyKind::Ints: {
            const std::vector<int*> ptrs = k->intsAt ? k->intsAt(at) : k->ints;
            std::vector<int> values;
            if (!(k->whole ? wholeInts(value, ptrs.size(), values) : splitInts(value, ptrs.size(), values)))
                return false;
            for (size_t i = 0; i < ptrs.size(); ++i) {
                const bool has = i < k->ranges.size() || k->hasRange;
                const int lo = i < k->ranges.size() ? k->ranges[i].first : k->lo;
                const int hi = i < k->ranges.size() ? k->ranges[i].second : k->hi;
                if (!inRange(has, lo, hi, values[i])) return false;
                ints[ptrs[i]] = values[i];
            }
            r.StageInts(ptrs, values, ReadingPage(m_page));
            break;
        }
        case KeyKind::Fixed: {
            const std::vector<float*> ptrs = k->floatsAt ? k->floatsAt(at) : std::vector<float*>{k->pFloat};
            const int n = k->pointAt ? pointOf(k->pointAt(at)) : k->decimals;
            std::vector<int> values;
            if (!(k->whole ? wholeInts(value, ptrs.size(), values) : splitInts(value, ptrs.size(), values)))
                return false;
            std::vector<float> floats;
            for (int v : values) {
                if (!inRange(k->hasRange, k->lo, k->hi, v)) return false;
                floats.push_back(numcodec::Unscale(v, static_cast<signed char>(n)));
            }
            r.Stage([ptrs, floats] {
                for (size_t i = 0; i < ptrs.size(); ++i) *ptrs[i] = floats[i];
            });
            break;
        }
        case KeyKind::Scaled: {
            const auto count = counts.find({k, at});
            int v = 0;
            // No decimal count of its own before it: the value cannot be placed.
            if (count == counts.end() || !leadingInt(value, v) || !inRange(k->hasRange, k->lo, k->hi, v)) return false;
            const float f = numcodec::Unscale(v, static_cast<signed char>(count->second));
            r.Stage([p = k->floatAt ? k->floatAt(at) : k->pFloat, f] { *p = f; });
            break;
        }
        case KeyKind::Texts: {
            const std::vector<CString*> ptrs = k->textsAt(at);
            std::vector<CString> texts(ptrs.size());
            size_t start = 0;
            for (size_t i = 0; i + 1 < ptrs.size(); ++i) {
                const size_t stop = value.find(' ', start);
                if (stop == std::string::npos) break;
                texts[i] = CString(value.substr(start, stop - start));
                start = stop + 1;
            }
            if (!ptrs.empty()) texts.back() = CString(value.substr(start));
            for (const CString& t : texts)
                if (k->maxBytes >= 0 && t.str().size() > static_cast<size_t>(k->maxBytes)) return false;
            r.Stage([ptrs, texts] {
                for (size_t i = 0; i < ptrs.size(); ++i) *ptrs[i] = texts[i];
            });
            break;
        }
        }
    }
    for (const auto& fn : m_onCommit) r.Stage(fn);
    return true;
}

void CTabSection::WriteFileHeader(CCfgWriter& w, const char* header, const char* fileType, const char* version) {
    w.Line(header);
    w.Line(std::string("FileType\t") + fileType);
    w.Line(std::string("Version\t") + version);
    w.Line("");
}

bool CTabSection::ReadFileHeader(CCfgReader& r, const char* header, const char* fileType, const char* version) {
    return r.HeaderLine(header) && r.HeaderLine(std::string("FileType\t") + fileType) &&
           r.HeaderLine(std::string("Version\t") + version) && r.SkipSpace();
}
