// Checks the block-page tests share: each runs on the fixture's page, blocks and model register,
// so a table of pages needs one line a check.
#pragma once

#include <vector>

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
    // A write before any read stops after the model check at the first list with nothing chosen,
    // with its message alone (caption "错误").
    void ExpectUnchosenListStopsTheWrite(const char* message);
};
