// A sheet against a simulator whose every register holds a value of its own, drawn from a seed:
// for the tests that read such an instrument and follow what was read through the
// configuration file and back to the instrument, page by page, on the wire.
//
//   UseType(model, version);
//   filetest::SeedRegisters(sim, seed);   // then Hold() what the test wants besides
//   Open();
//   ReadPages();
//   const PageWrites written = WriteOnWire();
//   LoadFileQuietly(SaveFileQuietly());
//   ExpectSameWrites(WriteOnWire(), written);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/sim/instrumentsim.h"
#include "tests/support/simfilesheet.h"

namespace filetest {

// The bytes a seeded register holds: its high byte in hiFirst..hiLast, its low byte from
// loFirst on, neither a carriage return nor a line feed.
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

// Every plain register but the select and model-id registers, and every window register of
// every item of every bank (but the one the pages check the model by, which holds the id): a
// value of its own drawn from seed.
void SeedRegisters(sim::InstrumentSim& sim, uint32_t seed, SeedBytes bytes = kAnyBytes);

}  // namespace filetest

class SeededSheetTest : public filetest::SimFileSheetTest {
protected:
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
