// The loop pages' dialog templates, written apart from the pages: every control
// a page binds is there with the kind its member needs, the loop buttons the
// page can offer, and no two controls share an id or a place.
#include <gtest/gtest.h>

#include "pages/controller/pidv16almdlg.h"
#include "pages/controller/pidv16ctrldlg.h"
#include "pages/controller/pidv16svscfg.h"
#include "pages/controller/vh30ctrldlg.h"
#include "pages/controller/vh30svsdlg.h"
#include "tests/support/templatechecks.h"

namespace {

// Looks up the template registered under the page's own id. A missing one is recorded as a failure
// without ending the test, and the caller then gets a shared default-constructed template, so the
// checks that follow fail one by one instead of dereferencing null.
const DlgTemplate& TemplateOf(CLoopPage& page) {
    const DlgTemplate* t = FindDlgTemplate(page.GetTemplateId());
    EXPECT_NE(t, nullptr);
    static const DlgTemplate none;
    return t ? *t : none;
}

// Button k has id 1650 + k and must exist exactly when k is below the count: with 2 loops, 1650
// and 1651 are required and 1652 to 1657 must be absent. Control 1658, which shows the current
// loop's name, is required for any count.
void ExpectLoopButtons(const DlgTemplate& t, int loops) {
    for (int k = 0; k < 8; ++k) EXPECT_EQ(pagetest::FindControl(t, 1650 + k) != nullptr, k < loops) << "回路" << k + 1;
    EXPECT_NE(pagetest::FindControl(t, 1658), nullptr);
}

TEST(LoopTemplates, AlarmAndCurvePagesHoldEveryDescribedControl) {
    CPidV16AlmDlg alm;
    CPidV16SVsCfg curve;
    VH30SVsDlg thin;
    const struct {
        CLoopPage& page;
        const char* caption;
        int loops;
        // The expected number of fields is written out, four alarms of five fields for the first
        // page, so a field dropped from or added to the page's description fails even when every
        // remaining one has its control.
        int fields;
    } cases[] = {{alm, "控制报警", 8, 4 * 5}, {curve, "设定曲线", 8, 4 + 72}, {thin, "设定曲线", 2, 5 + 72}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page.GetTemplateId());
        const DlgTemplate& t = TemplateOf(c.page);
        EXPECT_EQ(t.caption, c.caption);
        c.page.m_nLoopCount = 1;
        const pagetest::BoundCount n = pagetest::ExpectBoundControls(c.page, t);
        EXPECT_EQ(n.fields, c.fields);
        EXPECT_EQ(n.bound, n.fields);
        ExpectLoopButtons(t, c.loops);
        pagetest::ExpectReadWriteButtons(t);
        pagetest::ExpectControlsApart(t);
    }
}

TEST(LoopTemplates, ControlPagesHoldTheirEditsAndLists) {
    CPidV16CtrlDlg eight;
    VH30CtrlDlg thin;
    const int lists[] = {1659, 1668, 1661, 1662, 1667};
    const int edits[] = {1663, 1664, 1665, 1666, 1587, 1588, 1589, 1590};
    const struct {
        CLoopPage& page;
        int loops;
    } cases[] = {{eight, 8}, {thin, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page.GetTemplateId());
        const DlgTemplate& t = TemplateOf(c.page);
        EXPECT_EQ(t.caption, "控制参数");
        // Presence is asserted for the whole list first, because the next loop dereferences what
        // FindControl returns.
        for (int id : lists) ASSERT_NE(pagetest::FindControl(t, id), nullptr) << id;
        for (int id : lists) EXPECT_EQ(pagetest::FindControl(t, id)->kind, WndKind::ComboList) << id;
        for (int id : edits) ASSERT_NE(pagetest::FindControl(t, id), nullptr) << id;
        for (int id : edits) EXPECT_EQ(pagetest::FindControl(t, id)->kind, WndKind::Edit) << id;
        ExpectLoopButtons(t, c.loops);
        pagetest::ExpectReadWriteButtons(t);
        pagetest::ExpectControlsApart(t);
    }
    // These controls are checked on the thin page's template only, since the eight-loop page does
    // not share them.
    const DlgTemplate& t = TemplateOf(thin);
    for (int id : {1669, 1670}) ASSERT_NE(pagetest::FindControl(t, id), nullptr) << id;
    for (int id : {1669, 1670}) EXPECT_EQ(pagetest::FindControl(t, id)->kind, WndKind::ComboList) << id;
    ASSERT_NE(pagetest::FindControl(t, 1671), nullptr);
    EXPECT_EQ(pagetest::FindControl(t, 1671)->kind, WndKind::Edit);
    EXPECT_TRUE(pagetest::HasLabel(t, "加热制冷"));
    EXPECT_TRUE(pagetest::HasLabel(t, "输出周期2"));
}

}  // namespace
