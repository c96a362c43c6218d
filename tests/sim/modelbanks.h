// The select banks of every instrument type, and the instrument as the simulator program plays
// it: one table by model index, used by tesmora-sim and by the tests alike, so that what the
// tool writes through a select register reads back on every page of every type.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "tests/sim/instrumentsim.h"

namespace sim {

// Select register `sel` picks one of `items` items; the window sel+1 .. sel+window, and the
// further windows, show the item picked. With `parentSel` the items are kept per item of the
// bank at that register (alarm levels per channel).
struct SelectBank {
    uint16_t sel;
    int window;
    int items;
    int parentSel = -1;
    std::vector<std::pair<uint16_t, int>> more = {};  // further windows: first register, count
};

// The banks of the type, parents before the banks they hold (empty: the type has none).
const std::vector<SelectBank>& ModelBanks(int modelIndex);
// The bank of the type at select register sel.
std::optional<SelectBank> ModelBank(int modelIndex, uint16_t sel);
// Adds the bank of the type at sel (and, for a nested bank, its parent when not there yet) as
// the type has it. False when the type has no bank there.
bool AddModelBank(InstrumentSim& s, int modelIndex, uint16_t sel);
// Adds every bank of the type.
void AddModelBanks(InstrumentSim& s, int modelIndex);

// The instrument of the type as the simulator program plays it: its id, its banks, and a few
// values that show on its pages (a signal type, a range, a tag).
void SetUpModel(InstrumentSim& s, int modelIndex);

// The type's name as the tool's type list shows it (UTF-8).
const char* ModelName(int modelIndex);

}  // namespace sim
