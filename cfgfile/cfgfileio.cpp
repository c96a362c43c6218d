#include "cfgfile/cfgfileio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/textcodec.h"

namespace {

bool TooLarge(const struct stat& st, size_t maxBytes) {
    return st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > maxBytes;
}

// The file a save of path replaces: path itself, or the file a symbolic link (or a chain of
// them) finally names, which need not exist yet. 0, or the error number for a loop of links
// or one that cannot be read.
int FollowLinks(std::string& path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode)) return 0;
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf);
        if (n < 0) return errno;
        if (n == 0 || static_cast<size_t>(n) >= sizeof buf) return ENAMETOOLONG;
        std::string to(buf, static_cast<size_t>(n));
        // A relative link names a file beside the link.
        const size_t slash = path.rfind('/');
        if (to[0] != '/' && slash != std::string::npos) to = path.substr(0, slash + 1) + to;
        path = to;
    }
    return ELOOP;
}

// Writes bytes over target (UTF-8); 0, or the system's error number for what failed.
int SaveFile(std::string target, const std::string& bytes) {
    if (target.empty()) return ENOENT;
    if (target.back() == '/') return EISDIR;
    if (int err = FollowLinks(target)) return err;
    // The temporary file goes into the target's folder, so that the rename stays on one
    // file system and replaces the target in one step.
    size_t slash = target.rfind('/');
    std::string folder = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
    // A file that may not be written is not replaced either (the rename would not ask),
    // whoever runs the program.
    struct stat old;
    const bool replaces = ::stat(target.c_str(), &old) == 0;
    if (replaces) {
        if (S_ISDIR(old.st_mode)) return EISDIR;
        if (!S_ISREG(old.st_mode)) return ENOTSUP;
        if ((old.st_mode & 0222) == 0) return EACCES;
        if (::access(target.c_str(), W_OK) != 0) return errno;
    }
    // A short name of its own (created exclusively), so that it fits the folder whatever
    // the target's name.
    std::string tmpl = (slash == std::string::npos ? std::string() : folder) + ".tesmora-XXXXXX";
    std::vector<char> tmp(tmpl.begin(), tmpl.end());
    tmp.push_back('\0');
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) return errno;
    std::string tmpPath(tmp.data());

    int err = 0;
    size_t done = 0;
    while (err == 0 && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        else if (n == 0) err = EIO;
        else done += static_cast<size_t>(n);
    }
    // A replaced file keeps its permissions; a new one gets the usual ones.
    mode_t mode = 0666;
    if (replaces) mode = old.st_mode & 07777;
    else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (err == 0 && ::fchmod(fd, mode) != 0) err = errno;
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && ::rename(tmpPath.c_str(), target.c_str()) != 0) err = errno;
    if (err != 0) ::unlink(tmpPath.c_str());
    return err;
}

}  // namespace

CCfgFileIo::LoadResult CCfgFileIo::Load(const CString& path, size_t maxBytes, std::string& bytes) {
    const std::string fsPath = platform::FileSystemPath(path);
    // Looked at before it is opened: what is not a regular file is never opened at all.
    struct stat st;
    if (::stat(fsPath.c_str(), &st) != 0) return errno == ENOENT ? kMissing : kUnreadable;
    if (!S_ISREG(st.st_mode)) return kUnreadable;
    if (TooLarge(st, maxBytes)) return kTooLarge;
    // Non-blocking, in case it was replaced by a FIFO since.
    int fd = ::open(fsPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return errno == ENOENT ? kMissing : kUnreadable;
    LoadResult result = kLoaded;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) result = kUnreadable;
    else if (TooLarge(st, maxBytes)) result = kTooLarge;
    // At most one byte more than the bound is read: a file may grow meanwhile, and some
    // (those of /proc) do not tell their size.
    std::string data;
    char buf[65536];
    while (result == kLoaded) {
        const size_t want = std::min(sizeof buf, maxBytes + 1 - data.size());
        const ssize_t n = ::read(fd, buf, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) result = kUnreadable;
        if (n <= 0) break;
        data.append(buf, static_cast<size_t>(n));
        if (data.size() > maxBytes) result = kTooLarge;
    }
    ::close(fd);
    if (result == kLoaded) bytes.swap(data);
    return result;
}

bool CCfgFileIo::Save(const CString& path, const std::string& bytes, int* error) {
    int err = SaveFile(platform::FileSystemPath(path), bytes);
    if (error) *error = err;
    return err == 0;
}
