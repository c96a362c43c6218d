/*
 * Checks a dialog template as plain data, without creating a window. The lookups scan the
 * template's control list, and the Expect functions report through gtest macros, so a failure
 * marks the running test instead of reaching the caller. For bound controls, the page overload
 * builds a read plan and hands it to the plan overload, which finds each control by id.
 */
#include "tests/support/templatechecks.h"

#include "pages/common/pageplan.h"
#include "pages/common/regpage.h"

namespace pagetest {

const DlgControl* FindControl(const DlgTemplate& t, int id) {
    for (const DlgControl& c : t.controls)
        if (c.id == id) return &c;
    return nullptr;
}

bool HasLabel(const DlgTemplate& t, const char* text) {
    for (const DlgControl& c : t.controls)
        if (c.kind == WndKind::Static && c.text == text) return true;
    return false;
}

void ExpectReadWriteButtons(const DlgTemplate& t, int writeId) {
    const DlgControl* read = FindControl(t, 1087);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->text, "读取");
    const DlgControl* write = FindControl(t, writeId);
    ASSERT_NE(write, nullptr);
    EXPECT_EQ(write->text, "写入");
}

BoundCount ExpectBoundControls(CRegPage& page, const DlgTemplate& t) {
    CPagePlan plan(CPagePlan::kRead);
    page.DescribeExchange(plan);
    return ExpectBoundControls(plan, t);
}

BoundCount ExpectBoundControls(const CPagePlan& plan, const DlgTemplate& t) {
    BoundCount n;
    plan.ForEachField([&](const CRegField& f) {
        ++n.fields;
        // A field with control 0 raises only the first count: three fields, one of them without a
        // control, give fields 3 and bound 2.
        if (f.Control() == 0) return;
        ++n.bound;
        const DlgControl* c = FindControl(t, f.Control());
        // A failed assertion returns from the lambda only, so the remaining fields are still
        // visited and counted.
        ASSERT_NE(c, nullptr) << "control " << f.Control();
        const WndKind kind = f.Binding() == RegBind::kAddress ? WndKind::IpAddress
                             : f.ShownAsList()                  ? WndKind::ComboList
                                                                : WndKind::Edit;
        EXPECT_EQ(c->kind, kind) << f.Control();
    });
    return n;
}

void ExpectControlsApart(const DlgTemplate& t, const LayoutRules& rules) {
    // Under the default rules a list with cy 60 counts as 12 high, so its dropped part may cover
    // what lies below.
    auto height = [&rules](const DlgControl& k) { return k.kind == WndKind::ComboList && rules.listHeight > 0 ? rules.listHeight : k.cy; };
    for (size_t i = 0; i < t.controls.size(); ++i) {
        const DlgControl& a = t.controls[i];
        EXPECT_LE(a.x + a.cx, t.cx) << "control " << a.id;
        if (rules.checkBottom) {
            EXPECT_LE(a.y + height(a), t.cy) << "control " << a.id;
        }
        for (size_t j = i + 1; j < t.controls.size(); ++j) {
            const DlgControl& b = t.controls[j];
            if (a.id != IDC_STATIC) {
                EXPECT_NE(a.id, b.id) << "id used twice";
            }
            if (rules.groupsHold && (a.kind == WndKind::Group || b.kind == WndKind::Group)) continue;
            // Edges may touch: a control at x 10 with width 20 ends at 30 and is apart from one
            // that starts at 30.
            const bool apart =
                a.x + a.cx <= b.x || b.x + b.cx <= a.x || a.y + height(a) <= b.y || b.y + height(b) <= a.y;
            EXPECT_TRUE(apart) << "overlap: " << a.id << " \"" << a.text.GetString() << "\" and " << b.id << " \""
                               << b.text.GetString() << "\"";
        }
    }
}

}  // namespace pagetest
