#include "pages/common/itemlabel.h"

#include <climits>
#include <cstring>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/cstring.h"

namespace {

// The number of an item known by its name: its format is its text.
constexpr int kUnnumbered = INT_MIN;

// A label's pieces: pages pass the same literals on every description of the page.
struct Args {
    const char* outer;
    int outerNumber;
    const char* format;
    int number;
    const void* title;
    const char* separator;
    const char* label;
    bool operator==(const Args& o) const {
        return outer == o.outer && outerNumber == o.outerNumber && format == o.format && number == o.number &&
               title == o.title && separator == o.separator && label == o.label;
    }
};

struct ArgsHash {
    size_t operator()(const Args& a) const {
        size_t h = std::hash<const void*>()(a.outer);
        h = h * 31 + std::hash<int>()(a.outerNumber);
        h = h * 31 + std::hash<const void*>()(a.format);
        h = h * 31 + std::hash<int>()(a.number);
        h = h * 31 + std::hash<const void*>()(a.title);
        h = h * 31 + std::hash<const void*>()(a.separator);
        return h * 31 + std::hash<const void*>()(a.label);
    }
};

// Texts made from pieces, kept by the addresses of the pieces (pages pass the same literals and
// members on every description of the page), with the pieces as they read then: a piece held in
// a buffer that has changed since makes the text anew. Texts are kept for the program's life.
class KeptTexts {
public:
    template <class Make>
    const char* Get(const Args& args, const std::string& pieces, const char* label, Make make) {
        std::lock_guard<std::mutex> lock(m_mx);
        auto it = m_made.find(args);
        if (it != m_made.end() && it->second.pieces == pieces && it->second.label == label) return it->second.text;
        const char* kept = m_texts.insert(make()).first->c_str();  // set nodes never move
        m_made.insert_or_assign(args, Made{pieces, label, kept});
        return kept;
    }

private:
    struct Made {
        std::string pieces, label;
        const char* text;
    };
    std::mutex m_mx;
    std::set<std::string> m_texts;
    std::unordered_map<Args, Made, ArgsHash> m_made;
};

// An item as it reads: its format with its number, or its text when it has no number.
std::string ItemText(const char* format, int number) {
    if (!format) return {};
    return number == kUnnumbered ? format : CString::Formatted(format, number).GetString();
}

// The pieces' texts as they read now, apart, to tell a changed buffer.
std::string PiecesNow(const char* outer, const char* format, const CString* title, const char* separator) {
    std::string s = outer ? outer : "";
    (s += '\x01') += format ? format : "";
    (s += '\x01') += separator ? separator : "";
    if (title) (s += '\x01') += title->str();
    return s;
}

}  // namespace

CItemLabel::CItemLabel(const CString& text) : m_text(text.GetString()) {}

CItemLabel::CItemLabel(const char* outerFormat, int outerNumber, const CItemLabel& inner) : CItemLabel(inner) {
    if (inner.m_outer || inner.m_title) {
        // Deeper nesting or a title inside an item: its text now, as a plain label.
        m_text = inner.Text();
        m_format = nullptr;
        m_title = nullptr;
        m_separator = nullptr;
        m_number = 0;
    }
    m_outer = outerFormat;
    m_outerNumber = outerNumber;
}

CItemLabel CItemLabel::Unnumbered(const char* item, const char* label) { return CItemLabel(item, kUnnumbered, label); }

CItemLabel CItemLabel::Unnumbered(const char* item, const CItemLabel& inner) {
    return CItemLabel(item, kUnnumbered, inner);
}

CItemLabel CItemLabel::Separated(const char* separator) const {
    CItemLabel l(*this);
    l.m_separator = separator;
    return l;
}

const char* CItemLabel::Text() const {
    if (!HasItems()) return m_text;
    static KeptTexts kept;
    const char* label = m_text ? m_text : "";
    return kept.Get({m_outer, m_outerNumber, m_format, m_number, m_title, m_separator, m_text},
                    PiecesNow(m_outer, m_format, m_title, m_separator), label, [&] {
                        std::string text = Item().str();
                        if (m_separator) text += m_separator;
                        return text += label;
                    });
}

CString CItemLabel::Item() const {
    std::string item = ItemText(m_outer, m_outerNumber) + ItemText(m_format, m_number);
    if (m_title) item += m_title->str();
    return CString(item.c_str());
}

CString CItemLabel::OuterItem() const { return m_outer ? CString(ItemText(m_outer, m_outerNumber).c_str()) : Item(); }

CString CItemLabel::InnerItem() const {
    return m_outer && m_format ? CString(ItemText(m_format, m_number).c_str()) : m_outer ? OuterItem() : Item();
}

CItemLabel ItemLabel(const char* itemFormat, int number, const CString& label) {
    return CItemLabel(CItemLabel(itemFormat, number, label.GetString()).Text());
}

CItemLabel ItemLabel(const char* itemFormat, int number, char* label) {
    return CItemLabel(CItemLabel(itemFormat, number, label).Text());
}
