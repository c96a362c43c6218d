// What the patrol meters' input and output pages do by type: signal lists,
// the GL02's disabled flashing alarm, the LJ00's hidden output signal, the
// acquisition board's refusal on the 9-16 page, and the members that carry
// the configuration files' keys.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/led/ledxj4aidlg.h"
#include "pages/led/ledxjai2dlg.h"
#include "pages/led/ledxjaidlg.h"
#include "pages/led/ledxjaodlg.h"
#include "tests/pages/led/patrolfixture.h"
#include "tests/sim/modelbanks.h"
#include "tests/support/typearg.h"

namespace {

using namespace patrol;

CString Entry(CWnd& page, int id, int index) {
    CWnd* w = page.GetDlgItem(id);
    if (!w || index >= static_cast<int>(w->m_hWnd->items.size())) return "<none>";
    return w->m_hWnd->items[static_cast<size_t>(index)];
}

struct SignalCase {
    TypeId model;
    bool secondPage;
    const char* entry28;
    const char* entry30;
};

// Pages outlive the host sheet's window: members of the fixture.
class PatrolTypePage : public PatrolPageTest {
protected:
    CLedXjAiDlg ai;
    CLedXjAi2Dlg ai2;
    CLedXJ4AiDlg ai4;
    CLedXjAoDlg ao;
};

class PatrolSignalList : public PatrolTypePage, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(PatrolSignalList, EveryColumnHoldsTheNamesOfTheType) {
    const SignalCase& c = GetParam();
    UseModel(c.model);
    CRegPage& page = c.secondPage ? static_cast<CRegPage&>(ai2) : static_cast<CRegPage&>(ai);
    Show(page);
    for (int k = 0; k < 8; ++k) {
        const int id = CXjAi8Page::SignalCtrl(k);
        ASSERT_EQ(page.GetDlgItem(id)->m_hWnd->items.size(), 36u) << k;
        EXPECT_EQ(Entry(page, id, 0), "B");
        EXPECT_EQ(Entry(page, id, 28), c.entry28) << k;
        EXPECT_EQ(Entry(page, id, 30), c.entry30) << k;
        EXPECT_EQ(Entry(page, id, 35), "√1-5V") << k;
    }
}

INSTANTIATE_TEST_SUITE_P(ByType, PatrolSignalList,
                         ::testing::Values(SignalCase{TypeId::LJ00, false, "0-5V", "±5V"},
                                           SignalCase{TypeId::LJ00, true, "0-5V", "±5V"},
                                           SignalCase{TypeId::LJ02, false, "0-5V", "保留"},
                                           SignalCase{TypeId::GL02, true, "0-5V", "保留"}));

TEST_F(PatrolTypePage, Lj40InputListsWriteTheTildeFullWidth) {
    UseModel(TypeId::LJ40);
    CLedXJ4AiDlg& page = ai4;
    Show(page);
    for (int k = 0; k < 4; ++k) {
        const int id = CLedXJ4AiDlg::SignalCtrl(k);
        EXPECT_EQ(Entry(page, id, 28), "0～5V");
        EXPECT_EQ(Entry(page, id, 29), "1～5V");
        EXPECT_EQ(Entry(page, id, 30), "±5V");
        EXPECT_EQ(Entry(page, id, 31), "0～10V");
    }
}

// The GL02 has no flashing alarm: its controls are disabled, its values still travel.
TEST_F(PatrolTypePage, Gl02FlashAlarmControlsAreDisabledButTravel) {
    UseModel(TypeId::GL02);
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::GL02), 42));
    CLedXjAiDlg& page = ai;
    Show(page);
    for (int k = 0; k < 8; ++k) {
        EXPECT_FALSE(page.GetDlgItem(CXjAi8Page::AlgCtrl(k))->IsWindowEnabled()) << k;
        EXPECT_FALSE(page.GetDlgItem(CXjAi8Page::GalowCtrl(k))->IsWindowEnabled()) << k;
        EXPECT_FALSE(page.GetDlgItem(CXjAi8Page::GahighCtrl(k))->IsWindowEnabled()) << k;
        EXPECT_TRUE(page.GetDlgItem(CXjAi8Page::SignalCtrl(k))->IsWindowEnabled()) << k;
        // Never read nor loaded: "无", so the disabled list cannot stop a write.
        EXPECT_EQ(page.m_alg[k], 0) << k;
        EXPECT_EQ(Selection(page, CXjAi8Page::AlgCtrl(k)), 0) << k;
    }
    sim.SetItemReg(42, 3, 47, 1);
    sim.SetItemFloat(42, 3, 54, -2.5f);
    sim.SetItemFloat(42, 3, 56, 99.75f);
    Read(page);
    EXPECT_EQ(page.m_alg[3], 1);
    EXPECT_EQ(Selection(page, CXjAi8Page::AlgCtrl(3)), 1);
    EXPECT_EQ(page.m_galow[3], -2.5f);
    EXPECT_EQ(page.m_gahigh[3], 99.75f);
    sim.SetItemReg(42, 3, 47, 0);
    sim.SetItemFloat(42, 3, 54, 0.0f);
    for (int& v : page.m_enable) v = 1;
    for (int& v : page.m_signal) v = 0;
    for (int& v : page.m_point) v = 0;
    for (int& v : page.m_unit) v = 0;
    for (int& v : page.m_brkdis) v = 0;
    for (int& v : page.m_alm1type) v = 0;
    for (int& v : page.m_alm2type) v = 0;
    page.m_alg[3] = 1;
    page.UpdateData(FALSE);
    Write(page);
    EXPECT_EQ(Boxes(), Texts({"写入成功"}));
    EXPECT_EQ(sim.GetItemReg(42, 3, 47), 1);
    EXPECT_EQ(sim.GetItemFloat(42, 3, 54), -2.5f);
}

class PatrolByModel : public PatrolTypePage, public ::testing::WithParamInterface<TypeId> {};

TEST_P(PatrolByModel, FlashAlarmIsEnabledExceptOnTheGl02) {
    UseModel(GetParam());
    Show(ai2);
    const bool enabled = GetParam() != TypeId::GL02;
    EXPECT_EQ(static_cast<bool>(ai2.GetDlgItem(CXjAi8Page::AlgCtrl(0))->IsWindowEnabled()), enabled);
    EXPECT_EQ(static_cast<bool>(ai2.GetDlgItem(CXjAi8Page::GalowCtrl(7))->IsWindowEnabled()), enabled);
}

TEST_P(PatrolByModel, OutputSignalRowIsHiddenOnTheLj00Only) {
    UseModel(GetParam());
    Show(ao);
    const bool shown = GetParam() != TypeId::LJ00;
    for (int i = 0; i < 8; ++i) EXPECT_EQ(ao.GetDlgItem(CLedXjAoDlg::OutTypeCtrl(i))->m_hWnd->visible, shown) << i;
    EXPECT_EQ(ao.GetDlgItem(CLedXjAoDlg::kOutTypeLabel)->m_hWnd->visible, shown);
    EXPECT_EQ(Entry(ao, CLedXjAoDlg::OutTypeCtrl(0), 2), "4~20mA");
}

INSTANTIATE_TEST_SUITE_P(Types, PatrolByModel, ::testing::Values(TypeId::LJ00, TypeId::LJ02, TypeId::GL02));

// The 9-16 page: exception 4 to a channel's settings means the board refused them. The
// channels before it are written; that channel's alarms and the channels after it are not.
TEST_F(PatrolTypePage, AcquisitionBoardRefusalIsNamedAndEndsTheWrite) {
    UseModel(TypeId::LJ02);
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::LJ02), 42));
    CLedXjAi2Dlg& page = ai2;
    Show(page);
    for (int k = 0; k < 8; ++k) {
        page.m_enable[k] = 1;
        page.m_signal[k] = 27;
        page.m_point[k] = 1;
        page.m_unit[k] = 7;
        page.m_alg[k] = 0;
        page.m_brkdis[k] = 2;
        page.m_alm1type[k] = 1;
        page.m_alm2type[k] = 2;
        page.m_range[k] = 100.0f + static_cast<float>(k);
        page.m_alm1value[k] = 5.0f;
    }
    page.UpdateData(FALSE);
    ClearAll();
    // The channel window of channel 11: the writes of 9 and 10 (window and alarms) pass.
    sim.InjectFault({sim::Fault::kException, 4, 50, 0x10, 4});
    Write(page);
    // The page's own message answers the refusal, in place of the link's.
    EXPECT_EQ(Boxes(), Texts({"设置类型出错，检查采集板是否正常"}));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    const std::vector<Pdu> sent = Pdus();
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[5][2], 42);
    EXPECT_EQ(sent[5][7], 10);  // channel 11 is selected as 10
    EXPECT_EQ(sim.GetItemFloat(42, 9, 60), 101.0f);  // channel 10 is the second column
    EXPECT_EQ(sim.GetItemFloat(42, 9, 89), 5.0f);
    EXPECT_EQ(sim.GetItemFloat(42, 10, 60), 0.0f);
    EXPECT_EQ(sim.GetItemFloat(42, 10, 89), 0.0f);

    // Another exception code is the link's message alone.
    ClearAll();
    sim.InjectFault({sim::Fault::kException, 3, 50, 0x10, 0});
    Write(page);
    EXPECT_EQ(Boxes(), Texts({"仪表返回异常码3"}));
}

TEST_F(PatrolTypePage, FirstInputPageNamesNoBoardOnException4) {
    UseModel(TypeId::LJ00);
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::LJ00), 42));
    CLedXjAiDlg& page = ai;
    Show(page);
    for (int k = 0; k < 8; ++k) {
        page.m_enable[k] = page.m_signal[k] = page.m_point[k] = page.m_unit[k] = page.m_alg[k] = 0;
        page.m_brkdis[k] = page.m_alm1type[k] = page.m_alm2type[k] = 0;
    }
    page.UpdateData(FALSE);
    ClearAll();
    sim.InjectFault({sim::Fault::kException, 4, 50, 0x10, 0});
    Write(page);
    EXPECT_EQ(Boxes(), Texts({"仪表返回异常码4"}));
    EXPECT_EQ(Pdus().size(), 2u);
}

// The configuration files reach the members by key; each key's first field is element 0.
TEST(PatrolMembers, KeysReachTheMembersNamedAfterThem) {
    CLedXjAi2Dlg ai;
    const std::vector<std::pair<const char*, int*>> ints = {
        {"enable", ai.m_enable}, {"signal", ai.m_signal}, {"point", ai.m_point}, {"unit", ai.m_unit},
        {"alg", ai.m_alg},       {"filter", ai.m_filter}, {"brkdis", ai.m_brkdis}, {"alm1type", ai.m_alm1type},
        {"alm2type", ai.m_alm2type}};
    for (const auto& [key, member] : ints) EXPECT_EQ(ai.FindMember(key).pInt, member) << key;
    const std::vector<std::pair<const char*, float*>> floats = {
        {"pb", ai.m_pb},       {"pk", ai.m_pk},   {"galow", ai.m_galow}, {"gahigh", ai.m_gahigh},
        {"low", ai.m_low},     {"range", ai.m_range}, {"aok", ai.m_aok}, {"cutoff", ai.m_cutoff},
        {"alm2value", ai.m_alm1value},  // the file's first "alm2value" of a channel is alarm 1's
        {"alm1dband", ai.m_alm1dband}, {"alm2dband", ai.m_alm2dband}};
    for (const auto& [key, member] : floats) EXPECT_EQ(ai.FindMember(key).pFloat, member) << key;
    EXPECT_FALSE(ai.FindMember("alm1value"));

    CLedXJ4AiDlg ai4;
    EXPECT_EQ(ai4.FindMember("cutoff").pFloat, ai4.m_cutoff);
    EXPECT_FALSE(ai4.FindMember("alm1type"));

    CLedXjAoDlg ao;
    EXPECT_EQ(ao.FindMember("enable").pInt, ao.m_enable);
    EXPECT_EQ(ao.FindMember("outrange").pFloat, ao.m_outrange);
}

}  // namespace
