// A test source's own path (__FILE__) made absolute against the folder the test program
// started in: a build may give the compiler relative paths, and tests change folders.
#pragma once

#include <filesystem>

namespace filetest {

std::filesystem::path SourcePath(const char* file);

}  // namespace filetest
