// Every type of the type list in each firmware version it offers (a type without versions
// once, with an empty version), for tests that open each configuration sheet.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/types/typerow.h"
#include "tests/support/typearg.h"

namespace sheetcases {

struct SheetCase {
    TypeArg model;
    const char* version;
};

inline void PrintTo(const SheetCase& c, std::ostream* os) { *os << "model " << c.model << " " << c.version; }

inline std::vector<SheetCase> AllSheets(bool typesWithoutVersions) {
    std::vector<SheetCase> out;
    for (int m = 0; m < kTypeCount; ++m) {
        if (typesWithoutVersions && kTypeRows[m].versions.count == 0) out.push_back({m, ""});
        for (int v = 0; v < kTypeRows[m].versions.count; ++v) out.push_back({m, kTypeRows[m].versions.text[v]});
    }
    return out;
}

// "Model<n>_<version>" with every character of the version that is no letter or digit as '_'.
inline std::string CaseName(const SheetCase& c) {
    std::string name = "Model" + std::to_string(c.model);
    if (*c.version) name += "_";
    for (const char* p = c.version; *p; ++p)
        name += (*p >= '0' && *p <= '9') || (*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') ? *p : '_';
    return name;
}

}  // namespace sheetcases
