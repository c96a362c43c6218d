/*
 * Runs initialisation pages against the simulated instrument and turns its record of requests into
 * plain lists for tests to compare. SetUp lays an InitSim over the base fixture's simulator; the
 * bytes, time-outs and chunks are then three views of that one log. Opening a page ends by
 * emptying the logs, so a test sees just what its own actions cause. The free functions prepare
 * image bytes and faults and find the page object that belongs to a type.
 */
#include "tests/support/initfixture.h"

#include <algorithm>
#include <cstdlib>

#include "core/setcfgsheet.h"
#include "core/types/typerow.h"
#include "platform/headless.h"
#include "tests/support/typearg.h"

void InitPageTest::SetUp() {
    PageSimTest::SetUp();
    // Built on the base fixture's simulator, so the base SetUp has to come first.
    init.emplace(sim);
    // The probe reads port 0 when it is called, so each frame keeps the time-out of that moment
    // even if the page changes it later.
    init->SetProbe([this] { return static_cast<long long>(main.m_comm[0].GetReadTimeout()); });
}

// Model and version are set before the window exists, so they are in place when the page starts
// up. A failed ASSERT leaves just this function; the calling test runs on unless it checks for
// fatal failures.
void InitPageTest::OpenPage(CPropertyPage& page, TypeArg model, const char* version) {
    UseModel(model);
    main.m_strVersion = version;
    host.AddPage(&page);
    ASSERT_TRUE(host.Create());
    ASSERT_TRUE(host.SetActivePage(&page));
    ASSERT_NE(page.m_hWnd, nullptr);
    Clear();
}

std::vector<InitPageTest::Bytes> InitPageTest::Frames() const {
    std::vector<Bytes> out;
    for (const auto& f : init->Frames()) out.push_back(f.pdu);
    return out;
}

std::vector<long long> InitPageTest::Timeouts() const {
    std::vector<long long> out;
    for (const auto& f : init->Frames()) out.push_back(f.probe);
    return out;
}

std::vector<std::pair<int, int>> InitPageTest::Chunks() const {
    std::vector<std::pair<int, int>> out;
    // The address is high byte first, followed by one length byte: 01 20 10 at index 2 gives (288,
    // 16). Shorter frames are skipped, so positions here can differ from those in Frames.
    for (const auto& f : init->Frames())
        if (f.pdu.size() >= 5) out.emplace_back(f.pdu[2] * 256 + f.pdu[3], f.pdu[4]);
    return out;
}

void InitPageTest::Clear() {
    init->Clear();
    ClearRequests();
    headless::ClearMessageBoxes();
}

std::vector<uint8_t> Hex(const std::string& hex) {
    std::vector<uint8_t> out;
    // Spaces may stand between pairs but are not needed, and a lone last digit is dropped: "0300
    // 1" gives 3 and 0. A pair that is not hex becomes 0.
    for (size_t i = 0; i + 1 < hex.size();) {
        if (hex[i] == ' ') {
            ++i;
            continue;
        }
        out.push_back(static_cast<uint8_t>(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16)));
        i += 2;
    }
    return out;
}

void Patch(std::vector<uint8_t>& image, size_t at, const std::vector<uint8_t>& bytes) {
    // Overwrites in place and does not grow the image, which must already hold at + bytes.size()
    // bytes.
    std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
}

sim::Fault ExceptionFault(int code, int skip) {
    sim::Fault f;
    f.kind = sim::Fault::kException;
    f.param = code;
    f.function = 0x42;
    // ExceptionFault(2, 3) lets three requests through and answers the fourth with code 2.
    f.skip = skip;
    return f;
}

CPropertyPage* InitPageOf(CSetCfgSheet& sheet, const TypeRow& type) {
    // With no default label, a compiler that checks enum switches can point out a page set added
    // later. The pointers lead to members of the sheet and last as long as it does.
    switch (type.pages) {
    case PageSet::None: return nullptr;
    case PageSet::LedSimplePid:
    case PageSet::LedSimplePidProgram: return &sheet.m_ledsPidInitDlg;
    case PageSet::LedX1: return &sheet.m_ledx1Init;
    case PageSet::LedX2: return &sheet.m_ledx2InitDlg;
    case PageSet::LedPid1:
    case PageSet::LedPid: return &sheet.m_ledPidInitDlg;
    case PageSet::LedProgram60: return &sheet.m_ledPPidInitDlg;
    case PageSet::LedProgram50Dual:
    case PageSet::LedProgram50: return &sheet.m_ledPPid1InitDlg;
    case PageSet::LedManual: return &sheet.m_ledManInitDlg;
    case PageSet::LedFlow: return &sheet.m_ledLLInitDlg;
    case PageSet::LedHeat: return &sheet.m_ledRLInitDlg;
    case PageSet::LedVolume: return &sheet.m_ledRjyInitDlg;
    case PageSet::LedPatrol: return &sheet.m_ledXjInitDlg;
    case PageSet::LedPatrol4: return &sheet.m_ledXJ4InitDlg;
    case PageSet::LcdRecorder3:
    case PageSet::LcdSimplePid:
    case PageSet::LcdFlow3:
    case PageSet::LcdFlowSimple:
    case PageSet::LcdBatch:
    case PageSet::LcdRecorder:
    case PageSet::LcdMultiProgram:
    case PageSet::LcdPid:
    case PageSet::LcdMultiPid:
    case PageSet::LcdManual:
    case PageSet::LcdTrade:
    case PageSet::LcdVolume:
    case PageSet::LcdGas: return &sheet.m_lcdJlyInitDlg;
    case PageSet::Board:
    case PageSet::BoardV32: return nullptr;
    // The V16 page: recorders, flow recorders and regulators, ZD00, Ethernet PID board.
    case PageSet::Recorder:
    case PageSet::Zd00:
    case PageSet::EtherPid: return &sheet.m_dlgJlyV16Init;
    case PageSet::Rail10:
    case PageSet::Rail30: return &sheet.m_BQ30InitDlg;
    case PageSet::Rail60: return &sheet.m_BQ60InitDlg;
    case PageSet::Xt00: return &sheet.m_jlyXB00NInitDlg;
    }
    return nullptr;
}
