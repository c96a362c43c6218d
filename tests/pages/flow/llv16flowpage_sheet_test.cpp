// The flow pages on the configuration sheet of each flow recorder (the counts
// the sheet gives, a read through it), the records a new page starts with,
// and the record fields the configuration-file keys reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "platform/headless.h"
#include "tests/pages/flow/flowrecsim.h"
#include "tests/sim/modelbanks.h"

namespace {

using namespace flowrec;

// Reaches the pages through the sheet instead of setting their counts by hand, as the tests of the
// single pages do.
class FlowPagesOnSheet : public PageSimTest, public ::testing::WithParamInterface<Layout> {};

TEST_P(FlowPagesOnSheet, SheetGivesTheCountsAndThePagesReadThroughIt) {
    const Layout& l = GetParam();
    UseModel(l.model);
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(l.model), static_cast<uint16_t>(l.sel)));
    // Puts a 9 into the heat unit of the last flow in use, the sixth register after the select:
    // four of tag, the flow unit, then this one. It comes back only if the sheet gave the page the
    // full flow count.
    sim.SetItemReg(static_cast<uint16_t>(l.sel), l.flows - 1, static_cast<uint16_t>(l.sel + 6), 9);
    CSetCfgSheet sheet("流量仪", &main, 0);
    ASSERT_TRUE(sheet.Create());
    // Listed in the tab order the loop below expects. The pointers refer to members of the sheet,
    // which must outlive them.
    CLLV16FlowPage* pages[] = {&sheet.m_LLV16CompDlg, &sheet.m_LLV16MeterDlg, &sheet.m_LLV16FluidDlg,
                               &sheet.m_LLV16COALGAS, &sheet.m_LLV16AlmDlg};
    const int first = sheet.GetPageIndex(pages[0]);
    ASSERT_GE(first, 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sheet.GetPageIndex(pages[i]), first + i) << i;
        EXPECT_EQ(pages[i]->m_nFlowCount, l.flows);
    }
    // The shift page follows the five flow pages but has no flows, so it stays out of the array
    // and its count check.
    EXPECT_EQ(sheet.GetPageIndex(&sheet.m_LLV16ClassDlg), first + 5);
    EXPECT_EQ(sheet.m_LLV16CompDlg.m_nChannelCount, l.channels);
    EXPECT_EQ(sheet.m_LLV16AlmDlg.m_nDoCount, l.dos);

    CLLV16CompDlg& comp = sheet.m_LLV16CompDlg;
    // The tab is selected before its controls are used, since a property page gets its window when
    // it is first shown.
    ASSERT_TRUE(headless::SelectTab(sheet, first));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(comp.GetDlgItem(CLLV16FlowPage::kFlowButtons[k])->IsWindowVisible() != FALSE, k < l.flows);
    ClearRequests();
    ASSERT_TRUE(headless::Click(comp, 1087));
    // The model check plus a select and a block read per flow: two flows give 5 requests.
    EXPECT_EQ(Pdus().size(), static_cast<size_t>(1 + 2 * l.flows));
    EXPECT_EQ(comp.m_flow[l.flows - 1].HeatUnit, 9);
    // The contact lists are checked through the tab as well: an entry for no contact comes before
    // the relay outputs, so dos outputs give dos + 1 entries.
    ASSERT_TRUE(headless::SelectTab(sheet, first + 4));
    EXPECT_EQ(sheet.m_LLV16AlmDlg.GetDlgItem(CLLV16AlmDlg::kPointIds[0])->m_hWnd->items.size(),
              static_cast<size_t>(l.dos + 1));
    // Closes the sheet while its pages are still alive, before the local object goes out of scope.
    sheet.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(FlowRecorders, FlowPagesOnSheet,
                         ::testing::Values(kXP00, kXP00C, kVB60, kVE60,
                                           Layout{"VH60", TypeId::VH60, 400, 500, 517, 600, 650, 700, 720, 2, 8, 5, "",
                                                  TypeId::KM00}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- records ------------------------------------------------------------------------------------

TEST(FlowRecords, NewPagesStartWithTheDefaultsInEveryRecord) {
    // The pages are built without a window or a sheet, so these are the constructors' values.
    // Eight records exist from the start although the flow count is 1, and list fields hold -1 for
    // nothing chosen.
    CLLV16CompDlg comp;
    CLLV16MeterDlg meter;
    CLLV16AlmDlg alm;
    CLLV16ClassDlg cls;
    for (int n = 0; n < 8; ++n) {
        EXPECT_TRUE(comp.m_flow[n].FlowName.IsEmpty());
        EXPECT_EQ(comp.m_flow[n].Pres_in, -1);
        // The segment count is a number from 1 to 8 and not a list index, so its unset value is 0
        // and not -1.
        EXPECT_EQ(meter.m_flow[n].KNum, 0);
        EXPECT_EQ(meter.m_flow[n].Type, -1);
        // The first and third alarm, the low ones, start with a valid choice for clearing, index
        // 0. The other two start unchosen.
        const int clears[4] = {0, -1, 0, -1};
        for (int a = 0; a < 4; ++a) EXPECT_EQ(alm.m_flow[n].alm[a].AlmClear, clears[a]);
    }
    EXPECT_EQ(comp.m_nFlowCount, 1);
    EXPECT_EQ(comp.m_nCurFlow, 0);
    EXPECT_EQ(comp.m_shownRecord.HeadingText(), "流量1");
    EXPECT_EQ(cls.m_ClassSum, -1);
    EXPECT_EQ(cls.m_EndMinute[4], -1);
}

// The total is derived when a flow is shown and then stored in both the page and its record. A
// component changed afterwards leaves the old total in place.
TEST(FlowRecords, ShowingAGasFlowFormsItsTotal) {
    CLLV16COALGAS gas;
    gas.m_flow[5].Gasx[0] = 0.1f;
    gas.m_flow[5].Gasx[17] = 0.2f;
    gas.ShowLoop(5);
    // Exact comparison holds because the other sixteen components are zero, so the sum has the
    // same single rounding as the expression here.
    EXPECT_EQ(gas.m_sum, 0.1f + 0.2f);
    EXPECT_EQ(gas.m_flow[5].Sum, gas.m_sum);
    gas.m_flow[5].Gasx[0] = 50.0f;
    EXPECT_EQ(gas.m_flow[5].Sum, 0.1f + 0.2f);  // until shown again
}

// A lookup takes the record number, the field name and, for array fields, an element that defaults
// to 0. The shift page has a single record, so its lookup starts with the name. Comparing
// addresses catches a key bound to a neighbouring field, which equal default values would hide.
TEST(FlowRecords, ConfigurationFileKeysReachTheRecordFields) {
    CLLV16CompDlg comp;
    CLLV16MeterDlg meter;
    CLLV16FluidDlg fluid;
    CLLV16COALGAS gas;
    CLLV16AlmDlg alm;
    CLLV16ClassDlg cls;
    const struct {
        const char* what;
        CRegMemberRef found;
        const void* field;
    } cases[] = {
        {"comp FlowName", comp.FindMember(3, "FlowName"), &comp.m_flow[3].FlowName},
        {"comp Heat_On", comp.FindMember(7, "Heat_On"), &comp.m_flow[7].Heat_On},
        {"comp PoffHeat", comp.FindMember(0, "PoffHeat"), &comp.m_flow[0].PoffHeat},
        {"meter Type", meter.FindMember(1, "Type"), &meter.m_flow[1].Type},
        {"meter KNum", meter.FindMember(1, "KNum"), &meter.m_flow[1].KNum},
        {"meter qmax 6", meter.FindMember(4, "qmax", 6), &meter.m_flow[4].qmax[6]},
        {"meter K 7", meter.FindMember(4, "K", 7), &meter.m_flow[4].K[7]},
        {"fluid Humid0", fluid.FindMember(2, "Humid0"), &fluid.m_flow[2].Humid0},
        {"fluid b2", fluid.FindMember(2, "b2"), &fluid.m_flow[2].b2},
        {"gas Gasx 17", gas.FindMember(6, "Gasx", 17), &gas.m_flow[6].Gasx[17]},
        {"alarm AlmPoint 3", alm.FindMember(5, "AlmPoint", 3), &alm.m_flow[5].alm[3].AlmPoint},
        {"alarm AlmDBand 0", alm.FindMember(5, "AlmDBand"), &alm.m_flow[5].alm[0].AlmDBand},
        {"class ClassSum", cls.FindMember("ClassSum"), &cls.m_ClassSum},
        {"class StartMinute", cls.FindMember("StartMinute"), &cls.m_StartMinute[0]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A reference carries one typed pointer, so whichever is set is compared as a plain
        // address.
        const void* p = c.found.pInt ? static_cast<const void*>(c.found.pInt)
                        : c.found.pFloat ? static_cast<const void*>(c.found.pFloat)
                                         : static_cast<const void*>(c.found.pText);
        EXPECT_EQ(p, c.field);
    }
    // Lookups that must come back empty: element 8 of an array of 8, record 8 of 8, a field that
    // belongs to the gas record only, and a null name.
    EXPECT_FALSE(meter.FindMember(0, "qmax", 8));
    EXPECT_FALSE(gas.FindMember(8, "Gasx"));
    EXPECT_FALSE(comp.FindMember(0, "Sum"));
    EXPECT_FALSE(comp.FindMember(0, nullptr));
}

}  // namespace
