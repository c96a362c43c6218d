#include "tests/support/sourcepath.h"

namespace filetest {
namespace {

const std::filesystem::path& StartDir() {
    static const std::filesystem::path dir = std::filesystem::current_path();
    return dir;
}
// Taken before main, so before any test enters a folder of its own.
const bool g_started = !StartDir().empty();

}  // namespace

std::filesystem::path SourcePath(const char* file) {
    const std::filesystem::path p(file);
    return p.is_absolute() ? p : (StartDir() / p).lexically_normal();
}

}  // namespace filetest
