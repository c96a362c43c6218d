// A type's sheet against the simulator holding random codes and values in every register, for
// the tests that follow what a read of such an instrument gives into a configuration file: the
// registers seeded, every page read, the file saved.
#pragma once

#include <string>
#include <vector>

#include "platform/cstring.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/sheetfilesim.h"
#include "tests/support/typearg.h"

namespace filetest {

enum class RandomRegs {
    // Codes within and past the lists, counts and numbers outside the pages' ranges, negative
    // words, texts of printable bytes; every float within +-2048, so that a file that scales
    // floats by up to six decimals can carry them all.
    kSavable,
    // The same with a line feed or carriage return in a register now and then (in texts too).
    kLineEnds,
    // Any 16-bit value in every register (floats of any size, NaN included).
    kAny,
};

// Every register of the simulator (set up for `model` with its banks) and every item of every
// bank hold values of `kind`, drawn from `seed`; the model id stays.
void HoldRandomRegs(sim::InstrumentSim& sim, TypeArg model, unsigned seed, RandomRegs kind);

}  // namespace filetest

class RandomReadSheetTest : public SheetFileSimTest {
protected:
    // The sheet of `model` in `version` opened on the simulator holding random registers, every
    // page read (none may show a message), then the file page's save: the bytes written, "" when
    // the save was refused (Boxes() then holds its message).
    std::string ReadRandomAndSave(TypeArg model, const char* version, unsigned seed, filetest::RandomRegs kind);
};
