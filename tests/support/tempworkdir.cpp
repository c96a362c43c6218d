/*
 * The constructor records each step it completes, so after an early return the destructor undoes
 * just that much.
 */
#include "tests/support/tempworkdir.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

TempWorkDir::TempWorkDir(const char* prefix, bool withDev, Place place) {
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd)) return;
    m_oldDir = cwd;
    const bool memory = place == Place::Memory && ::access("/dev/shm", W_OK | X_OK) == 0;
    const char* folder = memory ? "/dev/shm/" : "/tmp/";
    std::string tmpl = std::string(folder) + prefix + ".XXXXXX";
    // mkdtemp replaces the X's in the string itself, so m_dir takes the name only afterwards.
    if (!::mkdtemp(tmpl.data())) return;
    m_dir = tmpl;
    if (::chdir(m_dir.c_str()) != 0) return;
    m_entered = true;
    std::error_code ec;
    std::filesystem::create_directories(withDev ? "data/dev" : "data", ec);
    m_ok = !ec;
}

TempWorkDir::~TempWorkDir() {
    // Left first, so that the process does not stand in a removed directory.
    if (m_entered) (void)::chdir(m_oldDir.c_str());
    std::error_code ec;
    if (!m_dir.empty()) std::filesystem::remove_all(m_dir, ec);
}
