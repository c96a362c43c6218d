// Round trips of the request service over a pseudo-terminal against the instrument simulator:
// a 31-register read and a 31-register write.
//
// Time is real time per exchange (the pseudo-terminal has no wire time, so this is the
// program's and the simulator's work plus the kernel's). "own_cpu_us" is the CPU time of the
// calling thread alone per exchange: the program's own share, which must stay far below the
// wire time of such an exchange (about 6.5 ms at 115200 baud); "own_user_us" and "own_sys_us"
// split it into our code and the kernel's work for our calls (sampled at clock ticks, so rough
// over few iterations). "process_cpu_us" adds the simulator's threads.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/maindlg.h"
#include "platform/headless.h"
#include "tests/sim/instrumentsim.h"

namespace {

namespace fs = std::filesystem;

double ThreadCpuUs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

// User and system time of the calling thread: our code, and the kernel's work for our calls.
void ThreadUserSysUs(double* user, double* sys) {
    rusage ru{};
    getrusage(RUSAGE_THREAD, &ru);
    *user = ru.ru_utime.tv_sec * 1e6 + ru.ru_utime.tv_usec;
    *sys = ru.ru_stime.tv_sec * 1e6 + ru.ru_stime.tv_usec;
}

double ProcessCpuUs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

// One simulator on a pseudo-terminal behind data/dev/COM1 in a private directory, and a main
// window with port 0 open on it; built once for all benchmarks.
struct Rig {
    Rig() {
        char tmpl[] = "/tmp/tesmora-bench-XXXXXX";
        if (!::mkdtemp(tmpl)) std::abort();
        dir = tmpl;
        oldDir = fs::current_path().string();
        fs::current_path(dir);
        headless::Install();
        for (int i = 0; i < 31; ++i) sim.SetReg(static_cast<uint16_t>(100 + i), static_cast<uint16_t>(i * 0x0101));
        sim.SetFloat(110, 42.5f);
        if (sim.StartPty().empty() || !sim.LinkCom(1, "data")) std::abort();
        dlg.m_nAddress = 1;
        dlg.m_nCommType = 0;
        ok = dlg.m_comm[0].Open("COM1", 115200, 0, 0);
    }
    ~Rig() {
        dlg.m_comm[0].Close();
        sim.Stop();
        fs::current_path(oldDir);
        fs::remove_all(dir);
    }
    sim::InstrumentSim sim{4, 1};
    CMainDlg dlg;
    std::string dir, oldDir;
    bool ok = false;
};

Rig& TheRig() {
    static Rig rig;
    return rig;
}

// CPU figures of one benchmark run, per exchange.
struct CpuMeter {
    CpuMeter() {
        thread0 = ThreadCpuUs();
        process0 = ProcessCpuUs();
        ThreadUserSysUs(&user0, &sys0);
    }
    void Report(benchmark::State& state) const {
        double user, sys;
        ThreadUserSysUs(&user, &sys);
        auto avg = [](double v) { return benchmark::Counter(v, benchmark::Counter::kAvgIterations); };
        state.counters["own_cpu_us"] = avg(ThreadCpuUs() - thread0);
        state.counters["own_user_us"] = avg(user - user0);
        state.counters["own_sys_us"] = avg(sys - sys0);
        state.counters["process_cpu_us"] = avg(ProcessCpuUs() - process0);
    }
    double thread0, process0, user0, sys0;
};

void BM_TransactRead31(benchmark::State& state) {
    Rig& rig = TheRig();
    if (!rig.ok) {
        state.SkipWithError("cannot open COM1");
        return;
    }
    BYTE buf[80];
    CpuMeter meter;
    for (auto _ : state) {
        buf[1] = 0x03;
        buf[2] = 0;
        buf[3] = 100;
        buf[4] = 0;
        buf[5] = 31;
        if (!rig.dlg.Transact(buf, 3 + 62, 6, 0)) {
            state.SkipWithError("read failed");
            break;
        }
        benchmark::DoNotOptimize(buf);
    }
    meter.Report(state);
}

void BM_TransactWrite31(benchmark::State& state) {
    Rig& rig = TheRig();
    if (!rig.ok) {
        state.SkipWithError("cannot open COM1");
        return;
    }
    BYTE buf[80];
    CpuMeter meter;
    for (auto _ : state) {
        buf[1] = 0x10;
        buf[2] = 0;
        buf[3] = 100;
        buf[4] = 0;
        buf[5] = 31;
        buf[6] = 62;
        for (int i = 0; i < 62; ++i) buf[7 + i] = static_cast<BYTE>(i);
        if (!rig.dlg.Transact(buf, 6, 7 + 62, 0)) {
            state.SkipWithError("write failed");
            break;
        }
        benchmark::DoNotOptimize(buf);
    }
    meter.Report(state);
}

BENCHMARK(BM_TransactRead31)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TransactWrite31)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
