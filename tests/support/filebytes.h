// Files as bytes, for the configuration-file tests: whole files read and written unchanged.
#pragma once

#include <string>
#include <vector>

namespace filetest {

std::string Slurp(const std::string& path);
void Spit(const std::string& path, const std::string& bytes);

// A key line of a two-section file ("[Level-1 Config]", "[Level-2 Config]").
struct KeyLine {
    int section;  // 1 or 2
    std::string key, value;
};
// The key lines of a two-section file, in order.
std::vector<KeyLine> TwoSectionKeyLines(const std::string& file);

}  // namespace filetest
