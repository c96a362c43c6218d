#include "pages/common/itemlabel.h"

#include <cstring>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>

#include "platform/cstring.h"

namespace {

// A call's arguments: pages pass the same literals on every description of the page.
struct Args {
    const char* format;
    int number;
    const char* label;
    const char* outer = nullptr;
    int outerNumber = 0;
    bool operator==(const Args& o) const {
        return format == o.format && number == o.number && label == o.label && outer == o.outer &&
               outerNumber == o.outerNumber;
    }
};

struct ArgsHash {
    size_t operator()(const Args& a) const {
        size_t h = std::hash<const void*>()(a.format);
        h = h * 31 + std::hash<int>()(a.number);
        h = h * 31 + std::hash<const void*>()(a.outer);
        h = h * 31 + std::hash<int>()(a.outerNumber);
        return h * 31 + std::hash<const void*>()(a.label);
    }
};

// Texts made from pieces, kept by the addresses of the pieces (pages pass the same literals and
// members on every description of the page), with the pieces as they read then: a piece held in
// a buffer that has changed since makes the text anew. Texts are kept for the program's life.
class KeptTexts {
public:
    template <class Make>
    const char* Get(const Args& args, const std::string& first, const char* label, Make make) {
        std::lock_guard<std::mutex> lock(m_mx);
        auto it = m_made.find(args);
        if (it != m_made.end() && it->second.first == first && it->second.label == label) return it->second.text;
        const char* kept = m_texts.insert(make()).first->c_str();  // set nodes never move
        m_made.insert_or_assign(args, Made{first, label, kept});
        return kept;
    }

private:
    struct Made {
        std::string first, label;
        const char* text;
    };
    std::mutex m_mx;
    std::set<std::string> m_texts;
    std::unordered_map<Args, Made, ArgsHash> m_made;
};

// The text of the pieces, formatted once for each set of pieces.
const char* FormattedLabel(const char* itemFormat, int number, const char* label) {
    static KeptTexts kept;
    return kept.Get({itemFormat, number, label}, itemFormat, label, [&] {
        std::string text = CString::Formatted(itemFormat, number).GetString();
        return text += label;
    });
}

// The outer item, then the inner one (its format null for a plain inner label).
const char* NestedLabel(const char* outerFormat, int outerNumber, const char* itemFormat, int number,
                        const char* label) {
    static KeptTexts kept;
    const char* inner = itemFormat ? itemFormat : "";
    return kept.Get({itemFormat, number, label, outerFormat, outerNumber}, std::string(outerFormat) + '\x01' + inner,
                    label, [&] {
                        std::string text = CString::Formatted(outerFormat, outerNumber).GetString();
                        if (itemFormat) text += CString::Formatted(itemFormat, number).GetString();
                        return text += label;
                    });
}

// The title's text followed by label's, kept for as long as the title reads the same.
const char* TitledLabel(const CString& title, const char* label) {
    static KeptTexts kept;
    return kept.Get({reinterpret_cast<const char*>(&title), 0, label}, title.str(), label,
                    [&] { return title.str() + label; });
}

}  // namespace

CItemLabel::CItemLabel(const CString& text) : m_text(text.GetString()) {}

CItemLabel::CItemLabel(const char* outerFormat, int outerNumber, const CItemLabel& inner) : CItemLabel(inner) {
    if (inner.m_outer || inner.m_title) {
        // Deeper nesting or a title inside an item: its text now, as a plain label.
        m_text = inner.Text();
        m_format = nullptr;
        m_title = nullptr;
        m_number = 0;
    }
    m_outer = outerFormat;
    m_outerNumber = outerNumber;
}

const char* CItemLabel::Text() const {
    if (m_outer) return NestedLabel(m_outer, m_outerNumber, m_format, m_number, m_text ? m_text : "");
    if (m_title) return TitledLabel(*m_title, m_text ? m_text : "");
    return m_format ? FormattedLabel(m_format, m_number, m_text) : m_text;
}

CItemLabel ItemLabel(const char* itemFormat, int number, const CString& label) {
    return CItemLabel(FormattedLabel(itemFormat, number, label.GetString()));
}

CItemLabel ItemLabel(const char* itemFormat, int number, char* label) {
    return CItemLabel(FormattedLabel(itemFormat, number, label));
}
