/*
 * Reads and writes in binary mode so line endings survive byte for byte, and splits two-section
 * text into key lines.
 */
#include "tests/support/filebytes.h"

#include <fstream>
#include <sstream>

namespace filetest {

std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

void Spit(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << bytes;
}

std::vector<KeyLine> TwoSectionKeyLines(const std::string& file) {
    std::vector<KeyLine> lines;
    std::istringstream in(file);
    std::string line;
    int section = 0;
    while (std::getline(in, line)) {
        if (line == "[Level-1 Config]") section = 1;
        if (line == "[Level-2 Config]") section = 2;
        // Splits at the first equals sign, so "a=b=c" gives key "a" and value "b=c"; lines ahead
        // of the first section heading are dropped.
        size_t eq = line.find('=');
        if (section && eq != std::string::npos) lines.push_back({section, line.substr(0, eq), line.substr(eq + 1)});
    }
    return lines;
}

}  // namespace filetest
