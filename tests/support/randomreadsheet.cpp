#include "tests/support/randomreadsheet.h"

#include <random>

#include "tests/sim/modelbanks.h"
#include "tests/support/typearg.h"

namespace {

bool IsLineEnd(unsigned byte) { return byte == '\n' || byte == '\r'; }

// A value of the savable kind. A float keeps its high word in the register after its low word:
// high words below 0x4500 (or 0x8000..0xC4FF) keep it within +-2048.
uint16_t SavableValue(std::mt19937& rng, bool lineEnds) {
    static const uint16_t kEdges[] = {255, 256, 999, 1000, 9999, 10000, 0x8000, 0x8001};
    static const uint16_t kLineEnds[] = {0x0A41, 0x410D, 0x0D0A, 0x410A};  // "\nA", "A\r", "\r\n", "A\n"
    const unsigned pick = rng() % 100;
    uint16_t v = 0;
    if (pick < 40) v = static_cast<uint16_t>(rng() % 16);
    else if (pick < 55) v = static_cast<uint16_t>(16 + rng() % 285);
    else if (pick < 63) v = kEdges[rng() % std::size(kEdges)];
    else if (pick < 78) v = static_cast<uint16_t>(rng() % 0x4500);
    else if (pick < 88) v = static_cast<uint16_t>(0x8000 + rng() % 0x4500);
    else if (pick < 99 || !lineEnds) v = static_cast<uint16_t>((0x20 + rng() % 0x25) << 8 | (0x20 + rng() % 0x5F));
    else return kLineEnds[rng() % std::size(kLineEnds)];
    if (!lineEnds) {
        // The next byte value instead of a line end (a text byte, or within a number).
        if (IsLineEnd(v & 0xFFu)) v ^= 0x0001;
        if (IsLineEnd(v >> 8u)) v ^= 0x0100;
    }
    return v;
}

}  // namespace

void filetest::HoldRandomRegs(sim::InstrumentSim& sim, TypeArg model, unsigned seed, RandomRegs kind) {
    std::mt19937 rng(seed);
    auto value = [&rng, kind] {
        return kind == RandomRegs::kAny ? static_cast<uint16_t>(rng()) : SavableValue(rng, kind == RandomRegs::kLineEnds);
    };
    std::vector<bool> select(65536, false);
    for (const sim::SelectBank& b : sim::ModelBanks(model)) select[b.sel] = true;
    for (int addr = 0; addr < 65536; ++addr)
        if (!select[static_cast<size_t>(addr)]) sim.SetReg(static_cast<uint16_t>(addr), value());
    sim.ForEachItemReg([&sim, &value](uint16_t sel, int item, int parent, uint16_t addr) {
        sim.SetItemReg(sel, item, addr, value(), parent);
    });
    sim.SetModel(model);
}

std::string RandomReadSheetTest::ReadRandomAndSave(TypeArg model, const char* version, unsigned seed,
                                                   filetest::RandomRegs kind) {
    UseType(model, version);
    sim.ClearAll();
    filetest::HoldRandomRegs(sim, model, seed, kind);
    Open();
    for (const auto& [page, boxes] : ReadEveryPage()) EXPECT_EQ(boxes, std::vector<CString>{}) << PageName(page);
    return SaveFile();
}
