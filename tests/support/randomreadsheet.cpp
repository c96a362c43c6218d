/*
 * Fills the simulated instrument with repeatable random registers, reads them through the pages
 * into a saved file, and captures what the pages write so that two runs can be compared. The
 * values come either from one running generator, where the order of filling matters, or from a
 * hash of each register's place, where it does not; one walk over the registers serves both.
 * Captured writes keep the page, its messages and its function-16 requests together, which lets a
 * failure name the page and the registers that differ.
 */
#include "tests/support/randomreadsheet.h"

#include <algorithm>
#include <random>
#include <sstream>

#include "platform/headless.h"
#include "platform/textcodec.h"
#include "tests/support/typearg.h"

namespace {

bool IsLineEnd(unsigned byte) { return byte == '\n' || byte == '\r'; }

// A value of the savable kind. A float keeps its high word in the register after its low word:
// high words below 0x4500 (or 0x8000..0xC4FF) keep it within +-2048.
uint16_t SavableValue(std::mt19937& rng, bool lineEnds) {
    static const uint16_t kEdges[] = {255, 256, 999, 1000, 9999, 10000, 0x8000, 0x8001};
    static const uint16_t kLineEnds[] = {0x0A41, 0x410D, 0x0D0A, 0x410A};  // "\nA", "A\r", "\r\n", "A\n"
    // Out of 100 draws about 40 are 0 to 15, 15 are 16 to 300, 8 are edge values, 15 and 10 are
    // from the two float ranges, and 11 are pairs of text bytes. The last one holds a line end, or
    // text when those are not wanted. The high text byte stops at 0x44, so text too stays below
    // 0x4500.
    const unsigned pick = rng() % 100;
    uint16_t v = 0;
    if (pick < 40) v = static_cast<uint16_t>(rng() % 16);
    else if (pick < 55) v = static_cast<uint16_t>(16 + rng() % 285);
    else if (pick < 63) v = kEdges[rng() % std::size(kEdges)];
    else if (pick < 78) v = static_cast<uint16_t>(rng() % 0x4500);
    else if (pick < 88) v = static_cast<uint16_t>(0x8000 + rng() % 0x4500);
    else if (pick < 99 || !lineEnds) v = static_cast<uint16_t>((0x20 + rng() % 0x25) << 8 | (0x20 + rng() % 0x5F));
    else return kLineEnds[rng() % std::size(kLineEnds)];
    // Flipping the lowest bit turns 0x0A into 0x0B and 0x0D into 0x0C, so neither byte is a line
    // end afterwards.
    if (!lineEnds) {
        // The next byte value instead of a line end (a text byte, or within a number).
        if (IsLineEnd(v & 0xFFu)) v ^= 0x0001;
        if (IsLineEnd(v >> 8u)) v ^= 0x0100;
    }
    return v;
}

// A value of its own for each place (xorshift-mixed), within the bytes b allows.
uint16_t Drawn(const filetest::SeedBytes& b, uint32_t seed, uint32_t sel, uint32_t item, uint32_t parent,
               uint32_t addr) {
    // Unsigned arithmetic wraps by definition, so the same seed and place give the same value on
    // every platform, whatever was filled before.
    uint32_t x = seed * 2654435761u ^ (sel * 40503u + item * 9176u + parent * 65599u + addr * 2246822519u);
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    x *= 2246822519u;
    x ^= x >> 15;
    // Both ends of the high range count: 0x20 to 0x7E takes the remainder by 95. hiLast must not
    // be below hiFirst, and the low byte runs from loFirst to 255.
    const uint16_t hi = static_cast<uint16_t>(b.hiFirst + (x >> 8) % (b.hiLast - b.hiFirst + 1u));
    uint16_t lo = static_cast<uint16_t>(b.loFirst + (x & 0xFF) % (256u - b.loFirst));
    // Steps 0x0A to 0x0B and 0x0D to 0x0E. The high byte is left as the range in b gives it.
    if (lo == '\n' || lo == '\r') lo = static_cast<uint16_t>(lo + 1);
    return static_cast<uint16_t>(hi << 8 | lo);
}

// Every plain register but the select registers of the simulator's banks and those in keep,
// then every register of every item of every bank, holds what draw gives for its place
// (select, item and parent 0 for a plain register), in that order.
template <class Draw>
void HoldDrawn(sim::InstrumentSim& sim, const std::vector<uint16_t>& keep, Draw draw) {
    // The counter is wider than an address because a 16-bit one would wrap to 0 and never reach
    // 65536.
    for (uint32_t addr = 0; addr < 65536; ++addr) {
        const auto a = static_cast<uint16_t>(addr);
        if (!sim.HasBank(a) && std::find(keep.begin(), keep.end(), a) == keep.end()) sim.SetReg(a, draw(0, 0, 0, a));
    }
    sim.ForEachItemReg([&sim, &draw](uint16_t sel, int item, int parent, uint16_t addr) {
        // The parent comes last here but third in draw; swapping them would fill the wrong items.
        sim.SetItemReg(sel, item, addr, draw(sel, item, parent, addr), parent);
    });
}

}  // namespace

void filetest::HoldRandomRegs(sim::InstrumentSim& sim, TypeArg model, unsigned seed, RandomRegs kind) {
    // The generator's sequence is fixed by the C++ standard and reduced with plain remainders, so
    // a seed means the same contents with any library. Each register takes the next draws, so a
    // change in the order of the walk changes them all.
    std::mt19937 rng(seed);
    HoldDrawn(sim, {}, [&rng, kind](uint16_t, int, int, uint16_t) {
        return kind == RandomRegs::kAny ? static_cast<uint16_t>(rng()) : SavableValue(rng, kind == RandomRegs::kLineEnds);
    });
    // Comes last because the fill has also run over the registers that identify the model.
    sim.SetModel(model);
}

void filetest::HoldRandomRegs(sim::InstrumentSim& sim, TypeArg model, unsigned seed, SeedBytes bytes) {
    // This overload leaves the plain identification registers as they are and does not set the
    // model itself.
    const std::vector<uint16_t> ids = sim::InstrumentSim::ModelIdRegisters(model);
    const uint16_t id = sim::InstrumentSim::ModelIdValue(model);
    HoldDrawn(sim, ids, [&](uint16_t sel, int item, int parent, uint16_t addr) {
        // An identification register inside a window gets the model's value in every item, so it
        // reads the same whichever item is selected.
        if (sel != 0 && !ids.empty() && addr == ids.front()) return id;  // in a window
        return Drawn(bytes, seed, sel, static_cast<uint32_t>(item), static_cast<uint32_t>(parent), addr);
    });
}

std::string RandomReadSheetTest::ReadRandomAndSave(TypeArg model, const char* version, unsigned seed,
                                                   filetest::RandomRegs kind) {
    UseType(model, version);
    sim.ClearAll();
    filetest::HoldRandomRegs(sim, model, seed, kind);
    Open();
    // A message while reading fails the test but does not stop it, so the file is still saved and
    // returned.
    for (const auto& [page, boxes] : ReadEveryPage()) EXPECT_EQ(boxes, std::vector<CString>{}) << PageName(page);
    return SaveFile();
}

std::string RandomReadSheetTest::Shown(const std::vector<CString>& boxes) {
    std::string out;
    // The messages are held in GBK and converted so that they can be read in the test's output.
    for (const CString& b : boxes) out += (out.empty() ? "" : " | ") + platform::GbkToUtf8(b.GetString());
    return out.empty() ? "no message" : out;
}

RandomReadSheetTest::PageWrites RandomReadSheetTest::WriteOnWire(const std::vector<CRegPage*>& pages) {
    PageWrites out;
    // An empty list stands for every page of the sheet.
    for (CRegPage* page : pages.empty() ? RegPages() : pages) {
        EXPECT_TRUE(m_sheet->SetActivePage(page));
        // Cleared after the page is shown, so what opening it caused is not counted as part of its
        // write.
        headless::ClearMessageBoxes();
        ClearRequests();
        page->OnWrite();
        PageWrite w;
        w.page = page;
        w.boxes = Boxes();
        // Keeps function-16 requests and drops the reads sent along with them.
        for (auto& pdu : Pdus())
            if (!pdu.empty() && pdu[0] == 0x10) w.requests.push_back(pdu);
        out.push_back(std::move(w));
    }
    // Only the messages are cleared; the last page's requests stay in the simulator's log.
    headless::ClearMessageBoxes();
    return out;
}

void RandomReadSheetTest::ExpectAllWritten(const PageWrites& writes) {
    for (const PageWrite& w : writes)
        EXPECT_EQ(w.boxes, std::vector<CString>{"写入成功"}) << PageName(w.page) << ": " << Shown(w.boxes);
}

void RandomReadSheetTest::ExpectSameWrites(const PageWrites& now, const PageWrites& was) {
    // Pages are paired by position, so both runs must have written the same pages in the same
    // order.
    ASSERT_EQ(now.size(), was.size());
    for (size_t p = 0; p < now.size(); ++p) {
        const PageWrite& a = now[p];
        const PageWrite& b = was[p];
        EXPECT_EQ(a.boxes, b.boxes) << PageName(a.page) << ": " << Shown(a.boxes) << " (was " << Shown(b.boxes) << ")";
        EXPECT_EQ(a.requests.size(), b.requests.size()) << PageName(a.page);
        // Goes as far as the shorter list; a difference in number has already been reported above.
        for (size_t k = 0; k < a.requests.size() && k < b.requests.size(); ++k) {
            const std::vector<uint8_t>& x = a.requests[k];
            const std::vector<uint8_t>& y = b.requests[k];
            if (x == y) continue;
            // Function 16: function, start (2), count (2), byte count, then the registers.
            std::ostringstream diff;
            const int start = x.size() >= 3 ? x[1] << 8 | x[2] : -1;
            diff << PageName(a.page) << ", request " << k << " from register " << start << ":";
            // Registers start at byte 6, two bytes each, so bytes 10 and 11 belong to register
            // start + 2. A register cut short in either request is left out, and the sizes are
            // reported instead.
            for (size_t i = 6; i + 1 < x.size() && i + 1 < y.size(); i += 2)
                if (x[i] != y[i] || x[i + 1] != y[i + 1])
                    diff << " reg " << start + static_cast<int>(i - 6) / 2 << " " << (x[i] << 8 | x[i + 1]) << " (was "
                         << (y[i] << 8 | y[i + 1]) << ")";
            if (x.size() != y.size()) diff << " sizes " << x.size() << " and " << y.size();
            ADD_FAILURE() << diff.str();
        }
    }
}
