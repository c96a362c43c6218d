#include "pages/common/itemlabel.h"

#include <mutex>
#include <set>
#include <string>

#include "platform/cstring.h"

const char* ItemLabel(const char* itemFormat, int number, const char* label) {
    static std::mutex mx;
    static std::set<std::string> texts;  // set nodes never move: the pointers stay valid
    std::string text = CString::Formatted(itemFormat, number).GetString();
    text += label;
    std::lock_guard<std::mutex> lock(mx);
    return texts.insert(std::move(text)).first->c_str();
}
