// The fields of a page by file key: what a configuration file's key line
// takes from the page field that declares the key (its member, label and
// text width), so that a file layout names only the key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pages/common/regfield.h"

class CRegPage;

// What a key line takes from the field that carries its key.
struct CPageKey {
    CRegMemberRef member;
    std::string label;  // names the field in the messages of a refused save
    CRegPage* page = nullptr;
    int width = 0;  // of a text member: the bytes it takes (0: not known)
    long long lo = 0, hi = 0;  // the integers the field's register carries
    bool edit = false;  // shown in an edit (a -1 there is a number, not nothing chosen)
};

class CPageKeys {
public:
    // Walks the page's file description (CRegPage::DescribeFile) once.
    explicit CPageKeys(CRegPage& page);

    CRegPage& Page() const { return *m_page; }
    // The item-th field carrying key (0 the first, in the order the read description walks
    // them: one per channel, loop or item); null when there is none.
    const CPageKey* Find(std::string_view key, int item = 0) const;
    // Every field carrying key, item 0 first.
    std::vector<const CPageKey*> FindAll(std::string_view key) const;

private:
    struct Entry {
        std::string key;
        CPageKey field;
    };
    CRegPage* m_page;
    std::vector<Entry> m_entries;
};
