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
    bool operator==(const Args& o) const { return format == o.format && number == o.number && label == o.label; }
};

struct ArgsHash {
    size_t operator()(const Args& a) const {
        size_t h = std::hash<const void*>()(a.format);
        h = h * 31 + std::hash<int>()(a.number);
        return h * 31 + std::hash<const void*>()(a.label);
    }
};

// The text of the pieces, formatted once for each set of pieces.
const char* FormattedLabel(const char* itemFormat, int number, const char* label) {
    // What a call made, by the addresses of its pieces (pages pass the same literals on every
    // description of the page), with the pieces as they read then.
    struct Made {
        std::string format, label;
        const char* text;
    };
    static std::mutex mx;
    static std::set<std::string> texts;  // set nodes never move: the pointers stay valid
    static std::unordered_map<Args, Made, ArgsHash> made;
    const Args args{itemFormat, number, label};
    std::lock_guard<std::mutex> lock(mx);
    auto it = made.find(args);
    // A page described again does not format its labels again; pieces held in a buffer that
    // has changed since are formatted anew.
    if (it != made.end() && it->second.format == itemFormat && it->second.label == label) return it->second.text;
    std::string text = CString::Formatted(itemFormat, number).GetString();
    text += label;
    const char* kept = texts.insert(std::move(text)).first->c_str();
    made.insert_or_assign(args, Made{itemFormat, label, kept});
    return kept;
}

// The title's text followed by label's, kept for as long as the title reads the same.
const char* TitledLabel(const CString& title, const char* label) {
    struct Made {
        std::string title, label;
        const char* text;
    };
    static std::mutex mx;
    static std::set<std::string> texts;
    static std::unordered_map<Args, Made, ArgsHash> made;
    const Args args{reinterpret_cast<const char*>(&title), 0, label};
    std::lock_guard<std::mutex> lock(mx);
    auto it = made.find(args);
    if (it != made.end() && it->second.title == title.str() && it->second.label == label) return it->second.text;
    std::string text = title.str();
    text += label;
    const char* kept = texts.insert(std::move(text)).first->c_str();
    made.insert_or_assign(args, Made{title.str(), label, kept});
    return kept;
}

}  // namespace

CItemLabel::CItemLabel(const CString& text) : m_text(text.GetString()) {}

const char* CItemLabel::Text() const {
    if (m_title) return TitledLabel(*m_title, m_text ? m_text : "");
    return m_format ? FormattedLabel(m_format, m_number, m_text) : m_text;
}

CItemLabel ItemLabel(const char* itemFormat, int number, const CString& label) {
    return CItemLabel(FormattedLabel(itemFormat, number, label.GetString()));
}

CItemLabel ItemLabel(const char* itemFormat, int number, char* label) {
    return CItemLabel(FormattedLabel(itemFormat, number, label));
}
