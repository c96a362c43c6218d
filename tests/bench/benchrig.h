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

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/maindlg.h"
#include "platform/headless.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/typearg.h"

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
    Rig(TypeArg model, const std::function<void(sim::InstrumentSim&)>& setup) : sim(model, 1) {
        char tmpl[] = "/tmp/tesmora-bench-XXXXXX";
        if (!::mkdtemp(tmpl)) std::abort();
        dir = tmpl;
        oldDir = std::filesystem::current_path().string();
        std::filesystem::current_path(dir);
        headless::Install();
        setup(sim);
        // The simulator's work stays on its own threads: the program's share is measured apart.
        sim.KeepRealTime();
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

// The console's report, keeping each benchmark's real time per iteration (seconds) and its
// counters by name: those of its last run, or their medians over repetitions; and the counters
// of every repetition, in order.
class TimesReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred || r.iterations <= 0) continue;
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type != Run::RT_Iteration && !median) continue;
            const std::string name = median ? r.run_name.str() : r.benchmark_name();
            times[name] = r.real_accumulated_time / static_cast<double>(r.iterations);
            for (const auto& [key, c] : r.counters) counters[name][key] = c.value;
            if (!median) {
                std::map<std::string, double> values;
                for (const auto& [key, c] : r.counters) values[key] = c.value;
                repetitions[name].push_back(std::move(values));
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
    std::map<std::string, std::map<std::string, double>> counters;
    std::map<std::string, std::vector<std::map<std::string, double>>> repetitions;
};

// A figure printed after the runs: benchmark `ours` over benchmark `base`, in real time and in
// the calling thread's CPU time ("own_cpu_us": the program's own work, which a loaded machine
// stretches less; the two come from separate runs), against the goal it should stay under.
// With `turns`, the real time is that benchmark's "ours_us" over its "base_us": both sides
// timed in turns, so under the same load; the ratio of each repetition is taken, and their
// median is printed with the lowest and highest.
struct Ratio {
    std::string what, ours, base;
    double goal;
    std::string turns = {};
};

// BENCHMARK_MAIN, then each ratio ("n/a" where one of its benchmarks did not run).
inline int RunAndPrintRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto counter = [&reporter](const std::string& name, const char* key) {
        auto b = reporter.counters.find(name);
        if (b == reporter.counters.end()) return -1.0;
        auto c = b->second.find(key);
        return c == b->second.end() ? -1.0 : c->second;
    };
    auto text = [](double a, double b, char* out) {
        if (a < 0 || b <= 0) return std::snprintf(out, 16, "n/a"), -1.0;
        std::snprintf(out, 16, "%.2f", a / b);
        return a / b;
    };
    auto time = [&reporter](const std::string& name) {
        auto t = reporter.times.find(name);
        return t == reporter.times.end() ? -1.0 : t->second;
    };
    // The ratio of each repetition of the in-turns run: median, lowest, highest (none: empty).
    auto turnRatios = [&reporter](const std::string& name) {
        std::vector<double> out;
        auto reps = reporter.repetitions.find(name);
        if (reps == reporter.repetitions.end()) return out;
        for (const auto& values : reps->second) {
            auto ours = values.find("ours_us");
            auto base = values.find("base_us");
            if (ours != values.end() && base != values.end() && base->second > 0) out.push_back(ours->second / base->second);
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    std::printf("\n%-52s %6s %-20s %9s %6s\n", "ratio", "real", "(lowest-highest, n)", "cpu (sep)", "goal");
    for (const Ratio& r : ratios) {
        char real[16], cpu[16], spread[32] = "";
        double v;
        const std::vector<double> reps = r.turns.empty() ? std::vector<double>() : turnRatios(r.turns);
        if (reps.size() > 1) {
            const size_t n = reps.size();
            v = n % 2 ? reps[n / 2] : (reps[n / 2 - 1] + reps[n / 2]) / 2;
            std::snprintf(real, sizeof real, "%.2f", v);
            std::snprintf(spread, sizeof spread, "(%.2f-%.2f, %zu)", reps.front(), reps.back(), n);
        } else {
            v = r.turns.empty() ? text(time(r.ours), time(r.base), real)
                                : text(counter(r.turns, "ours_us"), counter(r.turns, "base_us"), real);
        }
        text(counter(r.ours, "own_cpu_us"), counter(r.base, "own_cpu_us"), cpu);
        std::printf("%-52s %6s %-20s %9s %6.2f%s\n", r.what.c_str(), real, spread, cpu, r.goal,
                    v > r.goal ? "  (real time over the goal)" : "");
    }
    std::fflush(stdout);
    return 0;
}

}  // namespace bench
