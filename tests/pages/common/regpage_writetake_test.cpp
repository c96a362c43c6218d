// A write takes the controls through the plan it sends: for every page of every type's sheet
// the write plan binds the same controls to the same members, in the same order, as the read
// plan through which every other take goes.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "core/setcfgsheet.h"
#include "pages/common/regpage.h"
#include "platform/headless.h"

namespace {

struct Bound {
    int ctrl;
    int bind;
    const void* member;
    bool operator==(const Bound&) const = default;
};

std::vector<Bound> BoundBy(CRegPage& page, CPagePlan::Direction dir) {
    CPagePlan plan(dir);
    page.DescribeExchange(plan);
    std::vector<Bound> out;
    plan.ForEachField([&out](const CRegField& f) {
        if (f.Encoding() == RegEnc::kPacked) {
            for (const CRegField::PackedPart& p : f.Parts())
                if (p.ctrl != 0 && p.bind != RegBind::kNone) out.push_back({p.ctrl, static_cast<int>(p.bind), p.member});
            return;
        }
        const CRegMemberRef m = f.Member();
        if (f.Control() == 0 || !m) return;
        const void* member = m.pInt ? static_cast<const void*>(m.pInt)
                             : m.pFloat ? static_cast<const void*>(m.pFloat)
                                        : static_cast<const void*>(m.pText);
        out.push_back({f.Control(), static_cast<int>(f.Binding()), member});
    });
    return out;
}

TEST(WriteTake, EveryPageBindsInItsWritePlanWhatItsReadPlanBinds) {
    headless::Install();
    CMainDlg main;
    int pages = 0;
    for (int model = 0; model < kTypeCount; ++model) {
        const TypeVersions& versions = kTypeRows[model].versions;
        for (int v = 0; v < (versions.count > 0 ? versions.count : 1); ++v) {
            main.m_nModelIndex = model;
            main.m_strVersion = versions.count > 0 ? versions.text[v] : "";
            CSetCfgSheet sheet("参数设置", &main, 0);
            for (int i = 0; i < sheet.GetPageCount(); ++i) {
                auto* page = dynamic_cast<CRegPage*>(sheet.GetPage(i));
                if (!page) continue;
                ++pages;
                EXPECT_EQ(BoundBy(*page, CPagePlan::kRead) == BoundBy(*page, CPagePlan::kWrite), true)
                    << "model " << model << " page " << typeid(*page).name();
            }
        }
    }
    EXPECT_GT(pages, 100);
}

}  // namespace
