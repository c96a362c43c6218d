// A family's sheet against the simulator holding codes that no list of its pages holds: every
// page reads them, the saved file must equal one written by hand, and that file, loaded into a
// sheet that has read a cleared instrument, sends the same codes from every page. A list line
// loaded negative stops its page's write with the page's own message.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "pages/common/regpage.h"
#include "tests/support/sheetfilesim.h"

namespace oddfiles {

struct OddCase {
    TypeId model;
    const char* golden;            // under tests/: what a read of `held` saves, written by hand
    std::vector<filetest::SimReg> held;  // on an instrument otherwise all zeros
    std::vector<filetest::SimReg> sent;  // what the loaded file then sends where it differs from held
};
void PrintTo(const OddCase& c, std::ostream* os);

class OddCodesFileTest : public SheetFileSimTest, public ::testing::WithParamInterface<OddCase> {
protected:
    void SetUp() override;

    // The family's sheet on the simulator, read from an instrument holding `held` (every other
    // register 0); its saved file equals the hand-written one.
    void ExpectReadSavesTheGolden();
    // After that read, the golden loaded into a sheet that has read a cleared instrument: every
    // page writes, and the registers hold `held` (or `sent` where given).
    void ExpectLoadedGoldenSendsTheCodes();
    // The golden with its "baud=255" line loaded as -1 and as -2: the page with "baud" refuses
    // to write ("请选择波特率", "波特率超出范围(0～255)") and sends nothing.
    void ExpectNegativeIndexesRefused();

private:
    // Runs "读取" (or "写入") on every page: each shows `boxes`.
    void OnEveryPage(bool write, const std::vector<CString>& boxes);

    std::string m_golden;
};

}  // namespace oddfiles

// The three tests over a family test's table of cases, at namespace scope, in a suite of the
// family's own name (the families' tests share one program).
#define LED_ODD_CODE_TESTS(suite, cases)                                                                  \
    class suite : public oddfiles::OddCodesFileTest {};                                                   \
    TEST_P(suite, ReadSavesTheCodesAsTheKeyTableGives) { ExpectReadSavesTheGolden(); }                   \
    TEST_P(suite, TheFileLoadsBackAndEveryPageSendsItsCodes) { ExpectLoadedGoldenSendsTheCodes(); }      \
    TEST_P(suite, NegativeIndexesStopThePageThatHoldsThem) { ExpectNegativeIndexesRefused(); }           \
    INSTANTIATE_TEST_SUITE_P(Families, suite, ::testing::ValuesIn(cases),                                 \
                             [](const auto& info) { return "Model" + std::to_string(IndexOf(info.param.model)); })
