// The calibration sheet paged from the keyboard in a real window under X: Ctrl+Tab and
// Ctrl+PageDown show the next page, Ctrl+Shift+Tab and Ctrl+PageUp the previous one, round
// from the last to the first, as a click on the tab does (ExpectPageKeyTurns).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"
#include "core/types/typeid.h"
#include "tests/support/gui/calscreen.h"
#include "tests/support/gui/pagekeycases.h"
#include "tests/sim/instrumentsim.h"

namespace {

class CalSheetPageKeys : public CalScreenTest, public ::testing::WithParamInterface<PageKeyCase> {
protected:
    const char* WorkName() const override { return "calpagekeys"; }
};

TEST_P(CalSheetPageKeys, TurnThePageAsAClickOnItsTab) {
    const int rd00 = IndexOf(TypeId::RD00);
    sim::InstrumentSim inst(rd00, 1);
    CMainDlg main;
    std::unique_ptr<CBiaoDingSheet> sheet;
    OpenSheet(main, inst, rd00, 2, nullptr, sheet);
    ASSERT_TRUE(sheet);
    // Channel 3 of RD00: 0-5V, 0-20mV and 4-20mA.
    ASSERT_EQ(sheet->GetPageCount(), 3);
    const PageKeyCase& c = GetParam();
    ExpectPageKeyTurns(*sheet, c.keysym, c.state, c.From(3), c.To(3));
    CloseAll(main, sheet, inst);
}

INSTANTIATE_TEST_SUITE_P(Keys, CalSheetPageKeys, ::testing::ValuesIn(PageKeyCases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
