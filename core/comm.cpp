#include "core/comm.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "platform/clock.h"
#include "platform/textcodec.h"

namespace {

// Milliseconds of the process's one clock (real, or a test's virtual one).
long long NowMs() { return static_cast<long long>(GetTickCount64()); }

bool BaudConstant(DWORD dwBaud, speed_t* pSpeed) {
    static const struct { DWORD rate; speed_t speed; } kRates[] = {
        {50, B50},         {75, B75},         {110, B110},       {134, B134},       {150, B150},
        {200, B200},       {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
        {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
        {57600, B57600},   {115200, B115200}, {230400, B230400}, {460800, B460800}, {500000, B500000},
        {576000, B576000}, {921600, B921600},
    };
    for (const auto& r : kRates) {
        if (r.rate == dwBaud) {
            *pSpeed = r.speed;
            return true;
        }
    }
    return false;
}

// Milliseconds left until the deadline, clamped for poll().
int MsUntil(long long deadline) {
    long long left = deadline - NowMs();
    if (left <= 0) return 0;
    return left > INT_MAX ? INT_MAX : static_cast<int>(left);
}

// The C library calls a setting refused (EINVAL) when the terminal kept it without PARENB. A
// pseudo-terminal has no line to carry parity and always drops it (at times unnoticed): the
// settings are taken there all the same.
bool ParityDroppedByPty(int fd, const struct termios& asked) {
    constexpr unsigned kPtySlaveFirst = 136, kPtySlaveLast = 143;  // the Unix 98 pty slaves
    struct stat st;
    if (!(asked.c_cflag & PARENB) || fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return false;
    return major(st.st_rdev) >= kPtySlaveFirst && major(st.st_rdev) <= kPtySlaveLast;
}

// A device path as the program shows it: a link as "link -> target" (what it leads to now).
CString DeviceText(const CString& path) {
    std::string device = path.str();
    char target[PATH_MAX];
    const ssize_t n = readlink(path, target, sizeof target - 1);
    if (n > 0) device += " -> " + std::string(target, static_cast<size_t>(n));
    // File names are UTF-8 (or plain ASCII); the program's text is GBK.
    return CString(platform::Utf8ToGbk(device).value_or(device).c_str());
}

// "device: reason" in the program's text, the device as DeviceText showed it.
CString DescribeFailure(const CString& device, int err) {
    return device + ": " + CString(platform::SystemErrorText(err).c_str());
}

}  // namespace

CComm::CComm() : m_hComm(-1), m_dwReadTotalConstant(kReadTotalConstant), m_llLastByteMs(0) {}

CComm::~CComm() { Close(); }

CString CComm::DevicePath(const CString& strPort) {
    const std::string& s = strPort.str();
    if (s.size() < 4 || s.size() > 5 || s.compare(0, 3, "COM") != 0) return CString();
    if (s[3] < '1' || s[3] > '9') return CString();
    int n = 0;
    for (size_t i = 3; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return CString();
        n = n * 10 + (s[i] - '0');
    }
    if (n < 1 || n > 32) return CString();

    CString link = CString("data/dev/") + strPort;
    struct stat st;
    if (lstat(link, &st) == 0) return link;  // open() follows the link to its target
    return CString::Formatted("/dev/ttyS%d", n - 1);
}

BOOL CComm::Open(CString strPort, DWORD dwBaud, int nStopBits, int nParity) {
    Close();
    m_strOpenDevice.Empty();
    m_dwReadTotalConstant = kReadTotalConstant;

    m_bOpened = false;
    CString path = DevicePath(strPort);
    if (path.IsEmpty()) return FALSE;
    m_bKept = true;
    m_strKeptPort = strPort;
    m_dwKeptBaud = dwBaud;
    m_nKeptStopBits = nStopBits;
    m_nKeptParity = nParity;
    return OpenDevice(path);
}

BOOL CComm::Reopen() {
    if (!m_bKept) return FALSE;
    CloseFd();
    // The name may lead elsewhere by now (a link made, changed or removed).
    return OpenDevice(DevicePath(m_strKeptPort));
}

BOOL CComm::OpenDevice(const CString& path) {
    m_strOpenDevice = path;
    speed_t speed;
    if (!BaudConstant(m_dwKeptBaud, &speed)) {
        errno = EINVAL;
        return FailOpen(-1);
    }

    int fd = ::open(path, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return FailOpen(-1);

    // Exclusive: an advisory lock that cooperating programs honour, and the
    // tty's own exclusive mode against any further open.
    if (!isatty(fd)) return FailOpen(fd);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) errno = EBUSY;  // another program holds it
        return FailOpen(fd);
    }
    if (ioctl(fd, TIOCEXCL) != 0) return FailOpen(fd);

    struct termios tio;
    if (tcgetattr(fd, &tio) != 0) return FailOpen(fd);
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB);
    tio.c_cflag |= CS8;
    if (m_nKeptParity == 0) {
        tio.c_iflag &= ~INPCK;
    } else {
        tio.c_cflag |= PARENB;
        if (m_nKeptParity == 1) tio.c_cflag |= PARODD;
        tio.c_iflag |= INPCK;
    }
    if (m_nKeptStopBits != 0) tio.c_cflag |= CSTOPB;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
    struct termios check;
    if (cfsetispeed(&tio, speed) != 0 || cfsetospeed(&tio, speed) != 0) return FailOpen(fd);
    if (tcsetattr(fd, TCSANOW, &tio) != 0 && !(errno == EINVAL && ParityDroppedByPty(fd, tio)))
        return FailOpen(fd);
    if (tcgetattr(fd, &check) != 0) return FailOpen(fd);
    if (cfgetospeed(&check) != speed) {
        errno = EINVAL;  // the line does not take the rate
        return FailOpen(fd);
    }
    tcflush(fd, TCIOFLUSH);

    m_hComm = fd;
    m_bOpened = true;
    ++m_nOpenings;
    m_strOpenTarget = DeviceText(path);  // a loss names the device that was open, wherever the name leads then
    m_strOpenDevice.Empty();
    return TRUE;
}

BOOL CComm::FailOpen(int fd) {
    m_nOpenError = errno;
    m_strFailDevice = DeviceText(m_strOpenDevice);
    m_nFailError = m_nOpenError;
    if (fd >= 0) {
        ioctl(fd, TIOCNXCL);
        ::close(fd);
    }
    return FALSE;
}

CString CComm::OpenFailure() const {
    if (m_strOpenDevice.IsEmpty()) return CString();
    return "\n" + DescribeFailure(m_strFailDevice, m_nOpenError);
}

CString CComm::LinkFailure() const { return DescribeFailure(m_strFailDevice, m_nFailError); }

BOOL CComm::Close() {
    m_bKept = false;
    return CloseFd();
}

BOOL CComm::CloseFd() {
    if (m_hComm < 0) return FALSE;
    ioctl(m_hComm, TIOCNXCL);
    int rc = ::close(m_hComm);
    // The descriptor number is given up: the system hands it out again.
    m_hComm = -1;
    return rc == 0 ? TRUE : FALSE;
}

void CComm::Lose(int err) {
    CloseFd();
    m_strFailDevice = m_strOpenTarget;
    m_nFailError = err;
}

bool CComm::Moved() {
    if (m_hComm < 0 || !m_bKept) return false;
    struct stat open;
    if (fstat(m_hComm, &open) != 0) return false;
    const CString path = DevicePath(m_strKeptPort);
    struct stat named;
    int err = ENODEV;  // another device
    if (::stat(path, &named) != 0) err = errno;
    else if (named.st_rdev == open.st_rdev && named.st_dev == open.st_dev && named.st_ino == open.st_ino) return false;
    // What the name leads to now (or nothing) is the port: the open one goes, and is the one
    // named as lost.
    CloseFd();
    m_strFailDevice = m_strOpenTarget;
    m_nFailError = err;
    return true;
}

bool CComm::HungUp() {
    if (m_hComm < 0) return false;
    struct pollfd pfd = {m_hComm, POLLOUT, 0};
    if (::poll(&pfd, 1, 0) <= 0 || !(pfd.revents & (POLLERR | POLLHUP | POLLNVAL))) return false;
    Lose(EIO);  // what the system answers on a hung-up terminal
    return true;
}

int CComm::Read(BYTE* buf, int count) { return ReadBytes(buf, count, false); }

int CComm::ReadMore(BYTE* buf, int count) { return ReadBytes(buf, count, true); }

int CComm::ReadFrame(BYTE* buf, int count, FrameDone done, const void* ctx) {
    return ReadBytes(buf, count, false, done, ctx);
}

int CComm::ReadBytes(BYTE* buf, int count, bool bContinue, FrameDone done, const void* ctx) {
    const long long lastByte = bContinue ? m_llLastByteMs : 0;
    m_llLastByteMs = 0;
    if (m_hComm < 0 || buf == nullptr || count <= 0) return 0;

    const long long total = NowMs() + static_cast<long long>(kReadTotalMultiplier) * count + m_dwReadTotalConstant;
    long long deadline = total;
    if (lastByte != 0 && lastByte + kReadIntervalTimeout < total) deadline = lastByte + kReadIntervalTimeout;
    int got = 0;
    while (got < count) {
        struct pollfd pfd = {m_hComm, POLLIN, 0};
        int rc = WaitForFds(&pfd, 1, MsUntil(deadline));
        if (rc < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (rc == 0) break;  // interval or total time-out
        ssize_t n = ::read(m_hComm, buf + got, static_cast<size_t>(count - got));
        if (n > 0) {
            got += static_cast<int>(n);
            m_llLastByteMs = NowMs();
            if (done != nullptr && got < count && done(buf, got, ctx)) break;
            const long long interval = m_llLastByteMs + kReadIntervalTimeout;
            deadline = interval < total ? interval : total;
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        // A hang-up or device error: what arrived so far counts, and the port is lost.
        if (n < 0) Lose(errno);
        else if (pfd.revents & (POLLERR | POLLHUP | POLLNVAL)) Lose(EIO);
        break;
    }
    return got;
}

BOOL CComm::Write(BYTE* buf, int count) {
    if (m_hComm < 0 || buf == nullptr || count < 0) return FALSE;
    tcflush(m_hComm, TCIFLUSH);

    const long long deadline = NowMs() + static_cast<long long>(kWriteTotalMultiplier) * count + kWriteTotalConstant;
    int sent = 0;
    while (sent < count) {
        ssize_t n = ::write(m_hComm, buf + sent, static_cast<size_t>(count - sent));
        if (n > 0) {
            sent += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) {
            Lose(errno);
            return FALSE;
        }
        struct pollfd pfd = {m_hComm, POLLOUT, 0};
        int rc = WaitForFds(&pfd, 1, MsUntil(deadline));
        if (rc == 0) return FALSE;  // a time-out: the port stays
        if (rc < 0 && errno != EINTR) return FALSE;
        if (rc > 0 && (pfd.revents & (POLLERR | POLLHUP | POLLNVAL))) {
            Lose(EIO);
            return FALSE;
        }
    }
    return TRUE;
}

void CComm::SetReadTimeout(DWORD ms) {
    if (m_hComm < 0 && !m_bKept) return;
    m_dwReadTotalConstant = ms;
}
