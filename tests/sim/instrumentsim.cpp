/*
 * Simulates a Modbus instrument on a pseudo-terminal (RTU) and on a TCP port, with registers,
 * select-register banks and faults a test can inject. Received bytes gather in a Link, are cut
 * into frames, logged and passed to Answer, which applies a fault, gets the reply from a hook or
 * the built-in functions and queues it; Flush writes it when due. The serving is done either by
 * one thread per transport or, where headless time is installed, by calls to Run from the waiting
 * thread. m_mx guards registers, hooks, faults, log and counters, while reading and flushing the
 * links belongs to the serving side. Stop ends either mode and resets the links for a new start.
 */
#include "tests/sim/instrumentsim.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <list>

namespace sim {

namespace {

// Model-id bytes per model index, as the instruments report them.
constexpr uint8_t kIds[59][2] = {
    {0x0B, 0x1D}, {0x0B, 0x47}, {0x10, 0x11}, {0x20, 0x21}, {0x2E, 0x2E}, {0x28, 0x29},
    {0x2A, 0x2A}, {0x2C, 0x2C}, {0x2B, 0x2B}, {0x26, 0x27}, {0x30, 0x31}, {0x32, 0x33},
    {0x34, 0x35}, {0x40, 0x41}, {0x43, 0x43}, {0x40, 0x41}, {0x44, 0x44}, {0x42, 0x42},
    {0x5D, 0x5D}, {0x57, 0x57}, {0x5B, 0x5B}, {0x56, 0x56}, {0x59, 0x59}, {0x50, 0x50},
    {0x51, 0x51}, {0x52, 0x52}, {0x53, 0x53}, {0x54, 0x54}, {0x5E, 0x5E}, {0x5C, 0x5C},
    {0x5A, 0x5A}, {0x60, 0x60}, {0x62, 0x62}, {0x64, 0x64}, {0x6A, 0x6A}, {0x66, 0x66},
    {0x63, 0x63}, {0x65, 0x65}, {0x67, 0x67}, {0x62, 0x62}, {0x70, 0x70}, {0x64, 0x64},
    {0x72, 0x72}, {0x68, 0x68}, {0x80, 0x80}, {0x81, 0x81}, {0x82, 0x82}, {0x84, 0x84},
    {0x85, 0x85}, {0x86, 0x86}, {0x88, 0x88}, {0x89, 0x89}, {0x8A, 0x8A}, {0x02, 0xB5},
    {0x02, 0xC9}, {0x02, 0xE7}, {0x8C, 0x8C}, {0x60, 0x60}, {0x90, 0x90},
};

// A frame is complete at its expected length; without one, after this much silence (ms).
constexpr uint64_t kFrameGapMs = 15;
// How long a reply written may take to be handed on to the program's end, awaited awake.
constexpr int kHandOnUs = 2000;

// The monotonic clock keeps due times right when the wall clock is set.
uint64_t SteadyMs() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<uint64_t>(t.tv_sec) * 1000u + static_cast<uint64_t>(t.tv_nsec / 1000000);
}

// A poll() time-out until `due` on a clock that reads `now`; -1 for never.
int TimeoutUntil(uint64_t due, uint64_t now) {
    if (due == UINT64_MAX) return -1;
    if (due <= now) return 0;
    // The cap keeps the value within an int. Waking early does no harm, as the link loops work out
    // the time-out again each round.
    return static_cast<int>(std::min<uint64_t>(due - now, 1u << 30));
}

uint16_t Be16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

std::vector<uint8_t> Exception(uint8_t function, uint8_t code) {
    return {static_cast<uint8_t>(function | 0x80), code};
}

void WriteAll(int fd, bool socket, const uint8_t* p, size_t n) {
    while (n > 0) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise
        // SIGPIPE would end the test process.
        ssize_t w = socket ? ::send(fd, p, n, MSG_NOSIGNAL) : ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            // The descriptors do not block, so a full buffer shows up as EAGAIN; poll then waits
            // up to 100 ms for room before the next try.
            if (errno == EAGAIN) {
                pollfd pf{fd, POLLOUT, 0};
                ::poll(&pf, 1, 100);
                continue;
            }
            return;
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
}

void MakePipe(int fds[2]) {
    // Non-blocking at both ends: DrainPipe can read until nothing is left, and Wake never hangs on
    // a full pipe. Such a pipe already holds bytes that end the poll, so Wake can ignore a failed
    // write.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) fds[0] = fds[1] = -1;
}

void ClosePipe(int fds[2]) {
    for (int i = 0; i < 2; ++i)
        if (fds[i] >= 0) ::close(fds[i]), fds[i] = -1;
}

void Wake(int fds[2]) {
    if (fds[1] >= 0) {
        uint8_t b = 1;
        [[maybe_unused]] ssize_t r = ::write(fds[1], &b, 1);
    }
}

void DrainPipe(int fd) {
    uint8_t buf[64];
    while (::read(fd, buf, sizeof buf) > 0) {
    }
}

}  // namespace

// The tables cover the full range of their index types, 65536 registers and flags and 256 hooks,
// so a uint16_t address or a uint8_t function code needs no range check. All registers start at 0
// and held.
InstrumentSim::InstrumentSim(int modelIndex, int address)
    : m_regs(65536, 0), m_held(65536, true), m_hooks(256) {
    m_address = address & 0xFF;
    SetModel(modelIndex);
}

InstrumentSim::~InstrumentSim() { Stop(); }

// ---- identity ---------------------------------------------------------------------------

std::pair<uint8_t, uint8_t> InstrumentSim::ModelIdBytes(int modelIndex) {
    if (modelIndex < 0 || modelIndex > 58) return {0, 0};
    return {kIds[modelIndex][0], kIds[modelIndex][1]};
}

uint16_t InstrumentSim::ModelIdValue(int modelIndex) {
    auto [b0, b1] = ModelIdBytes(modelIndex);
    // These three types are told apart by both bytes: index 53 gives 0x02B5. The others report
    // only the second byte, so index 0 gives 0x1D.
    if (modelIndex >= 53 && modelIndex <= 55) return static_cast<uint16_t>(b0 << 8 | b1);
    return b1;
}

std::vector<uint16_t> InstrumentSim::ModelIdRegisters(int i) {
    if (i < 0 || i > 58) return {};
    // The register the type's configuration pages check.
    uint16_t page;
    if (i <= 1) page = 0;                                   // simple regulators
    else if (i <= 17) page = 29;                            // LED series
    else if (i == 31 || i == 40 || i == 41 || i == 57) page = 50;  // boards
    else if ((i >= 32 && i <= 39) || (i >= 42 && i <= 52) || i == 56 || i == 58)
        page = 0;                                           // recorders, PID board, ultra-thin
                                                            // (the flow recorders' own pages read 39)
    else page = 39;                                         // LCD, flow, rail-mount
    // The register the live-data check reads.
    uint16_t live = (i < 18 || i == 31 || i == 40) ? 29 : 39;
    // Index 5 uses register 29 for both checks and yields one entry; index 31 yields 50 and 29.
    if (page == live) return {page};
    return {page, live};
}

// Writes the id into each register of the type. An index outside 0 to 58 has no such registers and
// writes nothing, and the id registers of an earlier model keep their values. SetReg locks for
// itself, so m_mx must not be held here.
void InstrumentSim::SetModel(int modelIndex) {
    m_model = modelIndex;
    for (uint16_t r : ModelIdRegisters(modelIndex)) SetReg(r, ModelIdValue(modelIndex));
}

// ---- registers --------------------------------------------------------------------------

void InstrumentSim::SetReg(uint16_t addr, uint16_t value) {
    std::lock_guard lk(m_mx);
    Cell(addr) = value;
}

uint16_t InstrumentSim::GetReg(uint16_t addr) const {
    std::lock_guard lk(m_mx);
    // Cell is not const because it returns a writable reference; here it is only read.
    return const_cast<InstrumentSim*>(this)->Cell(addr);
}

void InstrumentSim::SetRegs(uint16_t first, const std::vector<uint16_t>& values) {
    std::lock_guard lk(m_mx);
    // Cell is looked up anew for each register, so a select register within the run already
    // switches the item for the registers after it. Addresses wrap from 65535 to 0.
    for (size_t i = 0; i < values.size(); ++i) Cell(static_cast<uint16_t>(first + i)) = values[i];
}

std::vector<uint16_t> InstrumentSim::GetRegs(uint16_t first, int count) const {
    std::lock_guard lk(m_mx);
    std::vector<uint16_t> v;
    for (int i = 0; i < count; ++i)
        v.push_back(const_cast<InstrumentSim*>(this)->Cell(static_cast<uint16_t>(first + i)));
    return v;
}

// ---- select registers -------------------------------------------------------------------

void InstrumentSim::AddSelectBank(uint16_t sel, int window, int items, int parentSel) {
    std::lock_guard lk(m_mx);
    Bank b;
    b.sel = sel;
    b.items = items < 1 ? 1 : items;
    if (parentSel >= 0) {
        for (size_t i = 0; i < m_banks.size(); ++i)
            if (m_banks[i].sel == parentSel) {
                // An index, unlike a pointer, stays right when m_banks grows.
                b.parent = static_cast<int>(i);
                b.parentItems = m_banks[i].items;
            }
    }
    // The first window directly follows the select register. With a window of 0 the bank starts
    // empty and gets its registers from AddSelectWindow.
    if (window > 0) b.windows.push_back({sel + 1, window});
    b.regs = window > 0 ? window : 0;
    b.cells.assign(static_cast<size_t>(b.parentItems) * b.items * b.regs, 0);
    m_regs[sel] = 0;
    m_banks.push_back(std::move(b));
}

void InstrumentSim::AddSelectWindow(uint16_t sel, uint16_t first, int count) {
    std::lock_guard lk(m_mx);
    Bank* b = const_cast<Bank*>(BankAt(sel));
    // An unknown select register or a count below 1 changes nothing.
    if (!b || count <= 0) return;
    // Cells are re-laid for the wider item; what the items held stays.
    std::vector<uint16_t> cells(static_cast<size_t>(b->parentItems) * b->items * (b->regs + count), 0);
    // Each item's cells lie together, so widening the item moves them: going from 2 to 5
    // registers, item 1 moves from cells 2-3 to cells 5-6. Copying the vector unchanged would mix
    // the items.
    for (int p = 0; p < b->parentItems; ++p)
        for (int i = 0; i < b->items; ++i)
            for (int k = 0; k < b->regs; ++k)
                cells[(static_cast<size_t>(p) * b->items + i) * (b->regs + count) + k] =
                    b->cells[(static_cast<size_t>(p) * b->items + i) * b->regs + k];
    b->windows.push_back({first, count});
    b->regs += count;
    b->cells = std::move(cells);
}

bool InstrumentSim::HasBank(uint16_t sel) const {
    std::lock_guard lk(m_mx);
    return BankAt(sel) != nullptr;
}

// Gives a register's place within one item, counting through the windows in the order they were
// added: with windows of 4 registers from 101 and 2 from 200, address 201 is 4 + 1 = 5. Returns -1
// for an address outside them.
int InstrumentSim::Bank::Offset(uint16_t addr) const {
    int k = 0;
    for (auto [first, count] : windows) {
        if (addr >= first && addr < first + count) return k + (addr - first);
        k += count;
    }
    return -1;
}

const InstrumentSim::Bank* InstrumentSim::BankAt(uint16_t sel) const {
    for (const Bank& b : m_banks)
        if (b.sel == sel) return &b;
    return nullptr;
}

// Finds a cell by explicit item, whatever the select registers hold at the moment. Order is parent
// item, item, register: with 8 items of 10 registers, parent item 1, item 2, offset 3 is cell (8 +
// 2) * 10 + 3 = 103. Returns null when the bank, address or an item number does not fit. The
// caller holds m_mx, and the pointer lasts only until the cells are laid out again.
uint16_t* InstrumentSim::ItemCell(uint16_t sel, int item, uint16_t addr, int parentItem) {
    Bank* b = const_cast<Bank*>(BankAt(sel));
    if (!b) return nullptr;
    int k = b->Offset(addr);
    if (k < 0 || item < 0 || item >= b->items || parentItem < 0 || parentItem >= b->parentItems) return nullptr;
    return &b->cells[(static_cast<size_t>(parentItem) * b->items + item) * b->regs + k];
}

// A select register is never a cell of another bank's window; where windows nest, the
// narrowest one that holds the register has it.
uint16_t& InstrumentSim::Cell(uint16_t addr) {
    if (BankAt(addr)) return m_regs[addr];
    Bank* best = nullptr;
    int bestSpan = 0;
    for (Bank& b : m_banks) {
        for (auto [first, count] : b.windows)
            if (addr >= first && addr < first + count && (!best || count < bestSpan)) best = &b, bestSpan = count;
    }
    if (!best) return m_regs[addr];
    // SetReg can store a selection the bank does not have, as only the protocol write checks it;
    // such a value falls back to item 0.
    int item = m_regs[best->sel] < best->items ? m_regs[best->sel] : 0;
    int parentItem = 0;
    // A nested bank also depends on what the parent's select register holds, so changing the
    // parent switches the child's registers too.
    if (best->parent >= 0) {
        const Bank& p = m_banks[best->parent];
        parentItem = m_regs[p.sel] < p.items ? m_regs[p.sel] : 0;
    }
    // The address was found in one of this bank's windows and the selections were brought into
    // range above, which ItemCell needs to return a cell.
    return *ItemCell(best->sel, item, addr, parentItem);
}

InstrumentSim::Snapshot InstrumentSim::Save() const {
    std::lock_guard lk(m_mx);
    Snapshot s;
    s.regs = m_regs;
    for (const Bank& b : m_banks) s.cells.push_back(b.cells);
    return s;
}

// Cells are matched by the order of the banks and their size. Banks added or widened since the
// Save keep their present cells, and held flags, hooks and faults are not part of a snapshot.
void InstrumentSim::Restore(const Snapshot& snap) {
    std::lock_guard lk(m_mx);
    if (snap.regs.size() == m_regs.size()) m_regs = snap.regs;
    for (size_t i = 0; i < m_banks.size() && i < snap.cells.size(); ++i)
        if (snap.cells[i].size() == m_banks[i].cells.size()) m_banks[i].cells = snap.cells[i];
}

void InstrumentSim::ClearAll() {
    {
        std::lock_guard lk(m_mx);
        std::fill(m_regs.begin(), m_regs.end(), 0);
        for (Bank& b : m_banks) std::fill(b.cells.begin(), b.cells.end(), 0);
    }
    // Runs after the block above has released m_mx, because SetReg takes it again. It puts the
    // model id back, which the fill has just erased.
    SetModel(m_model);
}

void InstrumentSim::ForEachItemReg(const std::function<void(uint16_t, int, int, uint16_t)>& fn) const {
    // Works on a copy so that fn runs without the lock and may itself call SetItemReg or
    // GetItemReg.
    std::vector<Bank> banks;
    {
        std::lock_guard lk(m_mx);
        banks = m_banks;
    }
    for (const Bank& b : banks)
        for (int p = 0; p < b.parentItems; ++p)
            for (int i = 0; i < b.items; ++i)
                for (auto [first, count] : b.windows)
                    for (int k = 0; k < count; ++k) fn(b.sel, i, p, static_cast<uint16_t>(first + k));
}

void InstrumentSim::SetItemReg(uint16_t sel, int item, uint16_t addr, uint16_t value, int parentItem) {
    std::lock_guard lk(m_mx);
    // An item or address the bank does not have is ignored; GetItemReg answers 0 for one.
    if (uint16_t* c = ItemCell(sel, item, addr, parentItem)) *c = value;
}

uint16_t InstrumentSim::GetItemReg(uint16_t sel, int item, uint16_t addr, int parentItem) const {
    std::lock_guard lk(m_mx);
    uint16_t* c = const_cast<InstrumentSim*>(this)->ItemCell(sel, item, addr, parentItem);
    return c ? *c : 0;
}

void InstrumentSim::SetItemRegs(uint16_t sel, int item, uint16_t first,
                                const std::vector<uint16_t>& values, int parentItem) {
    for (size_t i = 0; i < values.size(); ++i)
        SetItemReg(sel, item, static_cast<uint16_t>(first + i), values[i], parentItem);
}

std::vector<uint16_t> InstrumentSim::GetItemRegs(uint16_t sel, int item, uint16_t first, int count,
                                                 int parentItem) const {
    std::vector<uint16_t> v;
    for (int i = 0; i < count; ++i)
        v.push_back(GetItemReg(sel, item, static_cast<uint16_t>(first + i), parentItem));
    return v;
}

void InstrumentSim::SetItemFloat(uint16_t sel, int item, uint16_t addr, float value, int parentItem) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    // Floats lie low word first: 1.0f, bits 0x3F800000, puts 0x0000 at addr and 0x3F80 at addr +
    // 1.
    SetItemRegs(sel, item, addr, {static_cast<uint16_t>(bits & 0xFFFF), static_cast<uint16_t>(bits >> 16)},
                parentItem);
}

float InstrumentSim::GetItemFloat(uint16_t sel, int item, uint16_t addr, int parentItem) const {
    auto r = GetItemRegs(sel, item, addr, 2, parentItem);
    uint32_t bits = static_cast<uint32_t>(r[1]) << 16 | r[0];
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

int InstrumentSim::SelectedItem(uint16_t sel) const {
    std::lock_guard lk(m_mx);
    // This is the raw register; a value at or above the bank's item count is returned as it
    // stands, although Cell then uses item 0.
    return m_regs[sel];
}

void InstrumentSim::SetFloat(uint16_t addr, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    SetRegs(addr, {static_cast<uint16_t>(bits & 0xFFFF), static_cast<uint16_t>(bits >> 16)});
}

float InstrumentSim::GetFloat(uint16_t addr) const {
    auto r = GetRegs(addr, 2);
    uint32_t bits = static_cast<uint32_t>(r[1]) << 16 | r[0];
    float f;
    std::memcpy(&f, &bits, 4);
    return f;
}

void InstrumentSim::SetU32(uint16_t addr, uint32_t value) {
    // High word first, the opposite of SetFloat: 0x00012345 puts 0x0001 at addr and 0x2345 at addr
    // + 1.
    SetRegs(addr, {static_cast<uint16_t>(value >> 16), static_cast<uint16_t>(value & 0xFFFF)});
}

uint32_t InstrumentSim::GetU32(uint16_t addr) const {
    auto r = GetRegs(addr, 2);
    return static_cast<uint32_t>(r[0]) << 16 | r[1];
}

void InstrumentSim::SetHeld(uint16_t first, int count, bool held) {
    std::lock_guard lk(m_mx);
    // Stops at register 65535 without wrapping. The flag matters only to requests handled by
    // BuiltIn; SetReg and GetReg reach registers that are not held as well.
    for (int i = 0; i < count && first + i < 65536; ++i) m_held[first + i] = held;
}

bool InstrumentSim::IsHeld(uint16_t addr) const {
    std::lock_guard lk(m_mx);
    return m_held[addr];
}

// ---- hooks and faults -------------------------------------------------------------------

void InstrumentSim::SetHook(uint8_t function, Hook hook) {
    std::lock_guard lk(m_mx);
    m_hooks[function] = std::move(hook);
}

void InstrumentSim::InjectFault(const Fault& fault, int count) {
    std::lock_guard lk(m_mx);
    // Faults wait in the order they were injected. A count of 0 or less keeps the fault in place
    // until ClearFaults.
    m_faults.push_back({fault, count, 0});
}

void InstrumentSim::ClearFaults() {
    std::lock_guard lk(m_mx);
    m_faults.clear();
}

// Picks the fault for one request: the first entry that matches the function decides, and function
// 0 matches them all. With skip 2 and count 1, two matching requests pass normally, the third gets
// the fault and the entry is gone.
std::optional<Fault> InstrumentSim::TakeFault(uint8_t function) {
    std::lock_guard lk(m_mx);
    for (auto it = m_faults.begin(); it != m_faults.end(); ++it) {
        if (it->fault.function != 0 && it->fault.function != function) continue;
        // While an entry is still skipping, later entries that would match are not looked at.
        if (it->seen++ < it->fault.skip) return std::nullopt;
        // Copied before the erase below destroys the entry.
        Fault f = it->fault;
        if (it->count > 0 && --it->count == 0) m_faults.erase(it);
        return f;
    }
    return std::nullopt;
}

void InstrumentSim::ReleaseLate() {
    {
        std::lock_guard lk(m_mx);
        // Released replies now count as pending, so WaitOutputDrained waits for them. Raising the
        // generation frees exactly those queued before this call; a late reply held afterwards
        // carries the new number and stays.
        m_pendingOut += m_heldOut;
        m_heldOut = 0;
        ++m_lateGen;
    }
    Wake(m_ptyWake);
    Wake(m_tcpWake);
}

bool InstrumentSim::WaitOutputDrained(int timeoutMs) {
    auto drained = [this] { return m_pendingOut == 0; };
    // With headless time there is no link thread to signal m_cv, so the wait goes through
    // headless::WaitFor. The lock is taken just for each check, as Flush needs it too in order to
    // bring the counter down. Replies held until ReleaseLate are not waited for.
    if (m_peer) {
        return headless::WaitFor([&] {
            std::lock_guard lk(m_mx);
            return drained();
        }, static_cast<DWORD>(timeoutMs));
    }
    std::unique_lock lk(m_mx);
    return m_cv.wait_for(lk, std::chrono::milliseconds(timeoutMs), drained);
}

// ---- log --------------------------------------------------------------------------------

void InstrumentSim::LogRequest(const std::vector<uint8_t>& raw) {
    {
        std::lock_guard lk(m_mx);
        m_log.push_back(raw);
    }
    m_cv.notify_all();
}

std::vector<std::vector<uint8_t>> InstrumentSim::Requests() const {
    std::lock_guard lk(m_mx);
    return m_log;
}

std::vector<uint8_t> InstrumentSim::LastRequest() const {
    std::lock_guard lk(m_mx);
    return m_log.empty() ? std::vector<uint8_t>{} : m_log.back();
}

size_t InstrumentSim::RequestCount() const {
    std::lock_guard lk(m_mx);
    return m_log.size();
}

void InstrumentSim::ClearLog() {
    std::lock_guard lk(m_mx);
    m_log.clear();
}

bool InstrumentSim::WaitForRequests(size_t n, int timeoutMs) {
    // Counts everything logged since the last ClearLog, so n is a total and not a number of
    // further requests.
    auto arrived = [this, n] { return m_log.size() >= n; };
    if (m_peer) {
        return headless::WaitFor([&] {
            std::lock_guard lk(m_mx);
            return arrived();
        }, static_cast<DWORD>(timeoutMs));
    }
    std::unique_lock lk(m_mx);
    return m_cv.wait_for(lk, std::chrono::milliseconds(timeoutMs), arrived);
}

// ---- protocol ---------------------------------------------------------------------------

uint16_t InstrumentSim::Crc16(const uint8_t* data, size_t len) {
    // The Modbus CRC: start value 0xFFFF, bits shifted out low end first, polynomial 0xA001. The
    // text "123456789" gives 0x4B37, which WithCrc appends as 37 4B.
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < len; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : crc >> 1;
    }
    return crc;
}

std::vector<uint8_t> InstrumentSim::WithCrc(std::vector<uint8_t> frame) {
    uint16_t crc = Crc16(frame.data(), frame.size());
    frame.push_back(static_cast<uint8_t>(crc & 0xFF));
    frame.push_back(static_cast<uint8_t>(crc >> 8));
    return frame;
}

std::vector<uint8_t> InstrumentSim::HandlePdu(const std::vector<uint8_t>& pdu) {
    if (pdu.empty()) return {};
    Hook hook;
    {
        std::lock_guard lk(m_mx);
        // The hook is copied out and called without the lock, so it may use the register
        // functions, which take m_mx themselves.
        hook = m_hooks[pdu[0]];
    }
    if (hook) {
        // A hook that returns no value leaves the request to BuiltIn; one that returns an empty
        // vector makes Answer stay silent.
        if (auto reply = hook(pdu)) return *reply;
    }
    std::lock_guard lk(m_mx);
    return BuiltIn(pdu);
}

// Functions 3 and 16 on the register bank; m_mx is held.
std::vector<uint8_t> InstrumentSim::BuiltIn(const std::vector<uint8_t>& pdu) {
    const uint8_t fn = pdu[0];
    auto allHeld = [&](unsigned first, unsigned count) {
        // Checked as unsigned before indexing: two registers from 65535 give 65537 and are refused
        // with exception 2 instead of running past the flags.
        if (first + count > 65536) return false;
        for (unsigned i = 0; i < count; ++i)
            if (!m_held[first + i]) return false;
        return true;
    };
    if (fn == 0x03) {
        if (pdu.size() != 5) return Exception(fn, 3);
        unsigned first = Be16(&pdu[1]), count = Be16(&pdu[3]);
        // 125 registers make 250 data bytes, which still fit the one-byte count in the reply.
        if (count < 1 || count > 125) return Exception(fn, 3);
        if (!allHeld(first, count)) return Exception(fn, 2);
        std::vector<uint8_t> r{fn, static_cast<uint8_t>(2 * count)};
        for (unsigned i = 0; i < count; ++i) {
            uint16_t v = Cell(static_cast<uint16_t>(first + i));
            r.push_back(static_cast<uint8_t>(v >> 8));
            r.push_back(static_cast<uint8_t>(v & 0xFF));
        }
        return r;
    }
    if (fn == 0x10) {
        if (pdu.size() < 6) return Exception(fn, 3);
        unsigned first = Be16(&pdu[1]), count = Be16(&pdu[3]), bytes = pdu[5];
        // Count, byte count and real length must agree: two registers need a byte count of 4 and a
        // PDU of 10 bytes.
        if (count < 1 || count > 123 || bytes != 2 * count || pdu.size() != 6 + bytes)
            return Exception(fn, 3);
        if (!allHeld(first, count)) return Exception(fn, 2);
        // A select register refuses an item it does not have, before anything is stored.
        for (unsigned i = 0; i < count; ++i)
            if (const Bank* b = BankAt(static_cast<uint16_t>(first + i)))
                if (Be16(&pdu[6 + 2 * i]) >= b->items) return Exception(fn, 3);
        // Stored in ascending order, so one request can select an item and fill it: with a select
        // register at 100, writing 3 and 7 from 100 on puts the 7 into item 3.
        for (unsigned i = 0; i < count; ++i) Cell(static_cast<uint16_t>(first + i)) = Be16(&pdu[6 + 2 * i]);
        return {fn, pdu[1], pdu[2], pdu[3], pdu[4]};
    }
    return Exception(fn, 1);
}

// Builds the reply frame for one request (address/unit and PDU) with its fault applied, and
// queues it on the link. `header` is the MBAP header of a TCP request, empty on RTU.
void InstrumentSim::Answer(Link& link, uint8_t unit, const std::vector<uint8_t>& pdu,
                           const uint8_t* header) {
    // pdu must not be empty; both callers make sure of it by their minimum frame length. The fault
    // is taken before the request is carried out.
    std::optional<Fault> fault = TakeFault(pdu[0]);
    Fault::Kind kind = fault ? fault->kind : Fault::kNone;
    // A silence or exception fault leaves the registers untouched. With the other faults the
    // request is carried out and just the reply suffers, so a client that repeats a write performs
    // it twice.
    if (kind == Fault::kSilence) return;

    std::vector<uint8_t> reply = kind == Fault::kException
                                     ? Exception(pdu[0], static_cast<uint8_t>(fault->param))
                                     : HandlePdu(pdu);
    if (reply.empty()) return;
    // Function and unit are altered before the frame is built, so its length and CRC still fit and
    // the wrong field is the single thing amiss.
    if (kind == Fault::kWrongFunction) reply[0] = static_cast<uint8_t>(reply[0] + 1);
    if (kind == Fault::kWrongAddress) unit = static_cast<uint8_t>(unit + 1);

    std::vector<uint8_t> frame;
    if (header) {
        uint16_t tid = Be16(header);
        if (kind == Fault::kWrongTransaction) ++tid;
        // The length field counts the unit byte and the PDU: reading two registers gives a PDU of
        // 6 bytes, a length of 7 and a frame of 13 bytes.
        size_t len = reply.size() + 1;
        frame.reserve(7 + reply.size());
        for (uint8_t b : {static_cast<uint8_t>(tid >> 8), static_cast<uint8_t>(tid & 0xFF), uint8_t{0},
                          uint8_t{0}, static_cast<uint8_t>(len >> 8), static_cast<uint8_t>(len & 0xFF), unit})
            frame.push_back(b);
        for (uint8_t b : reply) frame.push_back(b);
    } else {
        frame.push_back(unit);
        frame.insert(frame.end(), reply.begin(), reply.end());
        frame = WithCrc(std::move(frame));
        if (kind == Fault::kBadCrc) frame.back() ^= 0xFF;
    }
    // Cuts the finished frame to param bytes; 0 leaves nothing, and then no reply is queued at
    // all.
    if (kind == Fault::kTruncate && fault->param >= 0 && static_cast<size_t>(fault->param) < frame.size())
        frame.resize(static_cast<size_t>(fault->param));
    if (frame.empty()) return;

    const uint64_t now = NowMs();
    std::lock_guard lk(m_mx);
    if (kind == Fault::kSplit) {
        // At least two pieces, but no more than the frame has bytes, so no piece is empty.
        size_t pieces = std::max(2, fault->param);
        pieces = std::min(pieces, frame.size());
        size_t at = 0;
        for (size_t i = 0; i < pieces; ++i) {
            // Cut points are spread in proportion, with the remainder going to later pieces: 9
            // bytes in two pieces are sent as 4 and 5.
            size_t end = (i + 1 == pieces) ? frame.size() : frame.size() * (i + 1) / pieces;
            Pending p;
            p.due = now + static_cast<uint64_t>(i) * static_cast<uint64_t>(std::max(0, fault->gapMs));
            p.bytes.assign(frame.begin() + static_cast<long>(at), frame.begin() + static_cast<long>(end));
            // Marks the end of the reply. m_pendingOut goes up once per reply, not per piece, and
            // Flush takes it down at this mark.
            p.last = i + 1 == pieces;
            link.out.push_back(std::move(p));
            at = end;
        }
        ++m_pendingOut;
        return;
    }
    Pending p;
    p.bytes = std::move(frame);
    p.due = now;
    if (kind == Fault::kDelay) p.due = now + static_cast<uint64_t>(std::max(0, fault->param));
    if (kind == Fault::kLate) {
        if (fault->param > 0) {
            p.due = now + static_cast<uint64_t>(fault->param);
        } else {
            // Without a positive delay the reply waits for ReleaseLate. It is counted in
            // m_heldOut, apart from the pending ones, so that WaitOutputDrained can return
            // meanwhile.
            p.held = true;
            p.gen = m_lateGen;
            ++m_heldOut;
            link.out.push_back(std::move(p));
            return;
        }
    }
    link.out.push_back(std::move(p));
    ++m_pendingOut;
}

void InstrumentSim::HandleRtu(Link& link, const std::vector<uint8_t>& frame) {
    // Logged before any check, so a test also sees frames that are damaged or meant for another
    // address.
    LogRequest(frame);
    // The shortest frame is address, function and two CRC bytes.
    if (frame.size() < 4) return;
    uint16_t crc = Crc16(frame.data(), frame.size() - 2);
    if (frame[frame.size() - 2] != (crc & 0xFF) || frame[frame.size() - 1] != (crc >> 8)) return;
    std::vector<uint8_t> pdu(frame.begin() + 1, frame.end() - 2);
    if (frame[0] == 0) {   // broadcast: acted on, never answered
        // Goes past Answer, so a broadcast uses up no injected fault.
        HandlePdu(pdu);
        return;
    }
    if (frame[0] != m_address) return;
    Answer(link, frame[0], pdu, nullptr);
}

// Takes complete RTU frames off the front of the receive buffer. With `gapPassed` whatever
// is buffered counts as one frame.
void InstrumentSim::SplitRtu(Link& link, bool gapPassed) {
    while (!link.rx.empty()) {
        // The length can be told for two functions: a read request has 8 bytes, a write 9 plus its
        // byte count, so 13 for two registers. Any other function, such as those served by hooks,
        // keeps 0 and ends by silence alone.
        size_t expected = 0;
        if (link.rx.size() >= 2) {
            uint8_t fn = link.rx[1];
            if (fn == 0x03) expected = 8;
            else if (fn == 0x10 && link.rx.size() >= 7) expected = 9 + static_cast<size_t>(link.rx[6]);
        }
        if (expected && link.rx.size() >= expected) {
            std::vector<uint8_t> frame(link.rx.begin(), link.rx.begin() + static_cast<long>(expected));
            link.rx.erase(link.rx.begin(), link.rx.begin() + static_cast<long>(expected));
            HandleRtu(link, frame);
            continue;
        }
        if (gapPassed) {
            std::vector<uint8_t> frame;
            frame.swap(link.rx);
            HandleRtu(link, frame);
        }
        return;
    }
}

void InstrumentSim::HandleTcp(Link& link) {
    while (link.rx.size() >= 7) {
        size_t len = Be16(&link.rx[4]);
        // Longer frames than Modbus allows are still taken whole (and refused by the function
        // handlers), so a test sees every byte the client sent.
        if (len < 2 || len > 4090) {   // not Modbus/TCP: hang up like a device would
            LogRequest(link.rx);
            // The descriptor is only shut down here. ServeTcp is walking the client list at this
            // point; it closes the descriptor and removes the link once recv reports the end.
            link.rx.clear();
            ::shutdown(link.fd, SHUT_RDWR);
            return;
        }
        // The length field does not count the six bytes before the unit. An incomplete frame stays
        // buffered until more arrives.
        if (link.rx.size() < 6 + len) return;
        std::vector<uint8_t> frame(link.rx.begin(), link.rx.begin() + static_cast<long>(6 + len));
        link.rx.erase(link.rx.begin(), link.rx.begin() + static_cast<long>(6 + len));
        LogRequest(frame);
        // A non-zero protocol identifier or a foreign unit is logged but gets no answer, and the
        // connection stays open.
        if (frame[2] != 0 || frame[3] != 0) continue;
        if (frame[6] != m_address) continue;
        std::vector<uint8_t> pdu(frame.begin() + 7, frame.end());
        Answer(link, frame[6], pdu, frame.data());
    }
}

// Writes what is due, in order, passing over held late replies and pieces not yet due;
// returns when the next piece is due (kNever: nothing waiting on a timer).
uint64_t InstrumentSim::Flush(Link& link) {
    uint64_t next = kNever;
    const uint64_t now = NowMs();
    {
        std::lock_guard lk(m_mx);
        // Late replies freed by ReleaseLate become due at once. This needs the lock because the
        // test's thread raises m_lateGen; the writing below is done without it, so a slow link
        // does not block the test.
        for (auto& p : link.out)
            if (p.held && p.gen < m_lateGen) p.held = false, p.due = now;
    }
    for (auto it = link.out.begin(); it != link.out.end();) {
        if (it->held) {
            ++it;
            continue;
        }
        if (it->due > now) {
            // A reply not yet due does not hold up those behind it, so a delayed reply can be
            // overtaken by the answer to a later request.
            next = std::min(next, it->due);
            ++it;
            continue;
        }
        // On the program's own thread, the reply is awaited at its end here, awake: a poll there
        // before it arrives would sleep.
        const bool handOn = m_peer && &link == &m_ptyLink;
        // Noted before the write, so that the wait afterwards can tell the new bytes from unread
        // ones.
        const int waiting = handOn ? Readable(m_ptySlave) : 0;
        WriteAll(link.fd, link.tcp, it->bytes.data(), it->bytes.size());
        if (handOn) AwaitReadable(m_ptySlave, waiting, kHandOnUs);
        bool last = it->last;
        it = link.out.erase(it);
        // The counter falls only after the last piece has been written, which is what
        // WaitOutputDrained relies on.
        if (last) {
            {
                std::lock_guard lk(m_mx);
                --m_pendingOut;
            }
            m_cv.notify_all();
        }
    }
    return next;
}

// Forgets what a closed connection still had to send.
void InstrumentSim::Discard(Link& link) {
    {
        std::lock_guard lk(m_mx);
        for (auto& p : link.out) {
            // Only last pieces carry a count. Taking them off here keeps WaitOutputDrained from
            // waiting for replies that will not be sent any more.
            if (!p.last) continue;
            if (p.held) --m_heldOut;
            else --m_pendingOut;
        }
    }
    link.out.clear();
    link.rx.clear();
    m_cv.notify_all();
}

// ---- time -------------------------------------------------------------------------------

uint64_t InstrumentSim::NowMs() const { return m_peer ? headless::Now() : SteadyMs(); }

void InstrumentSim::ChooseTime() {
    // Decided at the first start and then kept for both transports, until Stop resets it.
    if (m_timeChosen) return;
    m_timeChosen = true;
    m_peer = !m_keepRealTime && headless::Installed();
    if (m_peer) headless::AddPeer(*this);
}

// A wait of the program or the test: every link serves, and tells which of the wait's
// descriptors lead here and whether bytes are still on their way on them.
headless::Peer::Outlook InstrumentSim::Run(const pollfd* fds, size_t count, bool* leads) {
    Outlook o;
    if (m_ptyMaster >= 0) {
        // The program waits on the line with nothing asked yet: its request is likely on its way.
        bool waitsHere = false;
        for (size_t i = 0; i < count && !waitsHere; ++i) waitsHere = fds[i].fd >= 0 && TerminalOf(fds[i].fd) == m_ptyDevice;
        if (waitsHere && !m_requestAwaited && m_ptyLink.rx.empty() && m_ptyLink.out.empty()) {
            AwaitReadable(m_ptyMaster, 0, kHandOnUs);
            // Keeps later calls from spending the same wait again; ServePty clears the flag as
            // soon as bytes arrive.
            m_requestAwaited = true;
        }
        o.next = std::min(o.next, ServePty());
    }
    if (m_listenFd >= 0) o.next = std::min(o.next, ServeTcp());
    for (size_t i = 0; i < count; ++i) {
        const int fd = fds[i].fd;
        if (fd < 0) continue;
        if (m_ptyMaster >= 0 && TerminalOf(fd) == m_ptyDevice) {
            leads[i] = true;  // what either end wrote is there: both were polled
            continue;
        }
        Endpoint to, from;
        // A TCP descriptor leads here when its far end is the listening address. Its own local end
        // is the key under which ServeTcp stored the accepted client.
        if (m_listenFd < 0 || !RemoteEndpoint(fd, &to) || !(to == m_tcpEnd) || !LocalEndpoint(fd, &from)) continue;
        leads[i] = true;
        auto c = std::find_if(m_tcpClients.begin(), m_tcpClients.end(), [&](const Link& l) { return l.client == from; });
        // A connection not accepted yet, or not closed yet on this side, is still on its way.
        if (c == m_tcpClients.end() || BytesOnTheirWay(fd, c->fd)) o.travelling = true;
    }
    return o;
}

// ---- pseudo-terminal --------------------------------------------------------------------

std::string InstrumentSim::StartPty() {
    if (m_ptyMaster >= 0) return m_ptyPath;
    int master = -1, slave = -1;
    char name[128] = {};
    if (::openpty(&master, &slave, name, nullptr, nullptr) != 0) return {};
    // Raw mode switches off echo and the translation of line ends and control characters, which
    // would corrupt binary frames.
    termios t{};
    ::tcgetattr(slave, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(slave, TCSANOW, &t);
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave, F_SETFD, FD_CLOEXEC);
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);
    m_ptyMaster = master;
    // The slave end stays open here as well, so the master does not report a hang-up whenever the
    // program closes its port.
    m_ptySlave = slave;
    m_ptyDevice = TerminalOf(slave);
    m_ptyPath = name;
    m_ptyLink = Link{};
    m_ptyLink.fd = master;
    ChooseTime();
    if (!m_peer) {
        MakePipe(m_ptyWake);
        // Cleared before the thread starts; a flag left over from an earlier Stop would end it at
        // once.
        m_ptyStop = false;
        m_ptyThread = std::thread([this] { RunPty(); });
    }
    return m_ptyPath;
}

int InstrumentSim::PtyExclusive() const {
    int excl = -1;
    // The ioctl gives non-zero when a holder has put the terminal into exclusive mode and 0 when
    // not; -1 means there is no terminal or the query failed.
    if (m_ptySlave < 0 || ::ioctl(m_ptySlave, TIOCGEXCL, &excl) != 0) return -1;
    return excl;
}

bool InstrumentSim::LinkCom(int n, const std::string& dataDir) {
    // Needs StartPty first, as the link points to its path. A link already there under this number
    // is replaced, and failing to make a directory is passed over because it may exist already;
    // the symlink call decides the result.
    if (m_ptyPath.empty()) return false;
    std::string dir = dataDir + "/dev";
    ::mkdir(dataDir.c_str(), 0755);
    ::mkdir(dir.c_str(), 0755);
    std::string link = dir + "/COM" + std::to_string(n);
    ::unlink(link.c_str());
    if (::symlink(m_ptyPath.c_str(), link.c_str()) != 0) return false;
    m_links.push_back(link);
    return true;
}

uint64_t InstrumentSim::ServePty() {
    Link& link = m_ptyLink;
    for (;;) {
        bool more = false;
        pollfd pf{m_ptyMaster, POLLIN, 0};
        if (::poll(&pf, 1, 0) > 0 && (pf.revents & POLLIN)) {
            uint8_t buf[512];
            ssize_t r;
            // Read on only while the buffer fills: what arrives later is for the next round.
            while ((r = ::read(m_ptyMaster, buf, sizeof buf)) > 0) {
                m_requestAwaited = false;
                link.rx.insert(link.rx.end(), buf, buf + r);
                link.lastRx = NowMs();
                more = true;
                if (r < static_cast<ssize_t>(sizeof buf)) break;
            }
            SplitRtu(link, false);
        }
        // Silence ends a frame of unknown length: with the last byte at 1000 ms, what is buffered
        // is handled from 1015 ms on.
        if (!link.rx.empty() && NowMs() >= link.lastRx + kFrameGapMs) {
            SplitRtu(link, true);
            more = true;
        }
        const uint64_t next = Flush(link);
        // After a read or an ended frame the loop goes round again. Otherwise the next wake-up is
        // the earlier of the next due piece and the end of the silence.
        if (!more) return link.rx.empty() ? next : std::min(next, link.lastRx + kFrameGapMs);
    }
}

void InstrumentSim::RunPty() {
    while (!m_ptyStop) {
        const uint64_t next = ServePty();
        const int timeout = TimeoutUntil(next, NowMs());
        // Three things end the wait: bytes from the program, a byte in the wake pipe from
        // ReleaseLate or Stop, and the time-out for a due piece or the frame gap.
        pollfd pf[2] = {{m_ptyMaster, POLLIN, 0}, {m_ptyWake[0], POLLIN, 0}};
        int n = ::poll(pf, 2, timeout);
        if (n < 0 && errno != EINTR) break;
        if (pf[1].revents) DrainPipe(m_ptyWake[0]);
        // Nobody holds the slave open (cannot happen while we keep it); avoid spinning.
        if ((pf[0].revents & (POLLHUP | POLLERR)) && !(pf[0].revents & POLLIN)) ::poll(nullptr, 0, 10);
    }
    Discard(m_ptyLink);
}

// ---- TCP --------------------------------------------------------------------------------

bool InstrumentSim::StartTcp(const std::string& ip, int port) {
    if (m_listenFd >= 0) return false;
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // Lets a new listener bind while closed connections of an earlier one still linger on the same
    // port.
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(port));
    if (::inet_pton(AF_INET, ip.c_str(), &sa.sin_addr) != 1 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    // Members change only after every step has succeeded, so a failed start leaves the object
    // ready for another address.
    m_listenFd = fd;
    m_tcpIp = ip;
    m_tcpPort = port;
    m_tcpEnd = Endpoint{sa.sin_addr.s_addr, sa.sin_port};
    ChooseTime();
    if (!m_peer) {
        MakePipe(m_tcpWake);
        m_tcpStop = false;
        m_tcpThread = std::thread([this] { RunTcp(); });
    }
    return true;
}

std::string InstrumentSim::StartTcpAnyLoopback(int port) {
    // Start from a per-process value so parallel test processes rarely probe the same address.
    unsigned start = (static_cast<unsigned>(::getpid()) * 7919u + static_cast<unsigned>(
                          reinterpret_cast<uintptr_t>(this) >> 4)) % 60000u;
    for (unsigned k = 0; k < 2000; ++k) {
        unsigned n = (start + k) % 60000u + 512;   // 127.0.2.0 .. 127.0.235.255
        std::string ip = "127.0." + std::to_string(n >> 8) + "." + std::to_string(n & 0xFF);
        // Last parts 0 and 255 are skipped: n = 512 splits into 2 and 0 and is passed over, n =
        // 513 into 2 and 1 and is tried.
        if ((n & 0xFF) == 0 || (n & 0xFF) == 255) continue;
        // An address in use makes StartTcp fail and the search goes on. With a listener already
        // open every try fails, and the result is empty.
        if (StartTcp(ip, port)) return ip;
    }
    return {};
}

void InstrumentSim::DropTcpClients() {
    if (m_peer) {
        CloseTcpClients();
        return;
    }
    // The client list belongs to the link thread, so this just asks for the drop and wakes it. The
    // wait below lasts up to about one second, 500 rounds of 2 ms.
    m_dropClients = true;
    Wake(m_tcpWake);
    // Wait until the link thread has done it, so a following connect sees the new state.
    for (int i = 0; i < 500 && m_dropClients && m_tcpThread.joinable(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void InstrumentSim::CloseTcpClients() {
    for (auto& c : m_tcpClients) {
        Discard(c);
        ::close(c.fd);
    }
    m_tcpClients.clear();
}

uint64_t InstrumentSim::ServeTcp() {
    if (m_dropClients) {
        CloseTcpClients();
        m_dropClients = false;
    }
    for (;;) {
        bool more = false;
        int fd;
        while ((fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0) {
            // Sends small writes at once; otherwise the pieces of a split reply could be merged on
            // the way.
            int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            Link c;
            c.fd = fd;
            c.tcp = true;
            RemoteEndpoint(fd, &c.client);
            m_tcpClients.push_back(std::move(c));
        }
        for (auto& c : m_tcpClients) {
            uint8_t buf[1024];
            // One read per client and round, so a busy connection does not starve the others;
            // `more` brings the loop back for the rest.
            const ssize_t r = ::recv(c.fd, buf, sizeof buf, MSG_DONTWAIT);
            if (r > 0) {
                c.rx.insert(c.rx.end(), buf, buf + r);
                HandleTcp(c);
                more = true;
            } else if (r == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                Discard(c);
                ::close(c.fd);
                // Only marked here and erased after the loop, as removing an element would upset
                // the iteration.
                c.fd = -1;
            }
        }
        std::erase_if(m_tcpClients, [](const Link& c) { return c.fd < 0; });
        uint64_t next = kNever;
        for (auto& c : m_tcpClients) next = std::min(next, Flush(c));
        if (!more) return next;
    }
}

void InstrumentSim::RunTcp() {
    while (!m_tcpStop) {
        const uint64_t next = ServeTcp();
        const int timeout = TimeoutUntil(next, NowMs());
        // Built anew each round because clients come and go. The listener and the wake pipe keep
        // the first two places, which the check of pf[1] below relies on.
        std::vector<pollfd> pf{{m_listenFd, POLLIN, 0}, {m_tcpWake[0], POLLIN, 0}};
        for (auto& c : m_tcpClients) pf.push_back({c.fd, POLLIN, 0});
        int n = ::poll(pf.data(), pf.size(), timeout);
        if (n < 0 && errno != EINTR) break;
        if (pf[1].revents) DrainPipe(m_tcpWake[0]);
    }
    // Done by the link thread itself as it ends, so Stop has no clients left to close in this
    // mode.
    CloseTcpClients();
}

// ---- stop -------------------------------------------------------------------------------

void InstrumentSim::Stop() {
    // The threads are joined before any descriptor is closed; otherwise one could still poll or
    // write a number the system has already given to something else.
    if (m_ptyThread.joinable()) {
        m_ptyStop = true;
        Wake(m_ptyWake);
        m_ptyThread.join();
    }
    if (m_tcpThread.joinable()) {
        m_tcpStop = true;
        Wake(m_tcpWake);
        m_tcpThread.join();
    }
    if (m_peer) {
        // Taken off the list of peers first, so no wait calls Run on links that are being cleared.
        headless::RemovePeer(*this);
        Discard(m_ptyLink);
        CloseTcpClients();
    }
    m_timeChosen = m_peer = false;
    ClosePipe(m_ptyWake);
    ClosePipe(m_tcpWake);
    if (m_ptyMaster >= 0) ::close(m_ptyMaster), m_ptyMaster = -1;
    if (m_ptySlave >= 0) ::close(m_ptySlave), m_ptySlave = -1;
    if (m_listenFd >= 0) ::close(m_listenFd), m_listenFd = -1;
    m_ptyDevice = 0;
    m_ptyLink = Link{};
    for (const auto& l : m_links) {
        char target[256] = {};
        ssize_t n = ::readlink(l.c_str(), target, sizeof target - 1);
        // Removes a link only if it still points to this terminal, since another instrument may
        // have taken over the same number. m_ptyPath is therefore cleared after this loop.
        if (n > 0 && m_ptyPath == std::string(target, static_cast<size_t>(n))) ::unlink(l.c_str());
    }
    m_links.clear();
    m_ptyPath.clear();
    m_tcpIp.clear();
    m_tcpPort = 0;
    m_tcpEnd = Endpoint{};
}

}  // namespace sim
