// An instrument that answers Modbus requests, for tests and for trying the tool without hardware.
//
// It is written from the protocol itself (RTU framing with CRC-16/MODBUS, Modbus/TCP with the
// MBAP header) and shares no code with the program, so a test against it checks the program's
// framing against an independent peer.
//
// One simulator holds one register bank (65536 holding registers) and can serve it on a
// pseudo-terminal (RTU) and on a TCP listener at the same time.
//
// Its time: when the headless backend is installed as its first link starts, it is a peer of
// the headless backend (platform/headless.h) and keeps the virtual clock: it serves on the
// test's thread whenever the program or the test waits, and its delays, the pauses between the
// pieces of a reply and the silence that ends a frame pass as the virtual clock moves on.
// Otherwise (real windows, the tesmora-sim program, or after KeepRealTime) it serves each link
// on a background thread of its own in real time. Either way everything below is safe to call
// from the test thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/headless.h"
#include "tests/sim/lineends.h"

namespace sim {

// What the simulator does wrong to one reply (or several, see InstrumentSim::InjectFault).
struct Fault {
    enum Kind {
        kNone,
        kSilence,         // no reply at all
        kTruncate,        // only the first `param` bytes of the frame (RTU: with CRC; TCP: with header)
        kBadCrc,          // RTU: last CRC byte inverted; TCP: no effect
        kException,       // Modbus exception reply with code `param` instead of the normal reply
        kDelay,           // the reply is sent `param` ms late
        kSplit,           // the frame goes out in `param` pieces (at least 2), `gapMs` apart
        kLate,            // the reply is held: sent after `param` ms, or with param 0 only when
                          // ReleaseLate() is called; the next request is served normally meanwhile
        kWrongAddress,    // the reply carries address + 1 (TCP: unit id + 1)
        kWrongFunction,   // the reply carries function code + 1
        kWrongTransaction // TCP: the reply carries transaction id + 1; RTU: no effect
    };
    Kind kind = kNone;
    int param = 0;
    int gapMs = 50;       // for kSplit: pause between pieces
    int function = 0;     // 0: any request; else only requests with this function code
    int skip = 0;         // let this many matching requests pass unharmed before the fault starts
};

class InstrumentSim : private headless::Peer {
public:
    // Hook for one function code: gets the request PDU (function code and data, no address,
    // no CRC or header) and returns the reply PDU. std::nullopt falls back to the built-in
    // handling (functions 3 and 16; exception 1 for every other function).
    using Hook = std::function<std::optional<std::vector<uint8_t>>(const std::vector<uint8_t>& pdu)>;

    // Sets the model-id registers of `modelIndex` (0..58) and the bus address.
    explicit InstrumentSim(int modelIndex = 4, int address = 1);
    ~InstrumentSim();   // Stop()
    InstrumentSim(const InstrumentSim&) = delete;
    InstrumentSim& operator=(const InstrumentSim&) = delete;

    // ---- identity -------------------------------------------------------------------------
    // The two model-id bytes the instrument type reports.
    static std::pair<uint8_t, uint8_t> ModelIdBytes(int modelIndex);
    // The value its id registers hold: byte 1 in the low byte (high byte 0), except the
    // rail-mount types 53..55, which hold byte 0 * 256 + byte 1.
    static uint16_t ModelIdValue(int modelIndex);
    // The registers that carry the id for that type (the one its configuration pages read and
    // the one the live-data check reads; 29, 39, 0 or 50).
    static std::vector<uint16_t> ModelIdRegisters(int modelIndex);
    // Rewrites the id registers for another type (old id registers keep their values).
    void SetModel(int modelIndex);
    int Model() const { return m_model; }
    void SetAddress(int address) { m_address = address & 0xFF; }
    int Address() const { return m_address; }

    // ---- links ----------------------------------------------------------------------------
    // Serves on threads in real time even under the headless backend (before a link starts):
    // for measuring what the program's side of an exchange costs apart from the simulator's.
    void KeepRealTime() { m_keepRealTime = true; }
    // Opens a pseudo-terminal pair (both ends raw) and serves RTU on it; returns the slave
    // path (e.g. /dev/pts/5) for the client to open. Empty string on failure.
    std::string StartPty();
    std::string PtyPath() const { return m_ptyPath; }
    // The pseudo-terminal's exclusive mode (TIOCEXCL, which a client sets and clears): 1 or 0,
    // -1 without a pseudo-terminal.
    int PtyExclusive() const;
    // Makes <dataDir>/dev/COMn a symlink to the pseudo-terminal (creating <dataDir>/dev).
    bool LinkCom(int n, const std::string& dataDir);
    // Listens for Modbus/TCP on ip:port (several clients at once). False if bind/listen fails.
    bool StartTcp(const std::string& ip = "127.0.0.1", int port = 502);
    // Listens on the first free loopback address 127.0.0.x (x from a per-process start value),
    // so tests running in parallel do not collide on port 502. Returns the address, or "".
    std::string StartTcpAnyLoopback(int port = 502);
    std::string TcpIp() const { return m_tcpIp; }
    int TcpPort() const { return m_tcpPort; }
    // Drops every TCP client connection (the listener stays).
    void DropTcpClients();
    // Stops every link and joins the threads. Registers, faults and log are kept.
    void Stop();

    // ---- registers ------------------------------------------------------------------------
    void SetReg(uint16_t addr, uint16_t value);
    uint16_t GetReg(uint16_t addr) const;
    void SetRegs(uint16_t first, const std::vector<uint16_t>& values);
    std::vector<uint16_t> GetRegs(uint16_t first, int count) const;
    // 32-bit float in two registers, low-order word in the first register, each word high byte first.
    void SetFloat(uint16_t addr, float value);
    float GetFloat(uint16_t addr) const;
    // 32-bit unsigned in two registers, high-order word first.
    void SetU32(uint16_t addr, uint32_t value);
    uint32_t GetU32(uint16_t addr) const;
    // Registers not held answer reads and writes with exception 2 (illegal data address).
    // All registers are held at first.
    void SetHeld(uint16_t first, int count, bool held);
    bool IsHeld(uint16_t addr) const;

    // ---- select registers -----------------------------------------------------------------
    // Register `sel` selects one of `items` items: writing i (< items) into it makes the window
    // sel+1 .. sel+window show and store item i's registers; a value beyond the items is refused
    // with exception 3 and leaves the selection. A write that starts at `sel` selects first and
    // then stores the rest of its registers into the selected item. With `parentSel` (the select
    // register of another bank) the items are kept apart per item of that bank too: an alarm-level
    // select that applies to the channel last selected. Reads and writes of the window through
    // SetReg/GetReg reach the item selected at that moment.
    void AddSelectBank(uint16_t sel, int window, int items, int parentSel = -1);
    // A further window of the bank at `sel`: registers first .. first+count-1 follow its selection
    // too (a block that lies apart from the select register).
    void AddSelectWindow(uint16_t sel, uint16_t first, int count);
    bool HasBank(uint16_t sel) const;
    // Every register, every item of every bank and every selection, to put back with Restore.
    struct Snapshot {
        std::vector<uint16_t> regs;
        std::vector<std::vector<uint16_t>> cells;
    };
    Snapshot Save() const;
    void Restore(const Snapshot& snap);
    // Zero into every item of every bank and every plain register but the model-id registers.
    void ClearAll();
    // Calls fn(sel, item, parentItem, addr) for every window register of every item of every bank.
    void ForEachItemReg(const std::function<void(uint16_t, int, int, uint16_t)>& fn) const;
    // Register `addr` (in a window of the bank) of item `item` of the bank at `sel`, under item
    // `parentItem` of its parent bank.
    void SetItemReg(uint16_t sel, int item, uint16_t addr, uint16_t value, int parentItem = 0);
    uint16_t GetItemReg(uint16_t sel, int item, uint16_t addr, int parentItem = 0) const;
    void SetItemRegs(uint16_t sel, int item, uint16_t first, const std::vector<uint16_t>& values,
                     int parentItem = 0);
    std::vector<uint16_t> GetItemRegs(uint16_t sel, int item, uint16_t first, int count,
                                      int parentItem = 0) const;
    // Float in the order of SetFloat, in an item.
    void SetItemFloat(uint16_t sel, int item, uint16_t addr, float value, int parentItem = 0);
    float GetItemFloat(uint16_t sel, int item, uint16_t addr, int parentItem = 0) const;
    // The item the bank at `sel` shows now.
    int SelectedItem(uint16_t sel) const;

    // ---- hooks ----------------------------------------------------------------------------
    // One hook per function code (0x41 and 0x42 for the maker's functions; 3 and 16 may be
    // overridden too). An empty std::function removes it. Hooks run on the link thread without
    // the simulator's lock held, so they may call SetReg/GetReg.
    void SetHook(uint8_t function, Hook hook);

    // ---- faults ---------------------------------------------------------------------------
    // The fault applies to the next `count` matching requests; count < 0: until ClearFaults().
    // Several faults may be queued; the first one that matches a request is used.
    void InjectFault(const Fault& fault, int count = 1);
    void ClearFaults();
    // Sends the replies held by kLate faults with param 0 now (on the virtual clock: at the
    // next wait).
    void ReleaseLate();
    // Waits until no reply is waiting to go out (delayed, split or late-with-timer). False on
    // time-out (virtual ms on the virtual clock, which moves on meanwhile).
    bool WaitOutputDrained(int timeoutMs = 5000);

    // ---- request log ----------------------------------------------------------------------
    // Every request frame received, raw as it came off the link (RTU: address, PDU, CRC;
    // TCP: MBAP header and PDU), in order of arrival, whether it was answered or not.
    std::vector<std::vector<uint8_t>> Requests() const;
    std::vector<uint8_t> LastRequest() const;
    size_t RequestCount() const;
    void ClearLog();
    // Blocks until at least n requests are in the log. False on time-out (as WaitOutputDrained).
    bool WaitForRequests(size_t n, int timeoutMs = 5000);

    // ---- protocol pieces (usable without a link) ------------------------------------------
    // CRC-16/MODBUS (init 0xFFFF, reflected polynomial 0xA001); on the wire low byte first.
    static uint16_t Crc16(const uint8_t* data, size_t len);
    // Appends the CRC, low byte first.
    static std::vector<uint8_t> WithCrc(std::vector<uint8_t> frame);
    // The reply PDU the instrument gives to a request PDU (hooks, then functions 3 and 16,
    // else exception 1). Faults are not applied here.
    std::vector<uint8_t> HandlePdu(const std::vector<uint8_t>& pdu);

private:
    static constexpr uint64_t kNever = UINT64_MAX;
    // One piece of a reply waiting to go out on one connection.
    struct Pending {
        uint64_t due = 0;     // ms of the simulator's clock
        std::vector<uint8_t> bytes;
        bool last = true;     // the reply counts as sent once its last piece is written
        bool held = false;    // a late reply waiting for ReleaseLate()
        int gen = 0;          // release generation it was held in
    };
    // One connection: the pseudo-terminal master or one TCP client.
    struct Link {
        int fd = -1;
        bool tcp = false;
        Endpoint client;      // TCP: the client's end
        std::vector<uint8_t> rx;
        uint64_t lastRx = 0;
        std::list<Pending> out;
    };
    // The simulator's clock in ms: the virtual one as a peer, else the steady clock.
    uint64_t NowMs() const;
    // Makes the simulator a peer of the headless backend or gives it threads (at the first link).
    void ChooseTime();
    Outlook Run(const pollfd* fds, size_t count, bool* leads) override;
    // Everything a link can do now without waiting; the time it next acts of its own accord.
    uint64_t ServePty();
    uint64_t ServeTcp();
    void RunPty();
    void RunTcp();
    void CloseTcpClients();
    void SplitRtu(Link& link, bool gapPassed);
    void HandleRtu(Link& link, const std::vector<uint8_t>& frame);
    void HandleTcp(Link& link);
    void Answer(Link& link, uint8_t unit, const std::vector<uint8_t>& pdu, const uint8_t* header);
    uint64_t Flush(Link& link);
    void Discard(Link& link);
    std::optional<Fault> TakeFault(uint8_t function);
    void LogRequest(const std::vector<uint8_t>& raw);
    std::vector<uint8_t> BuiltIn(const std::vector<uint8_t>& pdu);
    struct Bank;
    uint16_t& Cell(uint16_t addr);                 // m_mx held: bank item or plain register
    const Bank* BankAt(uint16_t sel) const;
    uint16_t* ItemCell(uint16_t sel, int item, uint16_t addr, int parentItem);

    int m_model = 0;
    std::atomic<int> m_address{1};

    mutable std::mutex m_mx;                 // registers, held map, hooks, faults, log, counts
    mutable std::condition_variable m_cv;    // log growth, output drained
    std::vector<uint16_t> m_regs;
    std::vector<bool> m_held;
    struct Bank {
        uint16_t sel = 0;
        int items = 0, parent = -1;               // parent: index into m_banks, -1 none
        int parentItems = 1;
        std::vector<std::pair<int, int>> windows; // first register, count
        int regs = 0;                             // registers of all windows
        std::vector<uint16_t> cells;              // [parentItem][item][k], k over the windows in order
        int Offset(uint16_t addr) const;          // k of addr, -1 outside the windows
    };
    std::vector<Bank> m_banks;
    std::vector<Hook> m_hooks;               // indexed by function code
    struct QueuedFault { Fault fault; int count; int seen; };
    std::vector<QueuedFault> m_faults;
    std::vector<std::vector<uint8_t>> m_log;
    int m_pendingOut = 0;                    // replies scheduled but not yet fully written
    int m_heldOut = 0;                       // late replies waiting for ReleaseLate()
    int m_lateGen = 0;                       // ReleaseLate() count

    bool m_keepRealTime = false;
    bool m_timeChosen = false;
    bool m_peer = false;                     // a peer of the headless backend: no threads

    int m_ptyMaster = -1;
    int m_ptySlave = -1;                     // kept open so the master never sees a hang-up
    uint64_t m_ptyDevice = 0;                // the pseudo-terminal's device number
    Link m_ptyLink;
    bool m_requestAwaited = false;           // waited awake for a request since the last bytes read
    std::string m_ptyPath;
    std::vector<std::string> m_links;        // COMn links made by LinkCom, removed by Stop
    int m_ptyWake[2] = {-1, -1};
    std::atomic<bool> m_ptyStop{false};
    std::thread m_ptyThread;

    int m_listenFd = -1;
    std::string m_tcpIp;
    int m_tcpPort = 0;
    Endpoint m_tcpEnd;                       // the listener's address
    std::list<Link> m_tcpClients;
    int m_tcpWake[2] = {-1, -1};
    std::atomic<bool> m_tcpStop{false};
    std::atomic<bool> m_dropClients{false};
    std::thread m_tcpThread;
};

}  // namespace sim
