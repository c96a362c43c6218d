// tesmora-sim: one simulated instrument, to try the tool without hardware.
//
//   tesmora-sim --model N [--firmware V] [--address A] [--pty] [--com N] [--data-dir DIR]
//               [--tcp IP[:PORT]] [--calibrator]
//   tesmora-sim --help
//
// On the pseudo-terminal it prints the device path and links DIR/dev/COMn to it (default
// data/dev/COM1), so the tool's port "COMn" reaches it; with --tcp it listens for Modbus/TCP
// (and serves the pseudo-terminal as well when --pty, --com or --data-dir is given).
// With --calibrator it also plays the signal calibrator on DIR/dev/COM2 and the terminal box
// on DIR/dev/COM3, for the automatic calibration; the instrument then reads the low, the high
// or the check reading after each source command of the calibrator, and the reading of the
// resistor after each resistor route of the terminal box.
// The instrument holds the select banks of its type (tests/sim/modelbanks.h), so what the tool
// writes reads back on every page; --help lists the types. It runs the firmware named by
// --firmware, by default the type's newest (the one the tool's version list selects): a type
// of "V4.00" and "V5.00" plays "V5.00" unless told "--firmware V4.00"; the old firmware of the
// LED types (before "V5.00") gives its calibration readings negated.
// Runs until Ctrl-C.
#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/sim/auxsim.h"
#include "tests/sim/modelbanks.h"
#include "tests/sim/simprogram.h"

namespace {

void Usage(FILE* out = stderr) {
    std::fprintf(out,
                 "usage: tesmora-sim --model N [--firmware V] [--address A] [--pty] [--com N]"
                 " [--data-dir DIR] [--tcp IP[:PORT]] [--calibrator]\n"
                 "  --model N      model index 0..58 (the position in the tool's type list)\n"
                 "  --firmware V   the firmware version the instrument runs, one of its type's (below);\n"
                 "                 default the type's newest. Choose the same version in the tool:\n"
                 "                 the LED types' firmware before V5.00 gives calibration readings negated\n"
                 "  --address A    bus address 1..255 (default 1)\n"
                 "  --pty          serve Modbus RTU on a pseudo-terminal (the default without --tcp)\n"
                 "  --com N        link DIR/dev/COMN to the pseudo-terminal (default 1)\n"
                 "  --data-dir DIR the tool's data folder (default data)\n"
                 "  --tcp IP[:PORT] serve Modbus/TCP (default port 502)\n"
                 "  --calibrator   play the calibrator on DIR/dev/COM2 and the terminal box on DIR/dev/COM3\n"
                 "  --help         this text\n"
                 "models (index: type, firmware versions, the default last):\n");
    for (int m = 0; m < 59; ++m) {
        std::string firmwares;
        for (const std::string& v : sim::ModelFirmwares(m)) firmwares += " " + v;
        std::fprintf(out, "  %2d  %s%s\n", m, sim::ModelName(m), firmwares.c_str());
    }
}

bool ParseInt(const char* s, int lo, int hi, int* out) {
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (!*s || *end || v < lo || v > hi) return false;
    *out = static_cast<int>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int model = -1, address = 1, com = 1;
    bool pty = false, calibrator = false;
    std::string dataDir = "data", tcp, firmware;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool hasValue = i + 1 < argc;
        if (a == "--model" && hasValue) {
            if (!ParseInt(argv[++i], 0, 58, &model)) return Usage(), 2;
        } else if (a == "--firmware" && hasValue) {
            firmware = argv[++i];
        } else if (a == "--address" && hasValue) {
            if (!ParseInt(argv[++i], 1, 255, &address)) return Usage(), 2;
        } else if (a == "--com" && hasValue) {
            if (!ParseInt(argv[++i], 1, 32, &com)) return Usage(), 2;
            pty = true;
        } else if (a == "--data-dir" && hasValue) {
            dataDir = argv[++i];
            pty = true;
        } else if (a == "--tcp" && hasValue) {
            tcp = argv[++i];
        } else if (a == "--pty") {
            pty = true;
        } else if (a == "--calibrator") {
            calibrator = true;
        } else if (a == "--help" || a == "-h") {
            Usage(stdout);
            return 0;
        } else {
            Usage();
            return 2;
        }
    }
    if (model < 0) {
        Usage();
        return 2;
    }
    if (!firmware.empty() && !sim::HasFirmware(model, firmware)) {
        std::string firmwares;
        for (const std::string& v : sim::ModelFirmwares(model)) firmwares += " " + v;
        std::fprintf(stderr, "tesmora-sim: model %d has no firmware %s (its firmware:%s)\n", model, firmware.c_str(),
                     firmwares.empty() ? " none" : firmwares.c_str());
        return 2;
    }
    if (tcp.empty()) pty = true;

    // Ctrl-C is taken by sigwait below; the link threads inherit the blocked mask.
    // A shell starts background jobs with SIGINT ignored; an ignored signal never reaches sigwait.
    signal(SIGINT, SIG_DFL);
    signal(SIGTERM, SIG_DFL);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Calibration functions; samplings cycle through a low, a high and a check reading.
    sim::SimProgram program(model, address, firmware);
    sim::InstrumentSim& s = program.Instrument();
    auto [b0, b1] = sim::InstrumentSim::ModelIdBytes(model);
    std::printf("model %d (id %02X %02X), bus address %d, firmware %s%s\n", model, b0, b1, address,
                program.Firmware().empty() ? "-" : program.Firmware().c_str(),
                program.OldFirmware() ? " (calibration readings negated)" : "");

    if (pty) {
        std::string path = s.StartPty();
        if (path.empty()) {
            std::fprintf(stderr, "tesmora-sim: cannot open a pseudo-terminal: %s\n", std::strerror(errno));
            return 1;
        }
        std::printf("Modbus RTU on %s\n", path.c_str());
        if (s.LinkCom(com, dataDir))
            std::printf("linked %s/dev/COM%d -> %s (choose COM%d in the tool)\n", dataDir.c_str(), com,
                        path.c_str(), com);
        else
            std::fprintf(stderr, "tesmora-sim: cannot link %s/dev/COM%d: %s\n", dataDir.c_str(), com,
                         std::strerror(errno));
    }
    if (!tcp.empty()) {
        std::string ip = tcp;
        int port = 502;
        if (auto colon = tcp.find(':'); colon != std::string::npos) {
            ip = tcp.substr(0, colon);
            if (!ParseInt(tcp.c_str() + colon + 1, 1, 65535, &port)) return Usage(), 2;
        }
        if (!s.StartTcp(ip, port)) {
            std::fprintf(stderr, "tesmora-sim: cannot listen on %s:%d: %s\n", ip.c_str(), port,
                         std::strerror(errno));
            return 1;
        }
        std::printf("Modbus/TCP on %s:%d\n", ip.c_str(), port);
    }
    sim::AuxSim aux;
    if (calibrator) {
        if (!aux.Start() || !aux.LinkCalibrator(2, dataDir) || !aux.LinkTermBox(3, dataDir)) {
            std::fprintf(stderr, "tesmora-sim: cannot serve the calibrator and the terminal box: %s\n",
                         std::strerror(errno));
            return 1;
        }
        program.PlayCalibrator(aux);
        std::printf("calibrator on %s/dev/COM2, terminal box on %s/dev/COM3\n", dataDir.c_str(), dataDir.c_str());
    }
    std::printf("Ctrl-C ends.\n");
    std::fflush(stdout);

    int sig = 0;
    sigwait(&stopSignals, &sig);
    aux.Stop();
    s.Stop();   // also removes the COM link
    return 0;
}
