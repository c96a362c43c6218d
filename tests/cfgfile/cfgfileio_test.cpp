// Files on disk: a save replaces the target only when every byte was
// written, through a symbolic link; a load reads the bytes as they are, of
// regular files within the bound only, never blocking.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cfgfile/cfgfileio.h"
#include "tests/support/filebytes.h"
#include "tests/support/tempworkdir.h"

namespace {

constexpr size_t kBound = 1000;

std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

std::vector<std::string> Names(const std::string& dir) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        closedir(d);
    }
    return names;
}

TEST(CfgFileIo, SaveThenLoadGivesTheBytesBack) {
    TempWorkDir dir("cfgio", false);
    std::string bytes = "[T]\r\n\x01\xB5\xA5\n";
    ASSERT_TRUE(CCfgFileIo::Save("a.kvf", bytes));
    std::string back;
    ASSERT_EQ(CCfgFileIo::Load("a.kvf", kBound, back), CCfgFileIo::kLoaded);
    EXPECT_EQ(back, bytes);
    ASSERT_TRUE(CCfgFileIo::Save("a.kvf", "new\n"));
    EXPECT_EQ(Slurp("a.kvf"), "new\n");
    EXPECT_EQ(CCfgFileIo::Load("missing.kvf", kBound, back), CCfgFileIo::kMissing);
    EXPECT_EQ(CCfgFileIo::Load("data", kBound, back), CCfgFileIo::kUnreadable);  // a folder
}

TEST(CfgFileIo, GbkNameReachesTheFileSystemAsUtf8) {
    TempWorkDir dir("cfgio", false);
    ASSERT_TRUE(CCfgFileIo::Save("组态.kvf", "x\n"));
    EXPECT_EQ(Slurp("\xE7\xBB\x84\xE6\x80\x81.kvf"), "x\n");
}

TEST(CfgFileIo, FailedSaveLeavesTheOldFileAndNoTemporary) {
    TempWorkDir dir("cfgio", false);
    ASSERT_TRUE(CCfgFileIo::Save("a.kvf", "old content\n"));
    // Files may grow to 16 bytes only: the write of the new content fails part way.
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    small.rlim_cur = 16;
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    int error = 0;
    bool saved = CCfgFileIo::Save("a.kvf", std::string(1000, 'n'), &error);
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(error, EFBIG);
    EXPECT_EQ(Slurp("a.kvf"), "old content\n");
    std::vector<std::string> names = Names(".");
    std::erase(names, "data");
    EXPECT_EQ(names, std::vector<std::string>{"a.kvf"});
}

// A name as long as a folder allows saves, loads and is replaced, directly and through a link;
// no temporary file is left.
TEST(CfgFileIo, LongestNameSaves) {
    TempWorkDir dir("cfgio", false);
    const long longest = pathconf(".", _PC_NAME_MAX);
    ASSERT_GT(longest, 4);
    const std::string name = std::string(static_cast<size_t>(longest) - 4, 'n') + ".kvf";
    ASSERT_TRUE(CCfgFileIo::Save(name.c_str(), "old\n"));
    std::string back;
    ASSERT_EQ(CCfgFileIo::Load(name.c_str(), kBound, back), CCfgFileIo::kLoaded);
    EXPECT_EQ(back, "old\n");
    ASSERT_EQ(symlink(name.c_str(), "a.kvf"), 0);
    ASSERT_TRUE(CCfgFileIo::Save("a.kvf", "new\n"));
    EXPECT_EQ(Slurp(name), "new\n");
    std::vector<std::string> names = Names(".");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.kvf", "data", name}));
}

// A save that fails tells the system's reason, and leaves what was there.
TEST(CfgFileIo, FailedSaveTellsTheReason) {
    TempWorkDir dir("cfgio", false);
    alarm(60);  // a save that blocks on the FIFO ends the test
    std::ofstream("file.kvf") << "old\n";
    std::ofstream("ro.kvf") << "old\n";
    ASSERT_EQ(chmod("ro.kvf", 0444), 0);
    ASSERT_EQ(mkdir("folder", 0755), 0);
    ASSERT_EQ(mkfifo("fifo", 0644), 0);
    ASSERT_EQ(symlink("fifo", "f.kvf"), 0);
    ASSERT_EQ(symlink("loop2", "loop1"), 0);
    ASSERT_EQ(symlink("loop1", "loop2"), 0);
    const struct {
        const char* path;
        int error;
    } cases[] = {
        {"nofolder/a.kvf", ENOENT}, {"", ENOENT},         {"folder", EISDIR},  {"a.kvf/", EISDIR},
        {"file.kvf/a.kvf", ENOTDIR}, {"ro.kvf", EACCES},  {"fifo", ENOTSUP},   {"f.kvf", ENOTSUP},
        {"loop1", ELOOP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        int error = 0;
        EXPECT_FALSE(CCfgFileIo::Save(c.path, "x\n", &error));
        EXPECT_EQ(error, c.error) << std::strerror(error);
    }
    int error = -1;
    EXPECT_TRUE(CCfgFileIo::Save("new.kvf", "x\n", &error));
    EXPECT_EQ(error, 0);
    alarm(0);
    EXPECT_EQ(Slurp("file.kvf"), "old\n");
    EXPECT_EQ(Slurp("ro.kvf"), "old\n");
    std::vector<std::string> names = Names(".");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"data", "f.kvf", "fifo", "file.kvf", "folder", "loop1", "loop2", "new.kvf",
                                               "ro.kvf"}));
}

// What is not a regular file within the bound is refused without reading it (a FIFO without
// a writer, which would block an open; an endless device) and bytes stay as they were.
TEST(CfgFileIo, LoadTakesOnlyRegularFilesWithinTheBound) {
    TempWorkDir dir("cfgio", false);
    alarm(60);  // a load that blocks ends the test
    auto sized = [](const char* name, off_t size) {
        const int fd = ::open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, size), 0);  // sparse: no disk used
        ::close(fd);
    };
    struct Case {
        const char* what;
        std::function<void()> make;  // makes "f"
        CCfgFileIo::LoadResult result;
        size_t size;  // of the bytes loaded
    };
    const Case cases[] = {
        {"a file at the bound", [&] { sized("f", kBound); }, CCfgFileIo::kLoaded, kBound},
        {"an empty file", [&] { sized("f", 0); }, CCfgFileIo::kLoaded, 0},
        {"one byte beyond", [&] { sized("f", kBound + 1); }, CCfgFileIo::kTooLarge, 0},
        {"two gibibytes", [&] { sized("f", 2LL << 30); }, CCfgFileIo::kTooLarge, 0},
        {"a link to a small file", [&] { sized("t", 5); ASSERT_EQ(symlink("t", "f"), 0); }, CCfgFileIo::kLoaded, 5},
        {"a FIFO", [] { ASSERT_EQ(mkfifo("f", 0644), 0); }, CCfgFileIo::kUnreadable, 0},
        {"a link to /dev/zero", [] { ASSERT_EQ(symlink("/dev/zero", "f"), 0); }, CCfgFileIo::kUnreadable, 0},
        {"a file of /proc, which tells no size", [] { ASSERT_EQ(symlink("/proc/self/stat", "f"), 0); },
         CCfgFileIo::kLoaded, SIZE_MAX},
        {"a link naming nothing", [] { ASSERT_EQ(symlink("nothing", "f"), 0); }, CCfgFileIo::kMissing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink("f");
        ::unlink("t");
        c.make();
        std::string bytes = "before";
        EXPECT_EQ(CCfgFileIo::Load("f", kBound, bytes), c.result);
        if (c.result != CCfgFileIo::kLoaded) EXPECT_EQ(bytes, "before");
        else if (c.size == SIZE_MAX) EXPECT_FALSE(bytes.empty());
        else EXPECT_EQ(bytes.size(), c.size);
    }
    // A file of /proc larger than the bound is cut off after one byte more.
    std::string bytes;
    EXPECT_EQ(CCfgFileIo::Load("/proc/self/maps", 10, bytes), CCfgFileIo::kTooLarge);
    alarm(0);
}

// A save over a symbolic link replaces the file it finally names in one step (a second
// name of the old file keeps the old bytes) with the old permissions, and the link stays.
TEST(CfgFileIo, SaveGoesThroughSymbolicLinks) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> links;  // name, what it names
        const char* target;
    };
    const Case cases[] = {
        {"a link beside its file", {{"a.kvf", "t.kvf"}}, "t.kvf"},
        {"a link into a folder", {{"a.kvf", "sub/t.kvf"}}, "sub/t.kvf"},
        {"a link in a folder, relative to it", {{"sub/a.kvf", "../t.kvf"}}, "t.kvf"},
        {"a chain of two", {{"a.kvf", "sub/b.kvf"}, {"sub/b.kvf", "t.kvf"}}, "sub/t.kvf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempWorkDir dir("cfgio", false);
        ASSERT_EQ(mkdir("sub", 0755), 0);
        filetest::Spit(c.target, "old\n");
        ASSERT_EQ(chmod(c.target, 0640), 0);
        ASSERT_EQ(link(c.target, "second"), 0);
        for (const auto& [name, to] : c.links) ASSERT_EQ(symlink(to, name), 0);
        const std::string first = c.links.front().first;

        ASSERT_TRUE(CCfgFileIo::Save(first.c_str(), "new\n"));
        EXPECT_EQ(Slurp(c.target), "new\n");
        EXPECT_EQ(Slurp("second"), "old\n");
        struct stat st;
        ASSERT_EQ(lstat(c.target, &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        for (const auto& [name, to] : c.links) {
            char buf[256] = {};
            EXPECT_EQ(readlink(name, buf, sizeof buf - 1), static_cast<ssize_t>(std::strlen(to))) << name;
            EXPECT_STREQ(buf, to);
        }
        // No temporary file is left anywhere.
        EXPECT_EQ(Names(".").size() + Names("sub").size(), 4u + c.links.size());
    }
}

// A link naming no file yet gets its file; a loop of links, or one naming a FIFO, is refused
// (without blocking) and nothing changes.
TEST(CfgFileIo, SaveThroughALinkToNothingMakesItsFile) {
    TempWorkDir dir("cfgio", false);
    alarm(60);
    ASSERT_EQ(symlink("made.kvf", "a.kvf"), 0);
    ASSERT_TRUE(CCfgFileIo::Save("a.kvf", "x\n"));
    EXPECT_EQ(Slurp("made.kvf"), "x\n");
    char buf[64] = {};
    EXPECT_EQ(readlink("a.kvf", buf, sizeof buf - 1), 8);

    ASSERT_EQ(symlink("loop2", "loop1"), 0);
    ASSERT_EQ(symlink("loop1", "loop2"), 0);
    EXPECT_FALSE(CCfgFileIo::Save("loop1", "x\n"));
    ASSERT_EQ(mkfifo("fifo", 0644), 0);
    ASSERT_EQ(symlink("fifo", "f.kvf"), 0);
    EXPECT_FALSE(CCfgFileIo::Save("f.kvf", "x\n"));
    struct stat st;
    ASSERT_EQ(lstat("fifo", &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    std::vector<std::string> names = Names(".");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.kvf", "data", "f.kvf", "fifo", "loop1", "loop2", "made.kvf"}));
    alarm(0);
}

}  // namespace
