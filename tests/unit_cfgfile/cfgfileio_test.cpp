// Files on disk: a save replaces the target only when every byte was
// written; a load reads the bytes as they are.
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cfgfile/cfgfileio.h"
#include "tests/support/tempworkdir.h"

namespace {

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// The names come in the order readdir gives them, which is not sorted; a folder that cannot be
// opened gives an empty list.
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
    // CR LF, a control byte, bytes above 0x7F and a lone LF would each show a text conversion on
    // the way out or back.
    std::string bytes = "[T]\r\n\x01\xB5\xA5\n";
    ASSERT_TRUE(CCfgFileIo::Save("a.kvf", bytes));
    std::string back;
    ASSERT_TRUE(CCfgFileIo::Load("a.kvf", back));
    EXPECT_EQ(back, bytes);
    ASSERT_TRUE(CCfgFileIo::Save("a.kvf", "new\n"));
    EXPECT_EQ(Slurp("a.kvf"), "new\n");
    EXPECT_FALSE(CCfgFileIo::Load("missing.kvf", back));
    EXPECT_FALSE(CCfgFileIo::Load("data", back));  // a folder
}

TEST(CfgFileIo, GbkNameReachesTheFileSystemAsUtf8) {
    TempWorkDir dir("cfgio", false);
    ASSERT_TRUE(CCfgFileIo::Save("组态.kvf", "x\n"));
    // The escapes are the UTF-8 bytes of the two characters in the name above, three bytes each.
    EXPECT_EQ(Slurp("\xE7\xBB\x84\xE6\x80\x81.kvf"), "x\n");
}

TEST(CfgFileIo, FailedSaveLeavesTheOldFileAndNoTemporary) {
    TempWorkDir dir("cfgio", false);
    ASSERT_TRUE(CCfgFileIo::Save("a.kvf", "old content\n"));
    // Files may grow to 16 bytes only: the write of the new content fails part way.
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    struct rlimit small = old;
    // Only the soft limit drops; the hard limit stays, so the process may raise the soft one again
    // afterwards.
    small.rlim_cur = 16;
    // By default SIGXFSZ ends the process; ignored, it lets the write past the limit return an
    // error that Save can report.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool saved = CCfgFileIo::Save("a.kvf", std::string(1000, 'n'));
    // The limit and the handler go back before the checks, so that neither affects what the test
    // program writes from here on.
    setrlimit(RLIMIT_FSIZE, &old);
    signal(SIGXFSZ, oldHandler);
    EXPECT_FALSE(saved);
    EXPECT_EQ(Slurp("a.kvf"), "old content\n");
    std::vector<std::string> names = Names(".");
    // TempWorkDir made data/ itself; without it, a temporary file left by the failed save would be
    // a second name in the list.
    std::erase(names, "data");
    EXPECT_EQ(names, std::vector<std::string>{"a.kvf"});
}

TEST(CfgFileIo, SaveIntoAMissingFolderFails) {
    TempWorkDir dir("cfgio", false);
    EXPECT_FALSE(CCfgFileIo::Save("nofolder/a.kvf", "x\n"));
    EXPECT_FALSE(CCfgFileIo::Save("", "x\n"));
}

}  // namespace
