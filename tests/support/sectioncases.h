// Tables of configuration-file sections that load or fail: a section text
// with one piece replaced, and a runner that loads each row into a fresh page
// through the page's section reader. A failed load only staged its values, so
// the page stays as a fresh one; a load that succeeds is committed and then
// checked.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cfgfile/cfgreader.h"
#include "platform/afx.h"

namespace pagetest {

// text with its first `from` replaced by `to`; a `from` the text lacks fails the test.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no \"" << from << "\" in the section";
        return text;
    }
    return text.replace(at, from.size(), to);
}

struct LoadCase {
    const char* name;
    std::string bytes;
    bool loads;
};

template <class Page>
struct SectionLoad {
    std::function<void(Page&)> prepare = {};            // before the load (may be empty)
    std::function<BOOL(Page&, CCfgReader&)> load = {};  // the page's section reader
    std::function<void(const Page&)> failed = {};       // checks after a failed load (may be empty)
    std::function<void(const Page&)> loaded = {};       // checks after the commit (may be empty)
};

template <class Page>
void ExpectSectionLoads(const std::vector<LoadCase>& cases, const SectionLoad<Page>& s) {
    for (const LoadCase& k : cases) {
        SCOPED_TRACE(k.name);
        Page fresh;
        if (s.prepare) s.prepare(fresh);
        CCfgReader r(k.bytes);
        EXPECT_EQ(s.load(fresh, r) != FALSE, k.loads);
        if (!k.loads) {
            if (s.failed) s.failed(fresh);
            continue;
        }
        r.Commit();
        if (s.loaded) s.loaded(fresh);
    }
}

}  // namespace pagetest
