// Whole "读取" and "写入" clicks of pages on a sheet window (headless backend) against the
// simulator on a pseudo-terminal: the recorder's input page (six channels with four alarm
// levels each), the rail-mount regulator's input page (sixteen inputs) and set-point program
// (sixteen loops of 32 segments), the sixty-segment program page, the ZD00 input page (seven
// channels with four alarm levels each) and the XT00 custom input page (a hundred channels).
// Each is paired with the same requests sent by Transact alone (recorded from one click of the
// page). After the runs the ratio page / requests is printed: real time, the two taken in turns
// within each iteration (who goes first alternates), as the median over the repetitions with
// its spread; CPU time of the separate runs.
#include <memory>
#include <string>
#include <vector>

#include "pages/controller/bq30aicfgdlg.h"
#include "pages/controller/bq30svcfgdlg.h"
#include "pages/led/ledppidsvdlg.h"
#include "pages/recorder/jlyv16aidlg.h"
#include "pages/recorder/jlyv32aidlg.h"
#include "pages/recorder/jlyxb00naidlg.h"
#include "platform/propertysheet.h"
#include "tests/bench/benchrig.h"
#include "tests/sim/modelbanks.h"

namespace {

using Frames = std::vector<std::vector<uint8_t>>;

// A page on a sheet window, linked to the simulator of its type.
struct PageRig {
    PageRig(TypeArg model, const std::function<void(sim::InstrumentSim&)>& setup, std::unique_ptr<CRegPage> p)
        : rig(model, setup), page(std::move(p)) {
        if (!rig.ok) return;
        page->SetMainDlg(&rig.dlg);
        host.AddPage(page.get());
        ok = host.Create() && host.SetActivePage(page.get()) && page->m_hWnd != nullptr;
    }
    ~PageRig() {
        if (host.m_hWnd) host.DestroyWindow();
    }
    // The requests of one click, as the simulator received them.
    Frames Record(bool write) {
        rig.sim.ClearLog();
        headless::ClearMessageBoxes();
        write ? page->OnWrite() : page->OnRead();
        return rig.sim.Requests();
    }
    bench::Rig rig;
    CPropertySheet host{"参数设置"};
    std::unique_ptr<CRegPage> page;
    bool ok = false;
};

PageRig& Recorder() {
    static PageRig r(TypeId::XD00, [](sim::InstrumentSim& s) {
        sim::AddModelBank(s, IndexOf(TypeId::XD00), 35);   // the alarm levels with the channels they are nested in
    }, [] {
        auto p = std::make_unique<CJlyV16AiDlg>();
        p->m_nFirstChan = 6;
        p->m_nChanCount = 6;
        p->m_nDoCount = 18;
        for (int c = 0; c < 6; ++c) p->m_strChanLabel[c] = CString::Formatted("通道%d", 7 + c);
        return p;
    }());
    return r;
}

PageRig& RailMount() {
    static PageRig r(TypeId::BQ30, [](sim::InstrumentSim& s) { sim::AddModelBank(s, IndexOf(TypeId::BQ30), 40); },
                     std::make_unique<BQ30AiCfgDlg>());
    return r;
}

PageRig& Program() {
    static PageRig r(TypeId::RF00_60, [](sim::InstrumentSim& s) {
        for (int n = 0; n < CLedPPidSvDlg::kSegments; ++n) {
            s.SetReg(static_cast<uint16_t>(118 + 3 * n), static_cast<uint16_t>(n));
            s.SetFloat(static_cast<uint16_t>(119 + 3 * n), 1.5f * static_cast<float>(n));
        }
    }, std::make_unique<CLedPPidSvDlg>());
    return r;
}

PageRig& SetPointProgram() {
    static PageRig r(TypeId::BQ30, [](sim::InstrumentSim& s) {
        sim::AddModelBank(s, IndexOf(TypeId::BQ30), 118);  // the segments with the loops they are nested in
    }, [] {
        auto p = std::make_unique<BQ30SvCfgDlg>();
        for (BQ30SvLoop& loop : p->m_loop) loop.settype = loop.powermode = loop.timeunit = 0;
        return p;
    }());
    return r;
}

PageRig& Zd00Input() {
    static PageRig r(TypeId::ZD00, [](sim::InstrumentSim& s) {
        sim::AddModelBank(s, IndexOf(TypeId::ZD00), 55);  // the alarm levels with the channels they are nested in
    }, [] {
        auto p = std::make_unique<CJlyV32AiDlg>();
        p->m_nFirstChan = 7;
        for (int c = 0; c < CJlyV32AiDlg::kChans; ++c) {
            p->m_strChanLabel[c] = CString::Formatted("通道%d", 8 + c);
            p->m_SType[c] = 0;
            for (int k = 0; k < CJlyV32ChanPage::kLevels; ++k) p->m_AlmFunc[c][k] = p->m_AlmNumber[c][k] = 1;
        }
        return p;
    }());
    return r;
}

PageRig& Xt00CustomInput() {
    static PageRig r(TypeId::XT00, [](sim::InstrumentSim& s) {
        sim::AddModelBank(s, IndexOf(TypeId::XT00), 64);  // the alarm levels with the channels they are nested in
    }, [] {
        auto p = std::make_unique<CJlyXB00NAiDlg>();
        p->m_nKind = 2;
        p->m_nChanCount = 100;
        for (XB00NChanRec& r : p->m_chan) {
            r.SType = 0;
            for (int a = 0; a < CJlyXB00NAiDlg::kAlarms; ++a) r.AlmType[a] = r.AlmDO[a] = 0;
        }
        return p;
    }());
    return r;
}

double NowUs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

// One click; a write must end in "写入成功" and nothing else. Only the click itself is timed:
// the log and the boxes are cleared before it and checked after it.
void ClearForClick(PageRig& r) {
    r.rig.sim.ClearLog();
    headless::ClearMessageBoxes();
}

void Click(PageRig& r, bool write) { write ? r.page->OnWrite() : r.page->OnRead(); }

bool ClickDone(PageRig& r, bool write, size_t requests) {
    const bool done = write ? headless::MessageBoxTexts() == std::vector<CString>{"写入成功"} : headless::MessageBoxTexts().empty();
    return done && r.rig.sim.RequestCount() == requests;
}

// The requests of one click sent by Transact alone. Address, PDU, CRC: the request is all but
// the CRC; the reply of a read carries the registers asked for, that of a write its start and
// count.
bool ReplayOnce(PageRig& r, const Frames& frames) {
    BYTE buf[300];
    for (const auto& f : frames) {
        const int reqLen = static_cast<int>(f.size()) - 2;
        const int replyLen = f[1] == 0x03 ? 3 + 2 * (f[4] << 8 | f[5]) : 6;
        std::copy(f.begin(), f.end() - 2, buf);
        if (!r.rig.dlg.Transact(buf, replyLen, reqLen, 0)) return false;
    }
    return true;
}

// mode 0: clicks; 1: their requests alone; 2: both in turns, each timed on its own (both meet
// the same load), who goes first alternating from one iteration to the next (the one that
// follows the other always would meet its warmed or its cooled caches).
void Run(benchmark::State& state, PageRig& r, bool write, int mode) {
    if (!r.ok) {
        state.SkipWithError("no page window on the simulator");
        return;
    }
    const Frames frames = r.Record(write);
    bench::CpuMeter meter(static_cast<double>(frames.size()));
    double page = 0, alone = 0;
    bool pageFirst = true;
    const auto clickOnce = [&] {
        state.PauseTiming();
        ClearForClick(r);
        state.ResumeTiming();
        const double t0 = NowUs();
        Click(r, write);
        page += NowUs() - t0;
        state.PauseTiming();
        const bool done = ClickDone(r, write, frames.size());
        state.ResumeTiming();
        if (!done) state.SkipWithError(write ? "write failed" : "read failed");
        return done;
    };
    const auto requestsOnce = [&] {
        const double t0 = NowUs();
        const bool done = ReplayOnce(r, frames);
        alone += NowUs() - t0;
        if (!done) state.SkipWithError("exchange failed");
        return done;
    };
    for (auto _ : state) {
        bool done = true;
        if (mode == 0) done = clickOnce();
        else if (mode == 1) done = requestsOnce();
        else if (pageFirst) done = clickOnce() && requestsOnce();
        else done = requestsOnce() && clickOnce();
        pageFirst = !pageFirst;
        if (!done) return;
    }
    if (mode == 2) {
        state.counters["ours_us"] = benchmark::Counter(page, benchmark::Counter::kAvgIterations);
        state.counters["base_us"] = benchmark::Counter(alone, benchmark::Counter::kAvgIterations);
    } else {
        meter.Report(state);
    }
    state.counters["exchanges"] = static_cast<double>(frames.size());
}

#define PAGE_BENCH(Name, rig)                                                            \
    void BM_##Name##Read(benchmark::State& s) { Run(s, rig(), false, 0); }               \
    void BM_##Name##ReadRequests(benchmark::State& s) { Run(s, rig(), false, 1); }       \
    void BM_##Name##ReadInTurns(benchmark::State& s) { Run(s, rig(), false, 2); }        \
    void BM_##Name##Write(benchmark::State& s) { Run(s, rig(), true, 0); }               \
    void BM_##Name##WriteRequests(benchmark::State& s) { Run(s, rig(), true, 1); }       \
    void BM_##Name##WriteInTurns(benchmark::State& s) { Run(s, rig(), true, 2); }        \
    BENCHMARK(BM_##Name##Read)->Unit(benchmark::kMillisecond)->UseRealTime();             \
    BENCHMARK(BM_##Name##ReadRequests)->Unit(benchmark::kMillisecond)->UseRealTime();     \
    BENCHMARK(BM_##Name##ReadInTurns)->Unit(benchmark::kMillisecond)->UseRealTime();      \
    BENCHMARK(BM_##Name##Write)->Unit(benchmark::kMillisecond)->UseRealTime();            \
    BENCHMARK(BM_##Name##WriteRequests)->Unit(benchmark::kMillisecond)->UseRealTime();    \
    BENCHMARK(BM_##Name##WriteInTurns)->Unit(benchmark::kMillisecond)->UseRealTime();

PAGE_BENCH(RecorderInput, Recorder)
PAGE_BENCH(RailMountInput, RailMount)
PAGE_BENCH(RailMountSetPointProgram, SetPointProgram)
PAGE_BENCH(SixtySegmentProgram, Program)
PAGE_BENCH(Zd00Input, Zd00Input)
PAGE_BENCH(Xt00CustomInput, Xt00CustomInput)

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench::Ratio> ratios;
    for (const char* page : {"RecorderInput", "RailMountInput", "RailMountSetPointProgram", "SixtySegmentProgram",
                             "Zd00Input", "Xt00CustomInput"}) {
        for (const char* click : {"Read", "Write"}) {
            const std::string name = std::string("BM_") + page + click;
            ratios.push_back({std::string(page) + " " + click + ", page / requests", name + "/real_time",
                              name + "Requests/real_time", 1.05, name + "InTurns/real_time"});
        }
    }
    return bench::RunAndPrintRatios(argc, argv, ratios);
}
