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

class BlockPageTest : public PageSimTest {
protected:
    using Blocks = std::vector<std::pair<int, int>>;  // start, count, in request order

    virtual CRegPage& page() = 0;
    virtual const Blocks& PageBlocks() const = 0;
    // A register of the blocks the page always writes as 0.
    virtual bool AlwaysZero(int /*reg*/) const { return false; }

    void FillPattern();
    void ClearBlocks(uint16_t fill);
    // What register reg holds after the pattern went out.
    uint16_t Pattern(int reg) const { return AlwaysZero(reg) ? 0 : static_cast<uint16_t>(reg); }
    std::vector<pagetest::Pdu> ExpectedReads() const;
    std::vector<pagetest::Pdu> ExpectedPatternWrites() const;
    void Read();
    void Write();

    static void ExpectMember(const CRegMemberRef& m, double value);
    // Every described control is in the template, of the kind its binding needs (lists with
    // entries), more than ten of them; the buttons are there; no two controls share an id or a
    // place; all lie on the page, and the page leaves room for the sheet on a 1280 x 800 screen.
    static void ExpectTemplateHoldsPlan(CRegPage& page);
};
