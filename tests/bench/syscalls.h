// Counts the system calls a thread makes for the link: the calls the request service and
// libmodbus make through the C library (read, write, recv, send, poll, select, tcflush, ioctl,
// stat, fstat, lstat, sleeps) are taken here first and passed on. Only a thread inside a SyscallCount is counted,
// so the simulator's own calls are not. Include it in one source of a program only: it defines
// those functions.
#pragma once

#include <dlfcn.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace bench {

inline thread_local bool tCounting = false;
inline thread_local long long tSyscalls = 0;

// The calls of this thread while it lives.
class SyscallCount {
public:
    SyscallCount() : m_start(tSyscalls) { tCounting = true; }
    ~SyscallCount() { tCounting = false; }
    SyscallCount(const SyscallCount&) = delete;
    SyscallCount& operator=(const SyscallCount&) = delete;
    long long Calls() const { return tSyscalls - m_start; }

private:
    long long m_start;
};

template <typename Fn>
Fn Next(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

inline void Count() {
    if (tCounting) ++tSyscalls;
}

}  // namespace bench

extern "C" {

ssize_t read(int fd, void* buf, size_t n) {
    static auto next = bench::Next<ssize_t (*)(int, void*, size_t)>("read");
    bench::Count();
    return next(fd, buf, n);
}

ssize_t write(int fd, const void* buf, size_t n) {
    static auto next = bench::Next<ssize_t (*)(int, const void*, size_t)>("write");
    bench::Count();
    return next(fd, buf, n);
}

ssize_t recv(int fd, void* buf, size_t n, int flags) {
    static auto next = bench::Next<ssize_t (*)(int, void*, size_t, int)>("recv");
    bench::Count();
    return next(fd, buf, n, flags);
}

ssize_t send(int fd, const void* buf, size_t n, int flags) {
    static auto next = bench::Next<ssize_t (*)(int, const void*, size_t, int)>("send");
    bench::Count();
    return next(fd, buf, n, flags);
}

int poll(struct pollfd* fds, nfds_t n, int timeout) {
    static auto next = bench::Next<int (*)(struct pollfd*, nfds_t, int)>("poll");
    bench::Count();
    return next(fds, n, timeout);
}

int select(int n, fd_set* r, fd_set* w, fd_set* e, struct timeval* tv) {
    static auto next = bench::Next<int (*)(int, fd_set*, fd_set*, fd_set*, struct timeval*)>("select");
    bench::Count();
    return next(n, r, w, e, tv);
}

int tcflush(int fd, int queue) noexcept {
    static auto next = bench::Next<int (*)(int, int)>("tcflush");
    bench::Count();
    return next(fd, queue);
}

int ioctl(int fd, unsigned long request, ...) noexcept {
    static auto next = bench::Next<int (*)(int, unsigned long, void*)>("ioctl");
    va_list ap;
    va_start(ap, request);
    void* arg = va_arg(ap, void*);
    va_end(ap);
    bench::Count();
    return next(fd, request, arg);
}

int stat(const char* path, struct stat* st) noexcept {
    static auto next = bench::Next<int (*)(const char*, struct stat*)>("stat");
    bench::Count();
    return next(path, st);
}

int fstat(int fd, struct stat* st) noexcept {
    static auto next = bench::Next<int (*)(int, struct stat*)>("fstat");
    bench::Count();
    return next(fd, st);
}

int lstat(const char* path, struct stat* st) noexcept {
    static auto next = bench::Next<int (*)(const char*, struct stat*)>("lstat");
    bench::Count();
    return next(path, st);
}

int nanosleep(const struct timespec* req, struct timespec* rem) {
    static auto next = bench::Next<int (*)(const struct timespec*, struct timespec*)>("nanosleep");
    bench::Count();
    return next(req, rem);
}

int usleep(useconds_t us) {
    static auto next = bench::Next<int (*)(useconds_t)>("usleep");
    bench::Count();
    return next(us);
}

}  // extern "C"
