// Round trips of the request service over a pseudo-terminal against the instrument simulator:
// a 31-register read and a 31-register write.
//
// Time is real time per exchange (the pseudo-terminal has no wire time, so this is the
// program's and the simulator's work plus the kernel's); the CPU figures are those of
// tests/bench/benchrig.h, per exchange.
#include "tests/bench/benchrig.h"

namespace {

bench::Rig& TheRig() {
    static bench::Rig rig(4, [](sim::InstrumentSim& s) {
        for (int i = 0; i < 31; ++i) s.SetReg(static_cast<uint16_t>(100 + i), static_cast<uint16_t>(i * 0x0101));
        s.SetFloat(110, 42.5f);
    });
    return rig;
}

void BM_TransactRead31(benchmark::State& state) {
    bench::Rig& rig = TheRig();
    if (!rig.ok) {
        state.SkipWithError("cannot open COM1");
        return;
    }
    BYTE buf[80];
    bench::CpuMeter meter;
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
    bench::Rig& rig = TheRig();
    if (!rig.ok) {
        state.SkipWithError("cannot open COM1");
        return;
    }
    BYTE buf[80];
    bench::CpuMeter meter;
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
