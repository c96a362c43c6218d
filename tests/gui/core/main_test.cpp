// The real program under a private X server: it starts in an empty working
// directory, writes its settings file, shows the main window with its labels,
// and ends when the window's close box is used, or on a signal that ends it,
// with its serial port released.
#include <gtest/gtest.h>

#include "core/types/typeid.h"
// After gtest and the type list: Xlib's macros (None, Status...) would clash with their names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/sim/instrumentsim.h"
#include "tests/support/gui/pictures.h"

namespace fs = std::filesystem;

namespace {

const std::string kTitle = reinterpret_cast<const char*>(u8"仪表设置 V4.96");

// The program's binary: next to the tests folder of the build, or $TESMORA_BIN.
fs::path ProgramPath() {
    if (const char* p = std::getenv("TESMORA_BIN")) return p;
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "tesmora";
}

// Polls `ready` until it holds, for at most `limitMs` (a guard against hanging, not a measurement).
template <class F>
bool WaitFor(F ready, int limitMs = 20000) {
    for (int waited = 0; waited < limitMs; waited += 20) {
        if (ready()) return true;
        usleep(20 * 1000);
    }
    return ready();
}

// A process this test started; killed by its id when still running at the end.
struct Child {
    pid_t pid = -1;
    int status = 0;
    bool reaped = false;
    bool Exited() {
        if (reaped) return true;
        if (waitpid(pid, &status, WNOHANG) == pid) reaped = true;
        return reaped;
    }
    ~Child() {
        if (pid > 0 && !Exited()) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        }
    }
};

// A private X server, so that no other test's windows cover the one looked at.
class PrivateDisplay {
public:
    bool Start() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        m_server.pid = fork();
        if (m_server.pid == 0) {
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return false;
        m_name = ":" + number;
        m_display = XOpenDisplay(m_name.c_str());
        return m_display != nullptr;
    }
    ~PrivateDisplay() {
        if (m_display) XCloseDisplay(m_display);
    }
    Display* display() const { return m_display; }
    const std::string& name() const { return m_name; }

private:
    Child m_server;
    std::string m_name;
    Display* m_display = nullptr;
};

std::string Utf8Property(Display* d, Window w, const char* name) {
    Atom prop = XInternAtom(d, name, False), type;
    int format;
    unsigned long count, rest;
    unsigned char* data = nullptr;
    std::string s;
    if (XGetWindowProperty(d, w, prop, 0, 1024, False, AnyPropertyType, &type, &format, &count, &rest, &data) ==
            Success &&
        data) {
        s.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return s;
}

long PidProperty(Display* d, Window w) {
    Atom type;
    int format;
    unsigned long count, rest;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &rest, &data) == Success &&
        data) {
        if (count == 1) pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

// The mapped top-level window of process `pid` titled `title`, or 0.
Window FindWindow(Display* d, pid_t pid, const std::string& title) {
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    Window found = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &n)) return 0;
    for (unsigned int i = 0; i < n && !found; ++i) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable) continue;
        if (PidProperty(d, children[i]) == pid && Utf8Property(d, children[i], "_NET_WM_NAME") == title)
            found = children[i];
    }
    if (children) XFree(children);
    return found;
}

struct Shot {
    int width = 0, height = 0;
    std::vector<unsigned long> pixels;
    unsigned long At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

Shot Capture(Display* d, Window w) {
    Shot s;
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    XImage* img = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!img) return s;
    s.width = a.width;
    s.height = a.height;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) s.pixels.push_back(XGetPixel(img, x, y) & 0xFFFFFF);
    XDestroyImage(img);
    return s;
}

unsigned long Background(const Shot& s) {
    std::map<unsigned long, int> count;
    for (unsigned long p : s.pixels) ++count[p];
    unsigned long best = 0;
    int most = -1;
    for (auto [p, n] : count)
        if (n > most) most = n, best = p;
    return best;
}

// Pixels in a rectangle (window pixels) that are not the background.
int InkIn(const Shot& s, int x0, int y0, int x1, int y1, unsigned long bg) {
    int n = 0;
    for (int y = y0; y < y1 && y < s.height; ++y)
        for (int x = x0; x < x1 && x < s.width; ++x) n += s.At(x, y) != bg;
    return n;
}

void WritePpm(const std::string& name, const Shot& s) {
    std::ofstream out(PicturePath(name), std::ios::binary);
    out << "P6\n" << s.width << ' ' << s.height << "\n255\n";
    for (unsigned long p : s.pixels) out << char(p >> 16) << char((p >> 8) & 0xFF) << char(p & 0xFF);
}

void SendClose(Display* d, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XFlush(d);
}

// Starts the program in dir on the private display (its output to dir/output.txt) and waits
// for its main window; false when none came.
bool StartProgram(const fs::path& program, const fs::path& dir, const PrivateDisplay& x, Child& app, Window& w) {
    app.pid = fork();
    if (app.pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        setenv("DISPLAY", x.name().c_str(), 1);
        freopen("output.txt", "w", stdout);
        freopen("output.txt", "a", stderr);
        execl(program.c_str(), "tesmora", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (app.pid < 0) return false;
    return WaitFor([&] { return app.Exited() || (w = FindWindow(x.display(), app.pid, kTitle)) != 0; }) && w;
}

TEST(Program, StartsShowsTheMainWindowAndEndsWhenClosed) {
    const fs::path program = ProgramPath();
    ASSERT_TRUE(fs::exists(program)) << program;
    PrivateDisplay x;
    ASSERT_TRUE(x.Start()) << "no private X server";
    Display* d = x.display();

    char tmpl[] = "/tmp/tesmoraprog.XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const fs::path dir = tmpl;
    fs::create_directories(dir / "data");

    Child app;
    Window w = 0;
    ASSERT_TRUE(StartProgram(program, dir, x, app, w)) << "no main window; the program said:\n"
                                                       << std::ifstream(dir / "output.txt").rdbuf();

    // Start-up wrote the defaults to the settings file in the working directory.
    std::ifstream in(dir / "data/Ravenda.ini", std::ios::binary);
    const std::string settings((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(settings, std::string("[Ravenda Config]\r\nunittype=0\r\nadno=0\r\ncommutype=0\r\ncom=COM1\0\0\r\n"
                                    "baud=3\r\nparity=0\r\nstopbits=0\r\nip=0\r\naddress=1\r\n\r\n",
                                    112));

    // The window has the template's size (259 x 121 dialog units, 2 pixels each) and draws its
    // labels, lists and buttons where the template puts them.
    Shot shot;
    ASSERT_TRUE(WaitFor([&] {
        shot = Capture(d, w);
        if (shot.width == 0) return false;
        const unsigned long bg = Background(shot);
        return InkIn(shot, 40, 20, 120, 36, bg) > 30 && InkIn(shot, 132, 16, 210, 38, bg) > 30;
    }));
    WritePpm("mainwnd_screenshot.ppm", shot);
    EXPECT_EQ(shot.width, 518);
    EXPECT_EQ(shot.height, 242);
    const unsigned long bg = Background(shot);
    struct Area {
        const char* what;
        int x0, y0, x1, y1;  // window pixels
    };
    const Area inked[] = {
        {"通讯方式：", 40, 20, 120, 36},   {"仪表串口：", 40, 46, 120, 62},  {"波  特  率：", 40, 72, 122, 88},
        {"校  验  位：", 40, 98, 122, 114}, {"停  止  位：", 40, 124, 122, 140}, {"仪表地址：", 40, 150, 120, 166},
        {"IP地址：", 40, 184, 104, 200},    {"仪表类型：", 256, 18, 338, 34}, {"仪表版本：", 256, 48, 338, 64},
        {"type list", 344, 14, 494, 42},   {"参数设置", 325, 125, 425, 153}, {"退出", 326, 182, 426, 210},
    };
    for (const Area& a : inked) EXPECT_GT(InkIn(shot, a.x0, a.y0, a.x1, a.y1, bg), 30) << a.what;
    // Hidden at start-up: the channel label and selector, and "实时数据".
    const Area blank[] = {{"通道号：", 256, 76, 322, 92}, {"实时数据", 268, 156, 318, 172}};
    for (const Area& a : blank) EXPECT_EQ(InkIn(shot, a.x0, a.y0, a.x1, a.y1, bg), 0) << a.what;

    SendClose(d, w);
    ASSERT_TRUE(WaitFor([&] { return app.Exited(); })) << "the program did not end";
    EXPECT_TRUE(WIFEXITED(app.status));
    EXPECT_EQ(WEXITSTATUS(app.status), 0);

    std::error_code ec;
    fs::remove_all(dir, ec);
}

// A mouse click at window pixel (x, y), delivered to the innermost window there.
void SendClick(Display* d, Window top, int x, int y) {
    Window target = top, child = 0;
    int tx = x, ty = y;
    while (XTranslateCoordinates(d, top, target, x, y, &tx, &ty, &child) && child) target = child;
    XTranslateCoordinates(d, top, target, x, y, &tx, &ty, &child);
    int rx = 0, ry = 0;
    XTranslateCoordinates(d, top, DefaultRootWindow(d), x, y, &rx, &ry, &child);
    for (int type : {ButtonPress, ButtonRelease}) {
        XEvent e{};
        e.xbutton.type = type;
        e.xbutton.window = target;
        e.xbutton.root = DefaultRootWindow(d);
        e.xbutton.x = tx;
        e.xbutton.y = ty;
        e.xbutton.x_root = rx;
        e.xbutton.y_root = ry;
        e.xbutton.button = Button1;
        e.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
        e.xbutton.same_screen = True;
        e.xbutton.time = CurrentTime;
        XSendEvent(d, target, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &e);
        XFlush(d);
        usleep(50 * 1000);
    }
}

// Opens the tty as a normal user would (the exclusive mode does not stop root): 0, or errno.
int OpenAsUser(const std::string& tty) {
    pid_t pid = fork();
    if (pid == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(125);
        int fd = open(tty.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        _exit(fd >= 0 ? 0 : errno);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// SIGTERM (a service stop), SIGINT (Ctrl-C) and SIGHUP (the terminal that started it closed)
// end the program with its configuration sheet open: it releases the serial port so that the
// next start opens it, and leaves its settings file whole.
TEST(Program, EndsOnSignalsWithItsSerialPortReleased) {
    const fs::path program = ProgramPath();
    ASSERT_TRUE(fs::exists(program)) << program;
    PrivateDisplay x;
    ASSERT_TRUE(x.Start()) << "no private X server";
    Display* d = x.display();

    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(sig));
        char tmpl[] = "/tmp/tesmorasig.XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        const fs::path dir = tmpl;
        fs::create_directories(dir / "data");
        sim::InstrumentSim instrument(IndexOf(TypeId::VB10), 1);
        const std::string tty = instrument.StartPty();
        ASSERT_FALSE(tty.empty());
        ASSERT_TRUE(instrument.LinkCom(1, (dir / "data").string()));
        ASSERT_EQ(chmod(tty.c_str(), 0666), 0);
        ASSERT_EQ(OpenAsUser(tty), 0);
        static const char kSettings[] = "[Ravenda Config]\r\nunittype=44\r\nadno=0\r\ncommutype=0\r\ncom=COM1\0\0\r\n"
                                        "baud=3\r\nparity=0\r\nstopbits=0\r\nip=0\r\naddress=1\r\n\r\n";
        const std::string settings(kSettings, sizeof kSettings - 1);
        std::ofstream(dir / "data/Ravenda.ini", std::ios::binary) << settings;

        Child app;
        Window w = 0;
        ASSERT_TRUE(StartProgram(program, dir, x, app, w)) << std::ifstream(dir / "output.txt").rdbuf();

        // "参数设置" opens COM1 exclusively and shows the sheet.
        ASSERT_TRUE(WaitFor([&] {
            SendClick(d, w, 375, 139);
            return WaitFor([&] { return instrument.PtyExclusive() == 1; }, 1000);
        }, 10000));
        EXPECT_EQ(OpenAsUser(tty), EBUSY);

        ASSERT_EQ(kill(app.pid, sig), 0);
        ASSERT_TRUE(WaitFor([&] { return app.Exited(); }, 10000)) << "the program did not end";
        EXPECT_TRUE(WIFEXITED(app.status));
        EXPECT_EQ(WEXITSTATUS(app.status), 0);
        EXPECT_EQ(instrument.PtyExclusive(), 0);
        EXPECT_EQ(OpenAsUser(tty), 0);
        std::ifstream in(dir / "data/Ravenda.ini", std::ios::binary);
        EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), settings);

        instrument.Stop();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
}

}  // namespace
