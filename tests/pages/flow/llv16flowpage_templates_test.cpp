// The flow pages' dialog templates, written apart from their descriptions:
// every control the shown values bind is there and of its kind, the flow
// buttons and the caption of the flow shown, the read and write buttons, the
// lists the templates hold, and a layout with every control apart.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "pages/flow/llv16almdlg.h"
#include "pages/flow/llv16classdlg.h"
#include "pages/flow/llv16coalgas.h"
#include "pages/flow/llv16compdlg.h"
#include "pages/flow/llv16fluiddlg.h"
#include "pages/flow/llv16meterdlg.h"
#include "tests/support/templatechecks.h"

namespace {

using pagetest::FindControl;

// One flow page with what its template must offer. The page is made through a function, so it
// comes into being inside the test and not while the parameters are listed at start-up.
struct PageCase {
    const char* name;
    std::function<std::unique_ptr<CLLV16FlowPage>()> make;
    UINT idd;
    int writeId;
    int boundFields;
};

// P supplies both the page and its template number, so the two cannot be mismatched in the list of
// cases.
template <class P>
PageCase Make(const char* name, int writeId, int bound) {
    return {name, [] { return std::make_unique<P>(); }, P::IDD, writeId, bound};
}

// Found by gtest when it prints a parameter, so that a failing case shows its page name.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class FlowTemplate : public ::testing::TestWithParam<PageCase> {};

TEST_P(FlowTemplate, HoldsEveryShownControlTheFlowButtonsAndRoomForAll) {
    std::unique_ptr<CLLV16FlowPage> page = GetParam().make();
    const DlgTemplate* t = FindDlgTemplate(GetParam().idd);
    ASSERT_NE(t, nullptr);
    // The plan is filled with the fields of the flow shown and compared with the template. No
    // window is created and nothing is sent.
    CPagePlan plan(CPagePlan::kRead);
    page->DescribeLoop(plan, page->m_nCurFlow);
    const pagetest::BoundCount n = pagetest::ExpectBoundControls(plan, *t);
    // The fixed number catches a field dropped from the description, which the comparison of bound
    // with fields would miss. For the flow configuration it is a tag, 9 lists and 13 numbers, 23
    // in all; for the alarms 4 times 6, which is 24.
    EXPECT_EQ(n.bound, GetParam().boundFields);
    EXPECT_EQ(n.bound, n.fields);
    for (int k = 0; k < 8; ++k) {
        const DlgControl* b = FindControl(*t, CLLV16FlowPage::kFlowButtons[k]);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text, CString::Formatted("流量%d", k + 1));
    }
    ASSERT_NE(FindControl(*t, CLLV16FlowPage::kCurFlowLabel), nullptr);
    EXPECT_EQ(FindControl(*t, CLLV16FlowPage::kCurFlowLabel)->text, "流量1");
    // The write button differs between pages: the coal-gas page uses 1023, the others 1022.
    pagetest::ExpectReadWriteButtons(*t, GetParam().writeId);
    pagetest::LayoutRules rules;
    rules.groupsHold = true;
    pagetest::ExpectControlsApart(*t, rules);
}

INSTANTIATE_TEST_SUITE_P(Pages, FlowTemplate,
                         ::testing::Values(Make<CLLV16CompDlg>("Comp", 1022, 23), Make<CLLV16MeterDlg>("Meter", 1022, 27),
                                           Make<CLLV16FluidDlg>("Fluid", 1022, 15),
                                           Make<CLLV16COALGAS>("CoalGas", 1023, 18), Make<CLLV16AlmDlg>("Alarm", 1022, 24)),
                         [](const auto& info) { return std::string(info.param.name); });

// Pages translate list positions into register values, so a missing or moved entry would change
// what is written. The length and an end or a middle entry are enough to notice such a shift.
TEST(FlowTemplates, ListsHoldTheirEntries) {
    CLLV16CompDlg comp;
    CLLV16MeterDlg meter;
    CLLV16COALGAS gas;
    CLLV16ClassDlg cls;
    const DlgTemplate& c = *FindDlgTemplate(CLLV16CompDlg::IDD);
    EXPECT_EQ(FindControl(c, 1595)->items.size(), 15u);
    EXPECT_EQ(FindControl(c, 1596)->items.back(), "KC/s");
    EXPECT_EQ(FindControl(c, 1579)->items.back(), "5位");
    const DlgTemplate& m = *FindDlgTemplate(CLLV16MeterDlg::IDD);
    EXPECT_EQ(FindControl(m, 1606)->items.size(), 14u);
    // The text is compared in full, including its trailing space.
    EXPECT_EQ(FindControl(m, 1608)->items[15], "C16：黄铜 ");
    // Position 0 is one segment, so the count is the index plus 1: a count of 3 selects index 2.
    EXPECT_EQ(FindControl(m, 1614)->items.front(), "1段");
    EXPECT_EQ(FindControl(m, 1614)->items.back(), "8段");
    const DlgTemplate& g = *FindDlgTemplate(CLLV16COALGAS::IDD);
    EXPECT_TRUE(pagetest::HasLabel(g, "乙炔 C2H2"));
    EXPECT_TRUE(pagetest::HasLabel(g, "空气"));
    EXPECT_EQ(FindControl(g, CLLV16COALGAS::kSumButtonId)->text, "成分总和");
    // The total is derived from the components, so its box must not accept typing.
    EXPECT_NE(FindControl(g, CLLV16COALGAS::kSumId)->style & ES_READONLY, 0u);

    const DlgTemplate& k = *FindDlgTemplate(CLLV16ClassDlg::IDD);
    const pagetest::BoundCount n = pagetest::ExpectBoundControls(cls, k);
    // A time counts as one field although it fills an hour list and a minute list: one count plus
    // a start and an end for five shifts makes 11 fields on 21 lists.
    EXPECT_EQ(n.fields, 1 + 2 * 5);
    EXPECT_EQ(FindControl(k, CLLV16ClassDlg::kCountId)->items.back(), "5班");
    EXPECT_EQ(FindControl(k, CLLV16ClassDlg::kEndHourIds[4])->items.size(), 24u);
    // Two entries only, which is why a minute such as 15 has no position of its own.
    EXPECT_EQ(FindControl(k, CLLV16ClassDlg::kEndMinuteIds[4])->items, (std::vector<CString>{"0", "30"}));
    for (int s = 0; s < 5; ++s) EXPECT_TRUE(pagetest::HasLabel(k, CString::Formatted("%d班：", s + 1)));
    pagetest::ExpectReadWriteButtons(k);
    pagetest::ExpectControlsApart(k);
}

}  // namespace
