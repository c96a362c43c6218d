/*
 * Finds the picture folder from the running program's link in /proc, and uses the temporary folder
 * when that link cannot be read.
 */
#include "tests/support/gui/pictures.h"

#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path PictureDir() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::filesystem::path dir = (ec ? std::filesystem::temp_directory_path() : program.parent_path()) / "pictures";
    std::filesystem::create_directories(dir, ec);
    return dir;
}

}  // namespace

std::string PicturePath(const std::string& name) {
    // Worked out and made once, on the first call.
    static const std::filesystem::path dir = PictureDir();
    return (dir / name).string();
}
