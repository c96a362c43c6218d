/*
 * Fills a simulated instrument with values computed from a seed and each register's place, then
 * records and compares what the sheet's pages write back. WriteOnWire keeps each page's messages
 * and write requests, and ExpectSameWrites sets two such records side by side. Because a value
 * depends on its place and not on the order of drawing, the same seed gives the same register
 * contents in each run.
 */
#include "tests/support/seededreads.h"

#include <algorithm>
#include <sstream>

#include "platform/headless.h"
#include "platform/textcodec.h"

namespace {

// A value of its own for each place (xorshift-mixed), as SeedRegisters describes.
uint16_t Drawn(const filetest::SeedBytes& b, uint32_t seed, uint32_t sel, uint32_t item, uint32_t parent,
               uint32_t addr) {
    // The place is folded into one word and scrambled, so neighbouring addresses get unrelated
    // values. The remainders then bring the bytes into range: with hiFirst 0x42 and hiLast 0x7E
    // the high byte is 0x42 plus 0..60, and with loFirst 7 the low byte is 7 plus 0..248.
    uint32_t x = seed * 2654435761u ^ (sel * 40503u + item * 9176u + parent * 65599u + addr * 2246822519u);
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    x *= 2246822519u;
    x ^= x >> 15;
    const uint16_t hi = static_cast<uint16_t>(b.hiFirst + (x >> 8) % (b.hiLast - b.hiFirst + 1u));
    uint16_t lo = static_cast<uint16_t>(b.loFirst + (x & 0xFF) % (256u - b.loFirst));
    // 10 becomes 11 and 13 becomes 14, so the step cannot land on the other line-end byte or pass
    // 255.
    if (lo == '\n' || lo == '\r') lo = static_cast<uint16_t>(lo + 1);
    return static_cast<uint16_t>(hi << 8 | lo);
}

}  // namespace

void filetest::SeedRegisters(sim::InstrumentSim& sim, uint32_t seed, SeedBytes bytes) {
    const std::vector<uint16_t> ids = sim::InstrumentSim::ModelIdRegisters(sim.Model());
    auto isId = [&ids](uint16_t addr) { return std::find(ids.begin(), ids.end(), addr) != ids.end(); };
    // The counter is 32 bits wide because a 16-bit one would wrap at 65535 and the loop would not
    // end.
    for (uint32_t addr = 0; addr < 65536; ++addr) {
        const auto a = static_cast<uint16_t>(addr);
        if (!isId(a) && !sim.HasBank(a)) sim.SetReg(a, Drawn(bytes, seed, 0, 0, 0, addr));
    }
    // In a window, only the register the pages check holds the id in every item.
    const uint16_t id = sim::InstrumentSim::ModelIdValue(sim.Model());
    // The parent item goes into the draw too, so the same item under two parents is seeded
    // separately.
    sim.ForEachItemReg([&](uint16_t sel, int item, int parent, uint16_t addr) {
        const bool checked = !ids.empty() && addr == ids.front();
        sim.SetItemReg(sel, item, addr,
                       checked ? id : Drawn(bytes, seed, sel, static_cast<uint32_t>(item), static_cast<uint32_t>(parent), addr),
                       parent);
    });
}

std::string SeededSheetTest::Shown(const std::vector<CString>& boxes) {
    std::string out;
    for (const CString& b : boxes) out += (out.empty() ? "" : " | ") + platform::GbkToUtf8(b.GetString());
    return out.empty() ? "no message" : out;
}

SeededSheetTest::PageWrites SeededSheetTest::WriteOnWire(const std::vector<CRegPage*>& pages) {
    PageWrites out;
    for (CRegPage* page : pages.empty() ? RegPages() : pages) {
        EXPECT_TRUE(m_sheet->SetActivePage(page));
        // Messages and requests are cleared after the page is shown, so that whatever showing it
        // caused is not counted as part of the write.
        headless::ClearMessageBoxes();
        ClearRequests();
        page->OnWrite();
        PageWrite w;
        w.page = page;
        w.boxes = Boxes();
        // Requests with other function codes, such as reads, are dropped; the comparison is about
        // what the instrument is told to hold.
        for (auto& pdu : Pdus())
            if (!pdu.empty() && pdu[0] == 0x10) w.requests.push_back(pdu);
        out.push_back(std::move(w));
    }
    headless::ClearMessageBoxes();
    return out;
}

void SeededSheetTest::ExpectAllWritten(const PageWrites& writes) {
    for (const PageWrite& w : writes)
        EXPECT_EQ(w.boxes, std::vector<CString>{"写入成功"}) << PageName(w.page) << ": " << Shown(w.boxes);
}

void SeededSheetTest::ExpectSameWrites(const PageWrites& now, const PageWrites& was) {
    // A fatal check, since the loop indexes both records by the same page number.
    ASSERT_EQ(now.size(), was.size());
    for (size_t p = 0; p < now.size(); ++p) {
        const PageWrite& a = now[p];
        const PageWrite& b = was[p];
        EXPECT_EQ(a.boxes, b.boxes) << PageName(a.page) << ": " << Shown(a.boxes) << " (was " << Shown(b.boxes) << ")";
        EXPECT_EQ(a.requests.size(), b.requests.size()) << PageName(a.page);
        // The loop stops at the shorter list; a difference in the number of requests has been
        // reported just above.
        for (size_t k = 0; k < a.requests.size() && k < b.requests.size(); ++k) {
            const std::vector<uint8_t>& x = a.requests[k];
            const std::vector<uint8_t>& y = b.requests[k];
            if (x == y) continue;
            // Function 16: function, start (2), count (2), byte count, then the registers.
            std::ostringstream diff;
            // For a request starting 10 00 64 00 02 04, start is 100; bytes 6 and 7 are register
            // 100, bytes 8 and 9 register 101. A request too short to hold an address shows -1.
            const int start = x.size() >= 3 ? x[1] << 8 | x[2] : -1;
            diff << PageName(a.page) << ", request " << k << " from register " << start << ":";
            for (size_t i = 6; i + 1 < x.size() && i + 1 < y.size(); i += 2)
                if (x[i] != y[i] || x[i + 1] != y[i + 1])
                    diff << " reg " << start + static_cast<int>(i - 6) / 2 << " " << (x[i] << 8 | x[i + 1]) << " (was "
                         << (y[i] << 8 | y[i + 1]) << ")";
            if (x.size() != y.size()) diff << " sizes " << x.size() << " and " << y.size();
            ADD_FAILURE() << diff.str();
        }
    }
}
