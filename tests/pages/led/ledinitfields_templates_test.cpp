// The templates of the LED initialisation pages hold every control their
// pages bind, a list for a list and an edit for a range, the order-code edit,
// the radio buttons and "初始化", with room for all.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "pages/led/ledllinitdlg.h"
#include "pages/led/ledppidinitdlg.h"
#include "pages/led/ledrjyinitdlg.h"
#include "pages/led/ledrlinitdlg.h"
#include "pages/led/ledspidinitdlg.h"
#include "pages/led/ledx1init.h"
#include "pages/led/ledx2initdlg.h"
#include "pages/led/ledxj4initdlg.h"
#include "pages/led/ledxjinitdlg.h"
#include "tests/support/templatechecks.h"

namespace {

// Deriving from the page makes DescribeValues callable even where it is not public. The this-> is
// needed because the base depends on the template parameter and its members are not looked up
// otherwise.
template <class Page>
struct Described : Page {
    CInitValues Values() {
        CInitValues v;
        this->DescribeValues(v);
        return v;
    }
};

// The std::function hides the page class, so that pages with no relation to each other fit into
// one table.
struct TemplateCase {
    const char* name;
    UINT idd;
    int orderCodeEdit;
    std::function<CInitValues()> values;
    size_t lists;  // lists and edits bound
};

template <class Page>
TemplateCase Of(const char* name, size_t bound) {
    // The page is built when a test calls the lambda, not when the table is made, and is gone
    // again once the values are returned.
    return {name, Page::IDD, Page::kOrderCodeEdit, [] { return Described<Page>().Values(); }, bound};
}

class InitTemplate : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(InitTemplate, HoldsEveryBoundControl) {
    const TemplateCase& c = GetParam();
    // Has to come before FindDlgTemplate, which would otherwise depend on some earlier test having
    // built the same page.
    const CInitValues values = c.values();  // builds the page, which registers its template
    const DlgTemplate* t = FindDlgTemplate(c.idd);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "初始化");
    // Guards the loop below: a field dropped from the page's description would simply not be
    // visited.
    EXPECT_EQ(values.Fields().size(), c.lists);
    for (const CRegField& f : values.Fields()) {
        SCOPED_TRACE(f.Label());
        const DlgControl* ctl = pagetest::FindControl(*t, f.Control());
        ASSERT_NE(ctl, nullptr);
        // These pages bind lists and edits only, so whatever is not a list must be an edit.
        EXPECT_EQ(ctl->kind, f.Binding() == RegBind::kList ? WndKind::ComboList : WndKind::Edit);
        if (f.Binding() == RegBind::kList) {
            EXPECT_FALSE(ctl->items.empty());
        }
    }
    // The last three ids are common to these pages; the order-code edit is the one that differs
    // from page to page.
    for (int id : {c.orderCodeEdit, 1089, 1694, 1695}) EXPECT_NE(pagetest::FindControl(*t, id), nullptr) << id;
    pagetest::LayoutRules rules;
    rules.groupsHold = true;
    pagetest::ExpectControlsApart(*t, rules);
}

// The number after each name is the count of bound fields and has to change together with the
// page's DescribeValues.
INSTANTIATE_TEST_SUITE_P(Pages, InitTemplate,
                         ::testing::Values(Of<CLedx1Init>("SingleLoopIndicator", 7),
                                           Of<CLedx2InitDlg>("DualLoopIndicator", 11),
                                           Of<CLedRjyInitDlg>("VolumeMeter", 5), Of<CLedRLInitDlg>("HeatMeter", 12),
                                           Of<CLedLLInitDlg>("FlowMeter", 12), Of<CLedPPidInitDlg>("ProgramRegulator", 5),
                                           Of<CLedXjInitDlg>("PatrolMeter", 4), Of<CLedXJ4InitDlg>("FourChannelPatrol", 2),
                                           Of<LedsPidInitDlg>("SimpleRegulator", 2)),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
