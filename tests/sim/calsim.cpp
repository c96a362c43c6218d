/*
 * Plays the calibration side of a simulated instrument by answering two vendor function codes from
 * values a test has set. The hooks lead to On41, which reads samples, the cold-junction value and
 * coefficient blocks, and to On42, which sets signal types and takes writes. Decode turns a
 * sub-code into a channel, and Block lays out a channel's slots for the wire. A coefficient write
 * names no slot: the type set before it on that channel decides where it lands. One mutex guards
 * the shared maps and records; Decode and Block rely on their caller holding it.
 */
#include "tests/sim/calsim.h"

#include <cstring>

namespace sim {

namespace {

// Pair position (0-based, in pairs) of each slot in the three block layouts.
const std::map<int, int> kBlock16 = {{28, 0}, {25, 1}, {26, 2}, {22, 3}, {20, 4},
                                     {21, 5}, {14, 6}, {11, 7}, {13, 8}, {17, 9}};
const std::map<int, int> kBlock32Short = {{25, 0}, {22, 1}, {21, 2}, {20, 3}, {14, 4}, {11, 5}};
// Positions 2 and 5 belong to no slot here, so Block sends those pairs as zero. A slot missing
// from the layout in use, such as 22 in this one, can still be set and read through Coef but does
// not appear in the block.
const std::map<int, int> kBlock32Long = {{23, 0}, {20, 1}, {19, 3}, {18, 4},
                                         {14, 6}, {11, 7}, {13, 8}, {17, 9}};

void PutBe16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(v & 0xFF));
}

void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

// A float in two registers, low-order word first, each word high byte first.
void PutSwappedFloat(std::vector<uint8_t>& out, uint32_t bits) {
    // Example: 1.0f has the bits 0x3F800000 and goes out as 00 00 3F 80.
    out.push_back(static_cast<uint8_t>((bits >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(bits & 0xFF));
    out.push_back(static_cast<uint8_t>((bits >> 24) & 0xFF));
    out.push_back(static_cast<uint8_t>((bits >> 16) & 0xFF));
}

// The step through int16_t extends the sign: FF FE gives -2, not 65534.
int32_t Be16(const uint8_t* p) { return static_cast<int16_t>(static_cast<uint16_t>((p[0] << 8) | p[1])); }

int32_t Le32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
                                (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

uint32_t FloatBits(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

}  // namespace

CalSim::CalSim(InstrumentSim& instrument, bool wide, int channels)
    : m_sim(instrument), m_wide(wide), m_channels(channels > 0 ? channels : (wide ? 64 : 16)) {
    // The hooks hold a bare pointer to this object, which is why it is not copyable and must
    // remove them before it goes. The instrument must outlive it.
    m_sim.SetHook(0x41, [this](const std::vector<uint8_t>& pdu) { return On41(pdu); });
    m_sim.SetHook(0x42, [this](const std::vector<uint8_t>& pdu) { return On42(pdu); });
}

CalSim::~CalSim() {
    m_sim.SetHook(0x41, {});
    m_sim.SetHook(0x42, {});
}

void CalSim::SetRaw(int channel, int32_t first, int32_t second) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_raw[channel] = {first, second};
}

void CalSim::SetColdRaw(int32_t value) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_coldRaw = value;
}

void CalSim::SetSampleCycle(std::vector<std::pair<int32_t, int32_t>> pairs) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_cycle = std::move(pairs);
    // Every channel starts again at the first pair; a position kept from the old list would begin
    // somewhere inside the new one.
    m_cyclePos.clear();
}

void CalSim::SetOldFirmware(bool old) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_oldFirmware = old;
}

bool CalSim::OldFirmware(int modelIndex, const char* version) {
    // The comparison goes character by character, so "V4.90" counts as old and "V5.00" does not. A
    // null version counts as not old.
    return !WideModel(modelIndex) && version && std::strcmp(version, "V5.00") < 0;
}

std::vector<std::pair<int32_t, int32_t>> CalSim::DemoCycle(bool wide) {
    const int32_t k = wide ? 256 : 1;
    return {{100 * k, 102 * k}, {20100 * k, 20104 * k}, {10110 * k, 10112 * k}};
}

void CalSim::SetCoef(int channel, int slot, int32_t first, int32_t second) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_slots[channel][slot] = Slot{static_cast<uint32_t>(first), static_cast<uint32_t>(second), false};
}

void CalSim::SetCoefFloat(int channel, int slot, float first, float second) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_slots[channel][slot] = Slot{FloatBits(first), FloatBits(second), true};
}

std::optional<std::pair<int32_t, int32_t>> CalSim::Coef(int channel, int slot) const {
    std::lock_guard<std::mutex> lock(m_mx);
    auto ch = m_slots.find(channel);
    if (ch == m_slots.end()) return std::nullopt;
    auto s = ch->second.find(slot);
    if (s == ch->second.end()) return std::nullopt;
    return std::make_pair(static_cast<int32_t>(s->second.first), static_cast<int32_t>(s->second.second));
}

void CalSim::MapTypeToSlot(int type, int slot) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_typeToSlot[type] = slot;
}

void CalSim::SetLongBlock(bool longBlock) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_longBlock = longBlock;
}

void CalSim::RefuseType(int type) {
    std::lock_guard<std::mutex> lock(m_mx);
    m_refused.insert(type);
}

int CalSim::SignalType(int channel) const {
    std::lock_guard<std::mutex> lock(m_mx);
    auto it = m_type.find(channel);
    return it == m_type.end() ? -1 : it->second;
}

std::vector<CalSim::Write> CalSim::Writes() const {
    std::lock_guard<std::mutex> lock(m_mx);
    return m_writes;
}

std::vector<std::pair<int, int>> CalSim::TypeSets() const {
    std::lock_guard<std::mutex> lock(m_mx);
    return m_typeSets;
}

std::vector<int32_t> CalSim::ColdTemperatures() const {
    std::lock_guard<std::mutex> lock(m_mx);
    return m_coldTemps;
}

// Inverts the sub-code formulas by trying each channel until one gives `sub`; for samples,
// sub-code 44 is channel 5 (5 + 39). Only channels below m_channels are tried, so a higher one
// stays unanswered. The caller holds m_mx.
std::optional<int> CalSim::Decode(Kind kind, int sub) const {
    for (int c = 0; c < m_channels; ++c) {
        int code = 0;
        switch (kind) {
        case Kind::Samples: code = c < 3 ? c + 18 : (c < 16 || !m_wide ? c + 39 : c + 102); break;
        case Kind::Coef: code = c < 3 ? c + 22 : (c < 16 || !m_wide ? c + 52 : c + 146); break;
        case Kind::Type: code = c < 3 ? c + 15 : (c < 16 ? c + 26 : c + 58); break;
        }
        if ((code & 0xFF) == sub) return c;
    }
    return std::nullopt;
}

std::vector<uint8_t> CalSim::Block(int channel) const {
    const std::map<int, int>& layout = !m_wide ? kBlock16 : (m_longBlock ? kBlock32Long : kBlock32Short);
    const size_t pairs = !m_wide ? 10 : (m_longBlock ? 10 : 6);
    // Slots start at zero, so the block has its full length even for a channel with nothing set:
    // 41 bytes on a 16-bit instrument, 81 for the long and 49 for the short 32-bit block.
    std::vector<Slot> block(pairs);
    auto ch = m_slots.find(channel);
    if (ch != m_slots.end()) {
        for (const auto& [slot, value] : ch->second) {
            auto pos = layout.find(slot);
            if (pos != layout.end()) block[static_cast<size_t>(pos->second)] = value;
        }
    }
    std::vector<uint8_t> out{0x41};
    for (const Slot& s : block) {
        for (uint32_t v : {s.first, s.second}) {
            if (!m_wide)
                PutBe16(out, v);
            else if (s.isFloat)
                PutSwappedFloat(out, v);
            else
                PutLe32(out, v);
        }
    }
    return out;
}

std::optional<std::vector<uint8_t>> CalSim::On41(const std::vector<uint8_t>& pdu) {
    // An empty result hands the request back to the instrument's built-in functions, which answer
    // 0x41 with exception 1.
    if (pdu.size() != 2) return std::nullopt;
    std::lock_guard<std::mutex> lock(m_mx);
    const int sub = pdu[1];
    if (sub == 0x15) {
        std::vector<uint8_t> out{0x41};
        if (m_wide)
            PutLe32(out, static_cast<uint32_t>(m_coldRaw));
        else
            PutBe16(out, static_cast<uint32_t>(m_coldRaw));
        return out;
    }
    if (auto c = Decode(Kind::Samples, sub)) {
        auto raw = m_raw[*c];
        // The position counts up per channel and wraps by the remainder: with three pairs, the
        // fourth sampling gives the first pair again.
        if (!m_cycle.empty()) raw = m_cycle[m_cyclePos[*c]++ % m_cycle.size()];
        // Applied after the pair is chosen, so cycle pairs are negated as well: {100, 102} leaves
        // a 16-bit instrument as FF 9C FF 9A.
        if (m_oldFirmware) raw = {-raw.first, -raw.second};
        std::vector<uint8_t> out{0x41};
        for (int32_t v : {raw.first, raw.second}) {
            if (m_wide)
                PutLe32(out, static_cast<uint32_t>(v));
            else
                PutBe16(out, static_cast<uint32_t>(v));
        }
        return out;
    }
    if (auto c = Decode(Kind::Coef, sub)) return Block(*c);
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> CalSim::On42(const std::vector<uint8_t>& pdu) {
    std::lock_guard<std::mutex> lock(m_mx);
    if (pdu.size() == 3) {
        auto c = Decode(Kind::Type, pdu[1]);
        if (!c) return std::nullopt;
        const int type = pdu[2];
        // Recorded before the refusal is checked, so TypeSets also shows refused settings. A
        // refused type leaves the channel's earlier type in force.
        m_typeSets.emplace_back(*c, type);
        if (m_refused.count(type)) return std::vector<uint8_t>{0x42, 4};
        m_type[*c] = type;
        return std::vector<uint8_t>{0x42, 0};
    }
    // Must be tested before the coefficient writes, because a 16-bit coefficient write has six
    // bytes too.
    if (pdu.size() == 6 && pdu[1] == 0x19) {
        if (!m_wide && (pdu[4] != 0 || pdu[5] != 0)) return std::nullopt;
        m_coldTemps.push_back(m_wide ? Le32(&pdu[2]) : Be16(&pdu[2]));
        return std::vector<uint8_t>{0x42, 0};
    }
    if (pdu.size() == 6 || pdu.size() == 10) {
        auto c = Decode(Kind::Coef, pdu[1]);
        if (!c) return std::nullopt;
        Write w{*c, 0, 0, pdu};
        if (pdu.size() == 6) {
            if (m_wide) return std::nullopt;
            w.first = Be16(&pdu[2]);
            w.second = Be16(&pdu[4]);
        } else {
            if (!m_wide) return std::nullopt;
            w.first = Le32(&pdu[2]);
            w.second = Le32(&pdu[6]);
        }
        m_writes.push_back(w);
        auto type = m_type.find(*c);
        // Without a type set on the channel the write is still recorded and acknowledged, but no
        // slot changes.
        if (type != m_type.end()) {
            auto mapped = m_typeToSlot.find(type->second);
            const int slot = mapped == m_typeToSlot.end() ? type->second : mapped->second;
            m_slots[*c][slot] = Slot{static_cast<uint32_t>(w.first), static_cast<uint32_t>(w.second), false};
        }
        return std::vector<uint8_t>{0x42, 0};
    }
    return std::nullopt;
}

}  // namespace sim
