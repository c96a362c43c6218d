// What the benchmarks against the instrument simulator share: a simulator on
// a pseudo-terminal behind data/dev/COM1 in a private directory with a main
// window whose port 0 is open on it, and the CPU figures of a run.
//
// "own_cpu_us" is the CPU time of the calling thread alone: the program's own
// share of an exchange, which must stay far below the wire time (about 6.5 ms
// for a 31-register exchange at 115200 baud); "own_user_us" and "own_sys_us"
// split it into our code and the kernel's work for our calls (sampled at clock
// ticks, so rough over few iterations). "process_cpu_us" adds the simulator's
// threads.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "core/maindlg.h"
#include "platform/headless.h"
#include "tests/sim/instrumentsim.h"

namespace bench {

inline double ThreadCpuUs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

inline void ThreadUserSysUs(double* user, double* sys) {
    rusage ru{};
    getrusage(RUSAGE_THREAD, &ru);
    *user = ru.ru_utime.tv_sec * 1e6 + ru.ru_utime.tv_usec;
    *sys = ru.ru_stime.tv_sec * 1e6 + ru.ru_stime.tv_usec;
}

inline double ProcessCpuUs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

// The simulator of a type and a main window linked to it; `setup` fills the registers before
// the link opens.
struct Rig {
    Rig(int model, const std::function<void(sim::InstrumentSim&)>& setup) : sim(model, 1) {
        char tmpl[] = "/tmp/tesmora-bench-XXXXXX";
        if (!::mkdtemp(tmpl)) std::abort();
        dir = tmpl;
        oldDir = std::filesystem::current_path().string();
        std::filesystem::current_path(dir);
        headless::Install();
        setup(sim);
        if (sim.StartPty().empty() || !sim.LinkCom(1, "data")) std::abort();
        dlg.m_nAddress = 1;
        dlg.m_nCommType = 0;
        dlg.m_nModelIndex = model;
        ok = dlg.m_comm[0].Open("COM1", 115200, 0, 0);
    }
    ~Rig() {
        dlg.m_comm[0].Close();
        sim.Stop();
        std::filesystem::current_path(oldDir);
        std::filesystem::remove_all(dir);
    }
    sim::InstrumentSim sim;
    CMainDlg dlg;
    std::string dir, oldDir;
    bool ok = false;
};

// CPU figures of one benchmark run, per iteration divided by `exchanges` (the exchanges one
// iteration makes).
struct CpuMeter {
    explicit CpuMeter(double exchanges = 1.0) : per(exchanges) {
        thread0 = ThreadCpuUs();
        process0 = ProcessCpuUs();
        ThreadUserSysUs(&user0, &sys0);
    }
    void Report(benchmark::State& state) const {
        double user, sys;
        ThreadUserSysUs(&user, &sys);
        auto avg = [this](double v) { return benchmark::Counter(v / per, benchmark::Counter::kAvgIterations); };
        state.counters["own_cpu_us"] = avg(ThreadCpuUs() - thread0);
        state.counters["own_user_us"] = avg(user - user0);
        state.counters["own_sys_us"] = avg(sys - sys0);
        state.counters["process_cpu_us"] = avg(ProcessCpuUs() - process0);
    }
    double per, thread0, process0, user0, sys0;
};

}  // namespace bench
