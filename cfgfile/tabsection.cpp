#include "cfgfile/tabsection.h"

#include <climits>

namespace {

enum class KeyKind { Int, Text, Ints };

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

CTabSection& CTabSection::OnWrite(std::function<void()> fn) {
    m_onWrite.push_back(std::move(fn));
    return *this;
}

CTabSection& CTabSection::OnCommit(std::function<void()> fn) {
    m_onCommit.push_back(std::move(fn));
    return *this;
}

// ---- writing ------------------------------------------------------------------------------

bool CTabSection::Write(CCfgWriter& w) const {
    for (const auto& fn : m_onWrite) fn();
    w.Line(m_lines.front());
    auto writeKey = [&w](const Key& k, int block) {
        std::string value;
        switch (k.kind) {
        case KeyKind::Int: {
            const int v = k.IntValue(block);
            const void* member = k.pInt ? k.pInt : k.intAt ? k.intAt(block) : nullptr;
            if (k.hasRange && (v < k.lo || v > k.hi)) w.FailRange(k.key, member, v, k.lo, k.hi);  // reading refuses it
            value = std::to_string(v);
            break;
        }
        case KeyKind::Text:
            value = k.TextValue(block).str();
            if (value.find_first_of("\r\n") != std::string::npos) w.Fail();
            if (k.maxBytes >= 0 && value.size() > static_cast<size_t>(k.maxBytes)) w.Fail();
            break;
        case KeyKind::Ints: {
            const std::vector<int*> ptrs = k.intsAt ? k.intsAt(block) : k.ints;
            for (size_t i = 0; i < ptrs.size(); ++i) {
                if (i) value.push_back(' ');
                const int v = *ptrs[i];
                const bool has = i < k.ranges.size() || k.hasRange;
                const int lo = i < k.ranges.size() ? k.ranges[i].first : k.lo;
                const int hi = i < k.ranges.size() ? k.ranges[i].second : k.hi;
                if (has && (v < lo || v > hi)) w.FailRange(k.key, ptrs[i], v, lo, hi);
                value += std::to_string(v);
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
        for (const auto& cand : m_keys)
            if (cand->key == key) {
                k = cand.get();
                break;
            }
        if (!k) continue;
        int at = k->inBlock ? block : -1;
        switch (k->kind) {
        case KeyKind::Int: {
            int v = 0;
            if (!leadingInt(value, v) || !inRange(k->hasRange, k->lo, k->hi, v)) return false;
            if (k->pInt) r.Stage([p = k->pInt, v] { *p = v; });
            else if (k->intAt) r.Stage([p = k->intAt(at), v] { *p = v; });
            else if (k->setInt) r.Stage([set = k->setInt, at, v] { set(at, v); });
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
            size_t start = 0;
            for (size_t i = 0; i < ptrs.size(); ++i) {
                bool last = i + 1 == ptrs.size();
                size_t stop = last ? value.size() : value.find(' ', start);
                if (stop == std::string::npos) stop = value.size();
                int v = 0;
                std::string_view piece = start <= value.size() ? std::string_view(value).substr(start, stop - start)
                                                               : std::string_view();
                if (!leadingInt(piece, v)) return false;
                bool has = i < k->ranges.size() || k->hasRange;
                int lo = i < k->ranges.size() ? k->ranges[i].first : k->lo;
                int hi = i < k->ranges.size() ? k->ranges[i].second : k->hi;
                if (!inRange(has, lo, hi, v)) return false;
                values.push_back(v);
                start = stop < value.size() ? stop + 1 : value.size() + 1;
            }
            r.Stage([ptrs, values] {
                for (size_t i = 0; i < ptrs.size(); ++i) *ptrs[i] = values[i];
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
