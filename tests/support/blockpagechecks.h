// Checks the block-page tests share: each runs on the fixture's page, blocks and model register,
// so a table of pages needs one line a check.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "tests/sim/instrumentsim.h"
#include "tests/support/blockpagetest.h"
#include "tests/support/typearg.h"

class BlockPageChecks : public BlockPageTest {
protected:
    // The spots read, then written back from cleared blocks with "写入成功".
    void ExpectSpotsReadAndWrittenBack(const std::vector<Spot>& spots);
    // With an instrument of type otherModel a read and a write each stop after the model check
    // with the mismatch text alone (caption "错误").
    void ExpectMismatchOnly(TypeArg otherModel, const char* mismatch);
    // Each value typed after a read that its register cannot hold, or text that is no number,
    // stops the write with its message alone (caption "错误", or the application's name for the
    // data exchange's prompts): only the model check goes out, the first block stays cleared.
    void ExpectRefusalsStopTheWrite(const std::vector<pagetest::Refusal>& refusals);
    // A read failing (bad CRC) at the second block, at the first of a one-block page, shows
    // "CRC校验错" alone after the requests up to it: the first spot's control shows what it did
    // and, where its block came first, its member is decoded. Then a full read and a write
    // failing at the same block (fault kind and param, its message alone): the requests up to it,
    // no later block written. Returns the number of blocks before the failing one; the caller
    // checks what they hold.
    size_t ExpectFailurePartWay(const Spot& first, sim::Fault::Kind writeFault, int param, const char* writeMessage);
    // A write before any read stops after the model check at the first list with nothing chosen,
    // with its message alone (caption "错误").
    void ExpectUnchosenListStopsTheWrite(const char* message);
};

// A table of block pages, one row a page: Case gives the model (and the version where it has
// one), page(pages), the blocks (and the registers always written 0 where it has them); the page
// is shown on the row's type before each test.
template <class Case, class Pages>
class BlockPageTable : public BlockPageChecks, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(this->GetParam().model);
        if constexpr (requires { this->GetParam().version; }) main.m_strVersion = this->GetParam().version;
        Show(page());
        ClearRequests();
    }
    CRegPage& page() override { return this->GetParam().page(pages); }
    const Blocks& PageBlocks() const override { return this->GetParam().blocks; }
    // The registers a row lists as always written 0, where it lists them.
    bool AlwaysZero(int reg) const override {
        if constexpr (requires { this->GetParam().zeros; }) {
            for (int z : this->GetParam().zeros)
                if (z == reg) return true;
        }
        return false;
    }

    Pages pages;
};
