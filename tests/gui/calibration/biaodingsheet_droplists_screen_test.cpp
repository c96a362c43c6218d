// Every drop-down list of every page of the calibration sheet of every type that has one,
// clicked open in a real window under X: it opens in place (below its control or above it
// when there is no room below, no higher than its drop height, its entries or the work area
// allow, with a scroll bar when its entries do not fit); Escape closes it with nothing changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "tests/support/gui/droplistscreen.h"
#include "tests/support/gui/screentest.h"
#include "tests/support/gui/xevents.h"
#include "tests/support/typearg.h"

namespace {

class EveryDropListOfACalSheet : public ScreenTest, public ::testing::WithParamInterface<TypeArg> {
protected:
    const char* WorkName() const override { return "caldroplists"; }
};

TEST_P(EveryDropListOfACalSheet, OpensInPlace) {
    const TypeRow& type = kTypeRows[GetParam()];
    CMainDlg main;
    main.m_nModelIndex = GetParam();
    main.m_strVersion = type.versions.count > 0 ? type.versions.text[type.versions.count - 1] : "";
    CBiaoDingSheet sheet("标定", &main);
    ASSERT_TRUE(sheet.Create());
    HandleSent();
    RecordProperty("lists", ExpectEverySheetListDropsInPlace(sheet));
    sheet.DestroyWindow();
}

std::vector<TypeArg> TypesWithCalibration() {
    std::vector<TypeArg> out;
    for (int m = 0; m < kTypeCount; ++m)
        if (kTypeRows[m].cal.recipe != CalRecipe::None) out.push_back(m);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Types, EveryDropListOfACalSheet, ::testing::ValuesIn(TypesWithCalibration()),
                         [](const auto& info) { return "Model" + std::to_string(info.param); });

}  // namespace
