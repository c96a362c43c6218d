// The settings file: written with the defaults when missing, read leniently
// item by item, values the controls cannot show kept at their defaults; what
// is not a settings file (a FIFO, a device, something huge) is not read and
// never written over; a link to one is read and written through.
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/types/typerow.h"
#include "mainwndfixture.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "tests/support/sourcepath.h"

namespace {

// Every member the file holds.
struct Values {
    int model = IndexOf(TypeId::KM00), channel = 0, commType = 0;
    CString port = "COM1";
    int baud = 3, parity = 0, stopBits = 0;
    DWORD ip = 0;
    int address = 1;
};

Values Read(const CMainDlg& d) {
    return Values{d.m_nModelIndex, d.m_nChannel, d.m_nCommType, d.m_strPort, d.m_nBaudIndex,
                  d.m_nParity,     d.m_nStopBits, d.m_dwIp,     d.m_nAddress};
}

void ExpectValues(const Values& got, const Values& want) {
    EXPECT_EQ(got.model, want.model);
    EXPECT_EQ(got.channel, want.channel);
    EXPECT_EQ(got.commType, want.commType);
    EXPECT_EQ(got.port, want.port);
    EXPECT_EQ(got.baud, want.baud);
    EXPECT_EQ(got.parity, want.parity);
    EXPECT_EQ(got.stopBits, want.stopBits);
    EXPECT_EQ(got.ip, want.ip);
    EXPECT_EQ(got.address, want.address);
}

// A full file whose every value differs from the default.
const char* const kFullLines[] = {
    "[Ravenda Config]", "unittype=36", "adno=17", "commutype=1", "com=COM12",
    "baud=7",           "parity=2",    "stopbits=1", "ip=-1062731420", "address=247",
};
const Values kFull{IndexOf(TypeId::XD00C), 17, 1, "COM12", 7, 2, 1, 0xC0A80164u, 247};

std::string Line(const char* text) {
    std::string s = text;
    if (s.rfind("com=", 0) == 0) s.resize(10, '\0');  // the fixed field of six bytes
    return s + "\r\n";
}

std::string FileOf(size_t lines, size_t replaced = SIZE_MAX, const char* replacement = nullptr) {
    std::string s;
    for (size_t i = 0; i < lines; ++i) s += i == replaced ? std::string(replacement) + "\r\n" : Line(kFullLines[i]);
    return s;
}

// Members the first `items` lines set; later ones keep the defaults.
Values Prefix(size_t items) {
    Values v;
    if (items > 1) v.model = kFull.model;
    if (items > 2) v.channel = kFull.channel;
    if (items > 3) v.commType = kFull.commType;
    if (items > 4) v.port = kFull.port;
    if (items > 5) v.baud = kFull.baud;
    if (items > 6) v.parity = kFull.parity;
    if (items > 7) v.stopBits = kFull.stopBits;
    if (items > 8) v.ip = kFull.ip;
    if (items > 9) v.address = kFull.address;
    return v;
}

class SettingsFile : public MainWndTest {};

TEST_F(SettingsFile, MissingFileIsWrittenWithTheDefaults) {
    CMainDlg dlg;
    ASSERT_TRUE(dlg.Create());
    ExpectValues(Read(dlg), Values{});
    EXPECT_EQ(ReadSettings(), DefaultSettingsBytes());
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(SettingsFile, MissingFolderLeavesNoFileAndNoMessage) {
    std::filesystem::remove_all("data");
    CMainDlg dlg;
    ASSERT_TRUE(dlg.Create());
    ExpectValues(Read(dlg), Values{});
    EXPECT_FALSE(std::filesystem::exists("data"));
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(SettingsFile, FullFileReachesMembersAndControls) {
    WriteSettings(FileOf(10) + "\r\n");
    CMainDlg dlg;
    ASSERT_TRUE(dlg.Create());
    ExpectValues(Read(dlg), kFull);
    EXPECT_EQ(Ctl(dlg, 1100)->curSel, IndexOf(TypeId::XD00C));
    EXPECT_EQ(Ctl(dlg, 1100)->text, CString(TypeRowOf(TypeId::XD00C).name));
    EXPECT_EQ(Ctl(dlg, 1098)->curSel, 1);
    EXPECT_EQ(Ctl(dlg, 1097)->text, "COM12");
    EXPECT_EQ(Ctl(dlg, 1102)->text, "115200");
    EXPECT_EQ(Ctl(dlg, 1104)->text, "偶校验");
    EXPECT_EQ(Ctl(dlg, 1103)->text, "2位");
    EXPECT_EQ(Ctl(dlg, 1727)->address, 0xC0A80164u);
    EXPECT_EQ(Ctl(dlg, 2017)->text, "247");
    EXPECT_EQ(Ctl(dlg, 1035)->curSel, 17);
    EXPECT_EQ(Ctl(dlg, 1036)->text, "V2.00");  // the last version of the type
}

TEST_F(SettingsFile, FileCutAfterEachLineKeepsTheRestAtDefaults) {
    for (size_t lines = 0; lines <= 10; ++lines) {
        SCOPED_TRACE(lines);
        headless::Install();
        const std::string bytes = FileOf(lines);
        WriteSettings(bytes);
        CMainDlg dlg;
        ASSERT_TRUE(dlg.Create());
        ExpectValues(Read(dlg), Prefix(lines));
        // An existing file is only read, never rewritten at start-up.
        EXPECT_EQ(ReadSettings(), bytes);
    }
}

TEST_F(SettingsFile, OutOfRangeValueKeepsItsDefaultAndReadingGoesOn) {
    struct Case {
        size_t line;
        const char* text;
    };
    const Case cases[] = {
        {1, "unittype=59"}, {1, "unittype=-1"}, {2, "adno=32"},      {2, "adno=-1"},
        {3, "commutype=2"}, {3, "commutype=-1"}, {5, "baud=8"},      {5, "baud=-1"},
        {6, "parity=3"},    {6, "parity=-1"},   {7, "stopbits=2"},   {7, "stopbits=-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        headless::Install();
        WriteSettings(FileOf(10, c.line, c.text));
        CMainDlg dlg;
        ASSERT_TRUE(dlg.Create());
        Values want = kFull;
        switch (c.line) {
        case 1:  // channel 17 is beyond the default type's one channel
            want.model = IndexOf(TypeId::KM00);
            want.channel = 0;
            break;
        case 2: want.channel = 0; break;
        case 3: want.commType = 0; break;
        case 5: want.baud = 3; break;
        case 6: want.parity = 0; break;
        case 7: want.stopBits = 0; break;
        default: break;
        }
        ExpectValues(Read(dlg), want);
    }
}

TEST_F(SettingsFile, PortNameOutsideTheListKeepsCom1) {
    const std::string cases[] = {
        std::string("com=COM0\0\0", 10), std::string("com=COM33\0", 10), std::string("com=LPT1\0\0", 10),
        std::string("com=\0\0\0\0\0\0", 10), std::string("com=com1\0\0", 10),
    };
    for (const std::string& c : cases) {
        SCOPED_TRACE(c.c_str());
        headless::Install();
        WriteSettings(FileOf(4) + c + "\r\n" + "baud=7\r\n");
        CMainDlg dlg;
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(dlg.m_strPort, "COM1");
        EXPECT_EQ(Ctl(dlg, 1097)->text, "COM1");
        EXPECT_EQ(dlg.m_nBaudIndex, 7);  // the next item still reads
    }
}

TEST_F(SettingsFile, PortFieldIsSixBytesWithTheSixthDropped) {
    struct Case {
        std::string field;  // what follows "com="
        CString port;
        int baud;           // 7 when the next item still reads
    };
    const Case cases[] = {
        {std::string("COM9\0\0", 6), "COM9", 7},
        {std::string("COM32\0", 6), "COM32", 7},
        {"COM123", "COM12", 7},   // six characters: cut to five
        {"COM1234", "COM12", 3},  // longer: the rest of the line stops the reading
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.port.GetString());
        headless::Install();
        WriteSettings(FileOf(4) + "com=" + c.field + "\r\nbaud=7\r\n");
        CMainDlg dlg;
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(dlg.m_strPort, c.port);
        EXPECT_EQ(dlg.m_nBaudIndex, c.baud);
    }
}

TEST_F(SettingsFile, DamagedItemStopsTheReading) {
    struct Case {
        size_t line;
        const char* text;
    };
    const Case cases[] = {
        {0, "[Other Config]"}, {1, "unittype=x"}, {1, "unittype"}, {5, "baud =7"},
        {5, "rate=7"},         {8, "ip="},        {9, "address=-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        headless::Install();
        WriteSettings(FileOf(10, c.line, c.text));
        CMainDlg dlg;
        ASSERT_TRUE(dlg.Create());
        ExpectValues(Read(dlg), Prefix(c.line));
    }
}

TEST_F(SettingsFile, WhiteSpaceBetweenItemsIsSkipped) {
    std::string bytes;
    for (const char* l : kFullLines) bytes += "  \r\n\t" + Line(l) + "\n";
    WriteSettings(bytes);
    CMainDlg dlg;
    ASSERT_TRUE(dlg.Create());
    ExpectValues(Read(dlg), kFull);
}

TEST_F(SettingsFile, SignedIpAndAnyAddressReadBack) {
    struct Case {
        const char* ip;
        DWORD address;
        const char* busAddress;
        int bus;
    };
    const Case cases[] = {
        {"ip=-1", 0xFFFFFFFFu, "address=0", 0},
        {"ip=-2147483648", 0x80000000u, "address=-5", -5},
        {"ip=2147483647", 0x7FFFFFFFu, "address=300", 300},
        {"ip=167772161", 0x0A000001u, "address=255", 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ip);
        headless::Install();
        std::string bytes = FileOf(8) + c.ip + "\r\n" + c.busAddress + "\r\n";
        WriteSettings(bytes);
        CMainDlg dlg;
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(dlg.m_dwIp, c.address);
        EXPECT_EQ(dlg.m_nAddress, c.bus);
        // Written again, the values come out as they went in.
        dlg.SaveSettings();
        EXPECT_EQ(ReadSettings(), bytes + "\r\n");
    }
}

TEST_F(SettingsFile, NumberBeyondThirtyTwoBitsKeepsTheDefault) {
    WriteSettings(FileOf(8) + "ip=4294967295\r\naddress=9999999999\r\n");
    CMainDlg dlg;
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.m_dwIp, 0u);
    EXPECT_EQ(dlg.m_nAddress, 1);
}

TEST_F(SettingsFile, EveryFieldRoundTripsByteForByte) {
    {
        CMainDlg dlg;
        ASSERT_TRUE(dlg.Create());
        ASSERT_TRUE(headless::Pick(dlg, 1100, IndexOf(TypeId::XD00C)));
        ASSERT_TRUE(headless::Pick(dlg, 1098, 1));
        ASSERT_TRUE(headless::Pick(dlg, 1098, 0));  // the port list is disabled on Ethernet
        ASSERT_TRUE(headless::Pick(dlg, 1097, 11));
        ASSERT_TRUE(headless::Pick(dlg, 1102, 7));
        ASSERT_TRUE(headless::Pick(dlg, 1104, 2));
        ASSERT_TRUE(headless::Pick(dlg, 1103, 1));
        ASSERT_TRUE(headless::Pick(dlg, 1098, 1));
        ASSERT_TRUE(headless::SetIp(dlg, 1727, 0xC0A80164u));
        ASSERT_TRUE(headless::Type(dlg, 2017, "247"));
        dlg.m_nChannel = 17;  // the channel selector is hidden: the channel comes from the file
        ASSERT_TRUE(dlg.UpdateData(TRUE));
        dlg.SaveSettings();
    }
    std::ifstream golden(filetest::SourcePath(__FILE__).parent_path() / "golden" / "settings.ini", std::ios::binary);
    ASSERT_TRUE(golden.good());
    const std::string want((std::istreambuf_iterator<char>(golden)), std::istreambuf_iterator<char>());
    EXPECT_EQ(ReadSettings(), want);

    headless::Install();
    CMainDlg again;
    ASSERT_TRUE(again.Create());
    ExpectValues(Read(again), kFull);
    again.SaveSettings();
    EXPECT_EQ(ReadSettings(), want);
}

TEST_F(SettingsFile, AWriteThatFailsLeavesTheFileAsItWas) {
    const std::string old = FileOf(10) + "\r\n";
    struct Case {
        const char* what;
        bool readOnly;   // the file may not be written
        long sizeLimit;  // bytes a file may grow to; 0: no limit
    };
    for (const Case& c : {Case{"the size limit", false, 40}, Case{"a read-only file", true, 0}}) {
        SCOPED_TRACE(c.what);
        WriteSettings(old);
        headless::Install();
        CMainDlg dlg;
        ASSERT_TRUE(dlg.Create());
        dlg.m_nModelIndex = IndexOf(TypeId::RC00);
        if (c.readOnly) {
            ASSERT_EQ(chmod("data/Ravenda.ini", 0444), 0);
        }
        struct rlimit saved;
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        if (c.sizeLimit) {
            struct rlimit lim = saved;
            lim.rlim_cur = static_cast<rlim_t>(c.sizeLimit);
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lim), 0);
        }
        dlg.SaveSettings();
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_EQ(ReadSettings(), old);
        EXPECT_TRUE(headless::MessageBoxTexts().empty());
        // Nothing else is left in the folder.
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator("data"))
            if (e.is_regular_file()) names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"Ravenda.ini"});
        chmod("data/Ravenda.ini", 0644);
    }
}

// Runs body in a child process with 1 GiB of address space and 30 s at most, so that a start-up
// that would fill the memory or block for good fails instead; true when body ran to its end
// without a failure.
bool InBoundedChild(const std::function<void()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        const struct rlimit as = {1ul << 30, 1ul << 30};
        setrlimit(RLIMIT_AS, &as);
        alarm(30);
        // Nothing may leave the child but its exit code: not even an exception (such as the
        // failed allocation of a flooded read), which the test framework would catch and go on.
        try {
            body();
        } catch (...) {
            _exit(2);
        }
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What the file is on disk, without opening it.
struct Entry {
    mode_t type = 0;
    off_t size = 0;
    long long mtime = 0;
    std::string link;
    bool operator==(const Entry&) const = default;
};

Entry Look(const char* path) {
    Entry e;
    struct stat st;
    if (lstat(path, &st) != 0) return e;
    e.type = st.st_mode & S_IFMT;
    e.size = st.st_size;
    e.mtime = st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
    char buf[256] = {};
    if (S_ISLNK(st.st_mode) && readlink(path, buf, sizeof buf - 1) > 0) e.link = buf;
    return e;
}

// The main window comes up with the defaults and no message; then the settings are saved, as
// opening a sheet does.
void StartUpWithTheDefaultsAndSave() {
    headless::Install();
    CMainDlg dlg;
    ASSERT_TRUE(dlg.Create());
    ExpectValues(Read(dlg), Values{});
    EXPECT_EQ(Ctl(dlg, 1097)->text, "COM1");
    EXPECT_TRUE(headless::MessageBoxes().empty());
    dlg.m_nModelIndex = IndexOf(TypeId::RC00);
    dlg.SaveSettings();
}

// A file that is not a regular one of at most 64 KiB: the main window comes up with the
// defaults and no message, and neither the start-up nor a later save (as opening a sheet
// does) touches the file.
TEST_F(SettingsFile, WhatIsNoSettingsFileIsIgnoredAndLeftAlone) {
    const char* path = "data/Ravenda.ini";
    auto sized = [path](off_t size) {
        WriteSettings(FileOf(10));
        ASSERT_EQ(truncate(path, size), 0);  // sparse beyond the text
    };
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a FIFO", [path] { ASSERT_EQ(mkfifo(path, 0644), 0); }},
        {"a link to /dev/zero", [path] { ASSERT_EQ(symlink("/dev/zero", path), 0); }},
        {"a file of 2 GiB", [&] { sized(2LL << 30); }},
        {"a file one byte beyond 64 KiB", [&] { sized(64 * 1024 + 1); }},
        {"a folder", [path] { ASSERT_EQ(mkdir(path, 0755), 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        c.make();
        const Entry before = Look(path);
        ASSERT_NE(before.type, 0u);
        EXPECT_TRUE(InBoundedChild(StartUpWithTheDefaultsAndSave));
        EXPECT_EQ(Look(path), before);
        std::filesystem::remove(path);
    }
    // A file of exactly 64 KiB is still read.
    WriteSettings(FileOf(10) + std::string(64 * 1024 - FileOf(10).size(), '\n'));
    CMainDlg dlg;
    ASSERT_TRUE(dlg.Create());
    ExpectValues(Read(dlg), kFull);
}

// A link to a settings file reads it, and saving replaces the file it names, keeping the link;
// a link to no file yet gets the defaults written there, as a missing file does.
TEST_F(SettingsFile, LinkIsReadAndWrittenThrough) {
    const std::string file = FileOf(10) + "\r\n";
    {
        std::ofstream out("kept.ini", std::ios::binary);
        out << file;
    }
    ASSERT_EQ(symlink("../kept.ini", "data/Ravenda.ini"), 0);
    CMainDlg dlg;
    ASSERT_TRUE(dlg.Create());
    ExpectValues(Read(dlg), kFull);
    dlg.SaveSettings();
    EXPECT_EQ(Look("data/Ravenda.ini").link, "../kept.ini");
    EXPECT_EQ(ReadSettings(), file);

    headless::Install();
    std::filesystem::remove("data/Ravenda.ini");
    ASSERT_EQ(symlink("new.ini", "data/Ravenda.ini"), 0);
    CMainDlg fresh;
    ASSERT_TRUE(fresh.Create());
    EXPECT_EQ(Look("data/Ravenda.ini").link, "new.ini");
    EXPECT_EQ(ReadSettings(), DefaultSettingsBytes());

    // A file of the longest name a folder allows is written through its link as well.
    headless::Install();
    std::filesystem::remove("data/Ravenda.ini");
    const std::string longest(static_cast<size_t>(pathconf("data", _PC_NAME_MAX)), 'i');
    ASSERT_EQ(symlink(longest.c_str(), "data/Ravenda.ini"), 0);
    CMainDlg third;
    ASSERT_TRUE(third.Create());
    EXPECT_EQ(Look("data/Ravenda.ini").link, longest);
    EXPECT_EQ(ReadSettings(), DefaultSettingsBytes());
}

}  // namespace
