// A type's sheet against the simulator holding random codes and values in every register, for
// the tests that follow what a read of such an instrument gives into a configuration file and
// from the file back to the instrument: the registers seeded, every page read, the file saved,
// and each page's "写入" compared on the wire.
//
//   UseType(model, version);
//   filetest::HoldRandomRegs(sim, model, seed, filetest::kAnyBytes);  // then Hold() the rest
//   Open();
//   ReadEveryPage();
//   const PageWrites written = WriteOnWire();
//   LoadFile(SaveFile());
//   ExpectSameWrites(WriteOnWire(), written);
#pragma once

#include <cstdint>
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
// bank hold values of `kind`, drawn from `seed` one after another; the model id stays.
void HoldRandomRegs(sim::InstrumentSim& sim, TypeArg model, unsigned seed, RandomRegs kind);

// The bytes a register drawn by its place holds: its high byte in hiFirst..hiLast, its low
// byte from loFirst on, neither a carriage return nor a line feed.
struct SeedBytes {
    uint8_t hiFirst, hiLast, loFirst;
};
// High bytes 0x42..0x7E, any low byte: one-byte codes run past every list (0 and 255
// included), whole registers lie outside the ranges pages type, floats are finite and at least
// 32 in magnitude (the six decimals of a file carry them), texts are printable.
constexpr SeedBytes kAnyBytes{0x42, 0x7E, 0x00};
// High bytes 0x4B..0x4E, low bytes from 7: floats are whole numbers from 2^23 to below 2^31
// (the scaled integers of a file carry them), and no one-byte code is a decimal count 1..6
// that would scale them beyond those integers.
constexpr SeedBytes kWholeFloats{0x4B, 0x4E, 0x07};

// The same registers but the model-id ones (they keep what they hold), each a value of its own
// drawn from `seed` and its place (select, item, parent item, address) within `bytes`: a
// register holds the same value whatever the others hold. In every item of a window, the
// register the pages check the model by holds the id.
void HoldRandomRegs(sim::InstrumentSim& sim, TypeArg model, unsigned seed, SeedBytes bytes);

}  // namespace filetest

class RandomReadSheetTest : public SheetFileSimTest {
protected:
    // The sheet of `model` in `version` opened on the simulator holding random registers, every
    // page read (none may show a message), then the file page's save: the bytes written, "" when
    // the save was refused (Boxes() then holds its message).
    std::string ReadRandomAndSave(TypeArg model, const char* version, unsigned seed, filetest::RandomRegs kind);

    // One page's "写入": its messages and the function-16 requests it sent.
    struct PageWrite {
        CRegPage* page = nullptr;
        std::vector<CString> boxes;
        std::vector<std::vector<uint8_t>> requests;
    };
    using PageWrites = std::vector<PageWrite>;

    // Messages in UTF-8, "no message" for none (for failure messages).
    static std::string Shown(const std::vector<CString>& boxes);
    // "写入" on every page with registers (or on pages), each shown first.
    PageWrites WriteOnWire(const std::vector<CRegPage*>& pages = {});
    // Every page wrote ("写入成功").
    void ExpectAllWritten(const PageWrites& writes);
    // Page by page the same messages and the same requests; a request that differs is named
    // by its page, its first register and the registers that differ.
    void ExpectSameWrites(const PageWrites& now, const PageWrites& was);
};
