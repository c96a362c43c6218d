// Checks the block-page tests share: each runs on the fixture's page, blocks and model register,
// so a table of pages needs one line a check.
#pragma once

#include <vector>

#include "tests/sim/instrumentsim.h"
#include "tests/support/blockpagetest.h"

class BlockPageChecks : public BlockPageTest {
protected:
    // The spots read, then written back from cleared blocks with "写入成功".
    void ExpectSpotsReadAndWrittenBack(const std::vector<Spot>& spots);
    // With an instrument of type otherModel a read and a write each stop after the model check
    // with the mismatch text alone (caption "错误").
    void ExpectMismatchOnly(int otherModel, const char* mismatch);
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
