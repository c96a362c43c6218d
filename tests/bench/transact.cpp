// Round trips of the request service against the instrument simulator: a 31-register read and
// a 31-register write, over a pseudo-terminal and over loopback TCP, and the same requests sent
// by libmodbus to the same simulator (when libmodbus was found at build time).
//
// Time is real time per exchange (the pseudo-terminal has no wire time, so this is the
// program's and the simulator's work plus the kernel's); the CPU figures are those of
// tests/bench/benchrig.h, per exchange; "syscalls" counts the client's system calls per exchange
// (tests/bench/syscalls.h). Our exchanges run as the requests of one command do (a page's read,
// say): the command's first request finds the link, the rest go to the device it found; the
// "NewCommand" runs make each exchange a command of its own. The "InTurns" runs send ours and libmodbus's exchanges in turns;
// after the runs the ratios ours / libmodbus are printed from them (real time) and from the
// separate runs (CPU time).
#include <arpa/inet.h>

#include <cstdarg>
#include <optional>

#include "tests/bench/benchrig.h"
#include "tests/bench/syscalls.h"
#include "platform/runtime.h"

#ifdef TESMORA_HAVE_LIBMODBUS
#include <modbus.h>
#endif

namespace {

constexpr int kFirst = 100;
constexpr int kCount = 31;

void FillRegisters(sim::InstrumentSim& s) {
    for (int i = 0; i < kCount; ++i) s.SetReg(static_cast<uint16_t>(kFirst + i), static_cast<uint16_t>(i * 0x0101));
    s.SetFloat(110, 42.5f);
}

struct OurRig {
    OurRig() : rig(TypeId::RD00, FillRegisters) {
        const std::string ip = rig.sim.StartTcpAnyLoopback(502);
        in_addr a{};
        if (!ip.empty() && inet_pton(AF_INET, ip.c_str(), &a) == 1) {
            rig.dlg.m_tcp.Connect(ntohl(a.s_addr), 502);
            tcpOk = rig.dlg.m_tcp.m_bConnected == 1;
        }
    }
    ~OurRig() { rig.dlg.m_tcp.Close(); }
    bench::Rig rig;
    bool tcpOk = false;
};

OurRig& Ours() {
    static OurRig rig;
    return rig;
}

// One exchange of ours: a read of the 31 registers or a write of them.
bool OurExchange(CMainDlg& dlg, bool write) {
    BYTE buf[80];
    buf[1] = write ? 0x10 : 0x03;
    buf[2] = 0;
    buf[3] = kFirst;
    buf[4] = 0;
    buf[5] = kCount;
    if (!write) return dlg.Transact(buf, 3 + 2 * kCount, 6, 0) != FALSE;
    buf[6] = 2 * kCount;
    for (int i = 0; i < 2 * kCount; ++i) buf[7 + i] = static_cast<BYTE>(i);
    return dlg.Transact(buf, 6, 7 + 2 * kCount, 0) != FALSE;
}

void BM_Ours(benchmark::State& state, bool tcp, bool write, bool newCommands = false) {
    OurRig& r = Ours();
    if (!r.rig.ok || (tcp && !r.tcpOk)) {
        state.SkipWithError(tcp ? "no TCP connection" : "cannot open COM1");
        return;
    }
    r.rig.dlg.m_nCommType = tcp ? 1 : 0;
    std::optional<CommandScope> command;
    if (!newCommands) {
        command.emplace();
        OurExchange(r.rig.dlg, write);  // the command's first request, which finds the link
    }
    bench::CpuMeter meter;
    bench::SyscallCount calls;
    for (auto _ : state) {
        std::optional<CommandScope> own;
        if (newCommands) own.emplace();
        if (!OurExchange(r.rig.dlg, write)) {
            state.SkipWithError("exchange failed");
            break;
        }
    }
    state.counters["syscalls"] = benchmark::Counter(static_cast<double>(calls.Calls()), benchmark::Counter::kAvgIterations);
    meter.Report(state);
}

void BM_TransactRead31(benchmark::State& state) { BM_Ours(state, false, false); }
void BM_TransactWrite31(benchmark::State& state) { BM_Ours(state, false, true); }
void BM_TransactRead31Tcp(benchmark::State& state) { BM_Ours(state, true, false); }
void BM_TransactWrite31Tcp(benchmark::State& state) { BM_Ours(state, true, true); }
void BM_TransactRead31NewCommand(benchmark::State& state) { BM_Ours(state, false, false, true); }
void BM_TransactRead31TcpNewCommand(benchmark::State& state) { BM_Ours(state, true, false, true); }

BENCHMARK(BM_TransactRead31)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TransactWrite31)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TransactRead31Tcp)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TransactWrite31Tcp)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TransactRead31NewCommand)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TransactRead31TcpNewCommand)->Unit(benchmark::kMicrosecond)->UseRealTime();

#ifdef TESMORA_HAVE_LIBMODBUS

// libmodbus as the client of our rig's simulator, on the same pseudo-terminal and the same TCP
// listener: one link thread answers both clients. Our port is opened again after libmodbus's,
// since ours takes the terminal for itself.
struct LibmodbusRig {
    LibmodbusRig() {
        OurRig& ours = Ours();
        if (!ours.rig.ok) return;
        CComm& port = ours.rig.dlg.m_comm[0];
        port.Close();
        rtu = modbus_new_rtu(ours.rig.sim.PtyPath().c_str(), 115200, 'N', 8, 1);
        if (rtu && (modbus_set_slave(rtu, 1) != 0 || modbus_connect(rtu) != 0)) {
            modbus_free(rtu);
            rtu = nullptr;
        }
        ours.rig.ok = port.Open("COM1", 115200, 0, 0);
        if (!ours.tcpOk) return;
        tcp = modbus_new_tcp(ours.rig.sim.TcpIp().c_str(), 502);
        if (tcp && (modbus_set_slave(tcp, 1) != 0 || modbus_connect(tcp) != 0)) {
            modbus_free(tcp);
            tcp = nullptr;
        }
    }
    ~LibmodbusRig() {
        for (modbus_t* c : {rtu, tcp}) {
            if (!c) continue;
            modbus_close(c);
            modbus_free(c);
        }
    }
    modbus_t* rtu = nullptr;
    modbus_t* tcp = nullptr;
};

LibmodbusRig& Theirs() {
    static LibmodbusRig rig;
    return rig;
}

void BM_Libmodbus(benchmark::State& state, bool tcp, bool write) {
    modbus_t* ctx = tcp ? Theirs().tcp : Theirs().rtu;
    if (!ctx) {
        state.SkipWithError("libmodbus cannot connect");
        return;
    }
    uint16_t regs[kCount];
    for (int i = 0; i < kCount; ++i) regs[i] = static_cast<uint16_t>((2 * i) << 8 | (2 * i + 1));
    bench::CpuMeter meter;
    bench::SyscallCount calls;
    for (auto _ : state) {
        const int n = write ? modbus_write_registers(ctx, kFirst, kCount, regs) : modbus_read_registers(ctx, kFirst, kCount, regs);
        if (n != kCount) {
            state.SkipWithError("exchange failed");
            break;
        }
        benchmark::DoNotOptimize(regs);
    }
    state.counters["syscalls"] = benchmark::Counter(static_cast<double>(calls.Calls()), benchmark::Counter::kAvgIterations);
    meter.Report(state);
}

void BM_LibmodbusRead31(benchmark::State& state) { BM_Libmodbus(state, false, false); }
void BM_LibmodbusWrite31(benchmark::State& state) { BM_Libmodbus(state, false, true); }
void BM_LibmodbusRead31Tcp(benchmark::State& state) { BM_Libmodbus(state, true, false); }
void BM_LibmodbusWrite31Tcp(benchmark::State& state) { BM_Libmodbus(state, true, true); }

// Ours and libmodbus in turns, each exchange timed on its own: on a machine whose load changes
// during the run both meet the same load. Who goes first alternates, so neither always follows
// the other.
double NowUs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

void BM_InTurns(benchmark::State& state, bool tcp, bool write) {
    OurRig& r = Ours();
    modbus_t* ctx = tcp ? Theirs().tcp : Theirs().rtu;
    if (!r.rig.ok || (tcp && !r.tcpOk) || !ctx) {
        state.SkipWithError("a link is missing");
        return;
    }
    r.rig.dlg.m_nCommType = tcp ? 1 : 0;
    CommandScope command;
    OurExchange(r.rig.dlg, write);  // the command's first request, which finds the link
    uint16_t regs[kCount] = {};
    double ours = 0, theirs = 0;
    bool oursFirst = true;
    for (auto _ : state) {
        bool ok = true;
        int n = kCount;
        const auto mine = [&] {
            const double t0 = NowUs();
            ok = OurExchange(r.rig.dlg, write);
            ours += NowUs() - t0;
        };
        const auto lib = [&] {
            const double t0 = NowUs();
            n = write ? modbus_write_registers(ctx, kFirst, kCount, regs) : modbus_read_registers(ctx, kFirst, kCount, regs);
            theirs += NowUs() - t0;
        };
        if (oursFirst) {
            mine();
            lib();
        } else {
            lib();
            mine();
        }
        oursFirst = !oursFirst;
        if (!ok || n != kCount) {
            state.SkipWithError("exchange failed");
            break;
        }
    }
    state.counters["ours_us"] = benchmark::Counter(ours, benchmark::Counter::kAvgIterations);
    state.counters["base_us"] = benchmark::Counter(theirs, benchmark::Counter::kAvgIterations);
}

void BM_InTurnsRead31(benchmark::State& state) { BM_InTurns(state, false, false); }
void BM_InTurnsWrite31(benchmark::State& state) { BM_InTurns(state, false, true); }
void BM_InTurnsRead31Tcp(benchmark::State& state) { BM_InTurns(state, true, false); }
void BM_InTurnsWrite31Tcp(benchmark::State& state) { BM_InTurns(state, true, true); }

BENCHMARK(BM_LibmodbusRead31)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LibmodbusWrite31)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LibmodbusRead31Tcp)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_LibmodbusWrite31Tcp)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_InTurnsRead31)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_InTurnsWrite31)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_InTurnsRead31Tcp)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_InTurnsWrite31Tcp)->Unit(benchmark::kMicrosecond)->UseRealTime();

#endif

}  // namespace

int main(int argc, char** argv) {
    std::vector<bench::Ratio> ratios;
    for (const char* link : {"", "Tcp"}) {
        for (const char* op : {"Read31", "Write31"}) {
            const std::string suffix = std::string(op) + link + "/real_time";
            ratios.push_back({std::string(*link ? "TCP " : "serial ") + (op[0] == 'R' ? "read" : "write") + " 31, ours / libmodbus",
                              "BM_Transact" + suffix, "BM_Libmodbus" + suffix, 0.90, "BM_InTurns" + suffix});
        }
    }
    return bench::RunAndPrintRatios(argc, argv, ratios);
}
