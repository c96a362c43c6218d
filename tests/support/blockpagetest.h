// Page tests of pages that read and write whole register blocks, against
// the simulator: every register of the blocks holding its own number (a
// pattern every encoding carries back unchanged, lists getting codes they
// do not hold), the requests that read the blocks and write the pattern
// back, and the check of the page's template against its description.
#pragma once

#include <utility>
#include <vector>

#include "pages/common/regpage.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"

namespace pagetest {

// Registers from reg on and what the page shows of them.
struct Spot {
    const char* key;
    int reg;
    std::vector<uint16_t> regs;
    double member;
    int ctrl;
    const char* shown;              // edit text, or nullptr for a list
    int selection;                  // list entry shown (-1 none)
    std::vector<uint16_t> written;  // registers after a write back; empty: regs unchanged
};

// A value typed that its register cannot hold, and the message that stops the write.
struct Refusal {
    int ctrl;
    const char* text;
    const char* message;
};

}  // namespace pagetest

class BlockPageTest : public PageSimTest {
protected:
    using Blocks = std::vector<std::pair<int, int>>;  // start, count, in request order

    using Spot = pagetest::Spot;

    virtual CRegPage& page() = 0;
    virtual const Blocks& PageBlocks() const = 0;
    // A register of the blocks the page always writes as 0.
    virtual bool AlwaysZero(int /*reg*/) const { return false; }
    // What the blocks hold before a write.
    virtual uint16_t ClearValue() const { return 0; }
    // The register the page's model check reads, and the page's "写入".
    virtual int ModelRegister() const { return 29; }
    virtual int WriteButton() const { return 1022; }

    void FillPattern();
    void ClearBlocks();
    // What register reg holds after the pattern went out.
    uint16_t Pattern(int reg) const { return AlwaysZero(reg) ? 0 : static_cast<uint16_t>(reg); }
    std::vector<pagetest::Pdu> ExpectedReads() const;
    std::vector<pagetest::Pdu> ExpectedPatternWrites() const;
    void Read();
    void Write();

    // The pattern read, then written back from cleared blocks (the registers always written as
    // 0 holding something else): the requests in block order, and every register as it was.
    void ExpectPatternRoundTrip();
    // The spots' registers over the pattern, read: each member and control shows its spot.
    void ReadSpots(const std::vector<Spot>& spots);
    // After a write from cleared blocks: each spot's registers hold what it wrote.
    void ExpectSpotsWritten(const std::vector<Spot>& spots);

    static void ExpectMember(const CRegMemberRef& m, double value);
    // Every described control is in the template, of the kind its binding needs (lists with
    // entries), at least minBound of them; the buttons are there; no two controls share an id or a
    // place; all lie on the page, and the page leaves room for the sheet on a 1280 x 800 screen.
    static void ExpectTemplateHoldsPlan(CRegPage& page, int minBound = 11);
};
