// The regulator's set-point program page: one whole "读取" (the model check, then for each of the
// 16 loops its select, its block and 32 segments of a select and a read each: 1057 exchanges)
// against the simulator on a pseudo-terminal. The CPU figures (tests/bench/benchrig.h) are per
// exchange; our own share must stay under 0.1 ms.
#include "pages/controller/bq30svcfgdlg.h"
#include "tests/bench/benchrig.h"
#include "tests/sim/modelbanks.h"

namespace {

constexpr int kExchanges = 1 + 16 * (2 + 32 * 2);

bench::Rig& TheRig() {
    static bench::Rig rig(TypeId::BQ30, [](sim::InstrumentSim& s) {
        sim::AddModelBank(s, IndexOf(TypeId::BQ30), 118);   // with the loop select 110 it is nested in
        for (int n = 0; n < 16; ++n)
            for (int j = 0; j < 32; ++j) {
                s.SetItemFloat(118, j, 119, 10.0f * static_cast<float>(n) + static_cast<float>(j), n);
                s.SetItemReg(118, j, 121, static_cast<uint16_t>(j), n);
            }
    });
    return rig;
}

void BM_Bq30SetPointProgramRead(benchmark::State& state) {
    bench::Rig& rig = TheRig();
    if (!rig.ok) {
        state.SkipWithError("cannot open COM1");
        return;
    }
    BQ30SvCfgDlg page;
    page.SetMainDlg(&rig.dlg);
    bench::CpuMeter meter(kExchanges);
    for (auto _ : state) {
        rig.sim.ClearLog();
        page.OnRead();
        if (rig.sim.RequestCount() != static_cast<size_t>(kExchanges) || page.m_loop[15].segtime[31] != 31) {
            state.SkipWithError("read incomplete");
            break;
        }
    }
    meter.Report(state);
    state.counters["exchanges"] = kExchanges;
}

BENCHMARK(BM_Bq30SetPointProgramRead)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
