/*
 * Records the initialisation requests sent to a simulated instrument and keeps what they write.
 * Both handlers log a frame first and then act on it: On42 stores memory chunks, the communication
 * switch or the MAC address, and On41 reads back the MAC address or a reply set by the test. The
 * link side and the test share this state under one mutex.
 */
#include "tests/sim/initsim.h"

namespace sim {

namespace {
constexpr uint8_t kFunction = 0x42;
constexpr uint8_t kReadFunction = 0x41;
constexpr uint8_t kInitData = 0xFF;
constexpr uint8_t kCommSwitch = 0xFE;
}  // namespace

// The instrument has one hook per function code, so installing these replaces a CalSim's hooks on
// the same instrument.
InitSim::InitSim(InstrumentSim& instrument) : m_sim(instrument) {
    m_sim.SetHook(kFunction, [this](const std::vector<uint8_t>& pdu) { return On42(pdu); });
    m_sim.SetHook(kReadFunction, [this](const std::vector<uint8_t>& pdu) { return On41(pdu); });
}

InitSim::~InitSim() {
    m_sim.SetHook(kFunction, {});
    m_sim.SetHook(kReadFunction, {});
}

void InitSim::SetProbe(std::function<long long()> probe) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_probe = std::move(probe);
}

void InitSim::SetStatus(uint8_t status) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_status = status;
}

std::optional<std::vector<uint8_t>> InitSim::On42(const std::vector<uint8_t>& pdu) {
    std::lock_guard<std::mutex> lock(m_mx);
    // Logged before any check, so malformed requests show up in Frames too. The probe runs with
    // m_mx held and must not call back into this object, or it deadlocks.
    m_frames.push_back({pdu, m_probe ? m_probe() : 0});
    if (pdu.size() < 2) return std::vector<uint8_t>{0x80 | kFunction, 3};
    // Five bytes precede the data: 42 FF 01 00 02 AA BB is 5 + 2 long and stores AA at address 256
    // and BB at 257. Other 0xFF requests are acknowledged without touching the memory.
    if (pdu[1] == kInitData && pdu.size() >= 5 && pdu.size() == 5u + pdu[4]) {
        const int address = pdu[2] * 256 + pdu[3];
        for (size_t i = 5; i < pdu.size(); ++i) m_memory[address + static_cast<int>(i - 5)] = pdu[i];
    } else if (pdu[1] == kCommSwitch && pdu.size() == 3) {
        m_commSwitch = pdu[2];
    } else if (pdu[1] == kCommSwitch && pdu.size() == 8) {
        m_mac.assign(pdu.begin() + 2, pdu.end());
    }
    // The status does not depend on what was done: with an error status set, the data above has
    // still been stored.
    return std::vector<uint8_t>{kFunction, m_status};
}

std::optional<std::vector<uint8_t>> InitSim::On41(const std::vector<uint8_t>& pdu) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_frames.push_back({pdu, m_probe ? m_probe() : 0});
    std::vector<uint8_t> reply = {kReadFunction};
    if (pdu.size() == 2 && pdu[1] == kCommSwitch) {
        reply.push_back(kCommSwitch);
        reply.insert(reply.end(), m_mac.begin(), m_mac.end());
    } else if (pdu.size() == 2 && pdu[1] == kInitData && m_optionSet) {
        reply.insert(reply.end(), m_optionSet->begin(), m_optionSet->end());
    } else {
        return std::vector<uint8_t>{0x80 | kReadFunction, 2};
    }
    return reply;
}

void InitSim::SetMac(const std::vector<uint8_t>& mac) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_mac = mac;
}

std::vector<uint8_t> InitSim::Mac() const {
    std::lock_guard<std::mutex> lock(m_mx);
    return m_mac;
}

void InitSim::SetOptionSetReply(std::vector<uint8_t> reply) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_optionSet = std::move(reply);
}

std::vector<InitSim::Frame> InitSim::Frames() const {
    std::lock_guard<std::mutex> lock(m_mx);
    return m_frames;
}

void InitSim::Clear() {
    std::lock_guard<std::mutex> lock(m_mx);
    m_frames.clear();
    m_memory.clear();
    // The probe, status, MAC address and option-set reply survive a Clear.
    m_commSwitch = -1;
}

std::optional<uint8_t> InitSim::MemoryAt(int address) const {
    std::lock_guard<std::mutex> lock(m_mx);
    auto it = m_memory.find(address);
    if (it == m_memory.end()) return std::nullopt;
    return it->second;
}

std::vector<uint8_t> InitSim::Memory(int address, int length) const {
    std::vector<uint8_t> out;
    for (int i = 0; i < length; ++i) {
        // MemoryAt takes the mutex for each byte; holding it around this loop would deadlock, as
        // std::mutex is not recursive.
        std::optional<uint8_t> b = MemoryAt(address + i);
        if (!b) return {};
        out.push_back(*b);
    }
    return out;
}

int InitSim::CommSwitch() const {
    std::lock_guard<std::mutex> lock(m_mx);
    return m_commSwitch;
}

}  // namespace sim
