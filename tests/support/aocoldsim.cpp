/*
 * Answers an instrument's 0x41 reads and 0x42 writes from one state in memory, so that a
 * coefficient or temperature written by one request is what a later read returns. The forms chosen
 * at construction decide the width of each value, and with it the byte order: 16-bit replies go
 * high byte first, 32-bit ones low byte first. Tests prepare and inspect the same state through
 * the setters and getters, which take the mutex the hooks hold.
 */
#include "tests/support/aocoldsim.h"
#include "tests/support/typearg.h"

namespace sim {

namespace {

void PutBe16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(v & 0xFF));
}

void PutLe16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

// The step through uint16_t gives the sign: FF 9B becomes 0xFF9B and then -101.
int16_t Be16(const uint8_t* p) { return static_cast<int16_t>(static_cast<uint16_t>((p[0] << 8) | p[1])); }

// Each byte is widened to unsigned before its shift, as a top byte of 0x80 or more shifted by 24
// would not fit an int.
int32_t Le32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

}  // namespace

// Compares positions in the type table, so the order of the types matters. Those from LJ03 up to
// the one before XB00 mix the forms: 32-bit sensor and block, but 16-bit single pairs.
AoColdSim::Forms AoColdSim::FormsOf(TypeArg modelIndex) {
    const bool fromLj03 = modelIndex >= IndexOf(TypeId::LJ03);
    return Forms{fromLj03, fromLj03, modelIndex >= IndexOf(TypeId::XB00)};
}

// The hooks capture this object's address, which is why it can't be copied. The instrument must
// outlive it, since the destructor still calls SetHook.
AoColdSim::AoColdSim(InstrumentSim& instrument, Forms forms) : m_sim(instrument), m_forms(forms) {
    m_sim.SetHook(0x41, [this](const std::vector<uint8_t>& pdu) { return On41(pdu); });
    m_sim.SetHook(0x42, [this](const std::vector<uint8_t>& pdu) { return On42(pdu); });
}

AoColdSim::~AoColdSim() {
    m_sim.SetHook(0x41, {});
    m_sim.SetHook(0x42, {});
}

void AoColdSim::SetPair(int channel, int32_t range, int32_t low) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_pairs[channel] = {range, low};
}

// Tells a channel without a pair (nullopt) from one holding zeros; a 0x41 read answers zeros for
// both.
std::optional<std::pair<int32_t, int32_t>> AoColdSim::Pair(int channel) const {
    std::lock_guard<std::mutex> lock(m_mx);
    auto it = m_pairs.find(channel);
    if (it == m_pairs.end()) return std::nullopt;
    return it->second;
}

void AoColdSim::SetSensor(int32_t raw) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_sensor = raw;
}

void AoColdSim::SetBlockCold(int32_t raw, int16_t tenths) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_blockRaw = raw;
    m_tenths = tenths;
}

int16_t AoColdSim::StoredTenths() const {
    std::lock_guard<std::mutex> lock(m_mx);
    return m_tenths;
}

std::vector<int16_t> AoColdSim::TestOutputs() const {
    std::lock_guard<std::mutex> lock(m_mx);
    return m_tests;
}

std::vector<AoColdSim::CoefWrite> AoColdSim::CoefWrites() const {
    std::lock_guard<std::mutex> lock(m_mx);
    return m_writes;
}

std::vector<int32_t> AoColdSim::TemperatureWrites() const {
    std::lock_guard<std::mutex> lock(m_mx);
    return m_temps;
}

// Maps 26 to channel 0, 68 to 2, 73 to 7 and 206 to 8. The codes 0x15 (21), 0x19 (25) and 0x1C
// (28) lie outside these ranges, so they can't be taken for a channel.
std::optional<int> AoColdSim::Channel(int sub) {
    if (sub == 26 || sub == 27) return sub - 26;
    if (sub >= 68 && sub <= 73) return sub - 66;
    if (sub >= 206) return sub - 198;
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> AoColdSim::On41(const std::vector<uint8_t>& pdu) {
    if (pdu.size() != 2) return std::nullopt;
    std::lock_guard<std::mutex> lock(m_mx);
    const int sub = pdu[1];
    std::vector<uint8_t> out{0x41};
    // Reads the map directly because On41 already holds the mutex; calling Pair() here would lock
    // it a second time.
    auto pair = [this](int c) {
        auto it = m_pairs.find(c);
        return it == m_pairs.end() ? std::pair<int32_t, int32_t>{0, 0} : it->second;
    };
    if (sub == 0x15) {
        if (m_forms.wideSensor)
            PutLe32(out, static_cast<uint32_t>(m_sensor));
        else
            PutBe16(out, static_cast<uint32_t>(m_sensor));
        return out;
    }
    if (sub == 0x19) {
        // After the function code come four pairs of 8 bytes, the reading (4), the temperature (2)
        // and the spare bytes (2): 40 in all. The short form has two pairs of 4 bytes and two
        // 16-bit values: 12.
        if (m_forms.wideBlock) {
            for (int c = 0; c < 4; ++c) {
                PutLe32(out, static_cast<uint32_t>(pair(c).first));
                PutLe32(out, static_cast<uint32_t>(pair(c).second));
            }
            PutLe32(out, static_cast<uint32_t>(m_blockRaw));
            PutLe16(out, static_cast<uint16_t>(m_tenths));
            PutLe16(out, 0);
        } else {
            for (int c = 0; c < 2; ++c) {
                PutBe16(out, static_cast<uint32_t>(pair(c).first));
                PutBe16(out, static_cast<uint32_t>(pair(c).second));
            }
            PutBe16(out, static_cast<uint32_t>(m_blockRaw));
            PutBe16(out, static_cast<uint16_t>(m_tenths));
        }
        return out;
    }
    if (auto c = Channel(sub)) {
        const auto p = pair(*c);
        if (m_forms.widePairs) {
            PutLe32(out, static_cast<uint32_t>(p.first));
            PutLe32(out, static_cast<uint32_t>(p.second));
        } else {
            PutBe16(out, static_cast<uint32_t>(p.first));
            PutBe16(out, static_cast<uint32_t>(p.second));
        }
        return out;
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> AoColdSim::On42(const std::vector<uint8_t>& pdu) {
    std::lock_guard<std::mutex> lock(m_mx);
    // The length is part of the match: 0x1C with four data bytes finds no branch below and returns
    // nullopt. Data 2E E0 is logged as 12000.
    if (pdu.size() == 4 && pdu[1] == 0x1C) {
        m_tests.push_back(Be16(&pdu[2]));
        return std::vector<uint8_t>{0x42, 0};
    }
    if (pdu.size() != 6) return std::nullopt;
    if (pdu[1] == 0x19) {
        int32_t v = 0;
        if (m_forms.wideBlock) {
            v = Le32(&pdu[2]);
        } else {
            // A 16-bit temperature must be followed by two zero bytes; otherwise nothing is logged
            // or stored.
            if (pdu[4] != 0 || pdu[5] != 0) return std::nullopt;
            v = Be16(&pdu[2]);
        }
        m_temps.push_back(v);
        // The log keeps the full value, the block only its low 16 bits; the block's raw reading
        // stays as it was.
        m_tenths = static_cast<int16_t>(v);
        return std::vector<uint8_t>{0x42, 0};
    }
    if (auto c = Channel(pdu[1])) {
        // Coefficients arrive as 16 bits in every form and are sign-extended in the map, so -101
        // reads back from a 32-bit pair as 9B FF FF FF.
        const CoefWrite w{*c, Be16(&pdu[2]), Be16(&pdu[4])};
        m_writes.push_back(w);
        m_pairs[*c] = {w.range, w.low};
        return std::vector<uint8_t>{0x42, 0};
    }
    return std::nullopt;
}

}  // namespace sim
