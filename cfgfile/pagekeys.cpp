/*
 * Flattens a page's read description into a list of keys with their fields when constructed, and
 * answers lookups by scanning that list in order. The entries keep pointers to the page and its
 * members, so the page has to outlive them.
 */
#include "cfgfile/pagekeys.h"

#include "pages/common/pageplan.h"
#include "pages/common/regpage.h"

CPageKeys::CPageKeys(CRegPage& page) : m_page(&page) {
    CPagePlan plan(CPagePlan::kRead);
    page.DescribeFile(plan);
    plan.ForEachField([this](const CRegField& f) {
        const char* own = f.Label() ? f.Label() : "";
        if (f.Key() && f.Member())
            m_entries.push_back({f.Key(), {f.Member(), own, m_page, f.Member().pText ? f.Width() : 0, f.RegisterMin(),
                                           f.RegisterMax(), f.Binding() == RegBind::kEditInt}});
        for (const CRegField::PackedPart& part : f.Parts())
            if (part.key)
                m_entries.push_back({part.key, {{part.member, nullptr, nullptr}, part.label ? part.label : own, m_page,
                                                0, 0, 0, part.bind == RegBind::kEditInt}});
    });
}

// item counts down once per match, so 0 stops at the first. The pointer returned leads into
// m_entries and dies with this object.
const CPageKey* CPageKeys::Find(std::string_view key, int item) const {
    for (const Entry& e : m_entries)
        if (e.key == key && item-- == 0) return &e.field;
    return nullptr;
}

std::vector<const CPageKey*> CPageKeys::FindAll(std::string_view key) const {
    std::vector<const CPageKey*> all;
    for (const Entry& e : m_entries)
        if (e.key == key) all.push_back(&e.field);
    return all;
}
