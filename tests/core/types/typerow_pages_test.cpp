// What the recorder, controller and flow pages take from the type rows, for every position of
// the type list and for none: the registers, lists and counts as the pages decided them by type
// before the rows, written out here by hand.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/types/typerow.h"
#include "pages/controller/pidv16almdlg.h"
#include "pages/controller/pidv16ctrldlg.h"
#include "pages/flow/llv16classdlg.h"
#include "pages/flow/llv16flowpage.h"
#include "pages/flow/mf3almdlg.h"
#include "pages/flow/mfclassdlg.h"
#include "pages/flow/mfctrdlg.h"
#include "pages/flow/mfpaydlg.h"
#include "pages/recorder/dlgjlyv16dis.h"
#include "pages/recorder/dlgjlyv16rec.h"
#include "pages/recorder/dlgjlyv16sys.h"
#include "pages/recorder/jlyv16aidlg.h"
#include "pages/recorder/jlyv16aodlg.h"
#include "pages/recorder/jlyvh00syscfg.h"

namespace {

using T = TypeId;

// Compares list positions, not ids, because the tests are parameterised by position. The position
// for no type matches none of the sets used here, as none of them names T::None.
bool In(int i, std::initializer_list<T> set) {
    for (T t : set)
        if (IndexOf(t) == i) return true;
    return false;
}

// The ultra-thin instruments and the XR00F keep their blocks higher up.
bool Wide(int i) {
    return In(i, {T::XR00F, T::VB10, T::VB60, T::VB30, T::VE10, T::VE60, T::VE30, T::VH10, T::VH60, T::VH30,
                  T::GA00T});
}
// Derived from Wide, so a type added there also counts as ultra-thin here unless it is excluded
// like the XR00F.
bool UltraThin(int i) { return Wide(i) && i != IndexOf(T::XR00F); }
bool V16(int i) { return In(i, {T::XD00, T::XP00, T::XR00F, T::XF00, T::XD00C, T::XP00C, T::XF00C, T::NZ10}); }

// An index past the end gives an empty text, so a list that is too short fails the comparison
// instead of being read out of range. A negative index is not caught.
CString Entry(const CListTable& list, int i) { return i < list.GetCount() ? CString(list.GetEntry(i)) : CString(); }

// The parameter is a position in the type list, or the negative position of T::None, for which
// Row() gives the empty row. Each test therefore also states what a page takes when no type is
// chosen.
class PageFacts : public ::testing::TestWithParam<int> {
protected:
    int I() const { return GetParam(); }
    const TypeRow& Row() const { return TypeRowOf(I()); }
};

TEST_P(PageFacts, RecorderInputAndDisplayPages) {
    const int i = I();
    const TypeRow& t = Row();
    EXPECT_EQ(CJlyV16AiDlg::ChanSelRegOf(t), Wide(i) ? 100 : 14);
    EXPECT_EQ(CDlgJlyV16Dis::ScreenRegOf(t), Wide(i) ? 250 : 53);

    // Signal types 28 to 30 and the ninth unit tell the lists apart.
    const CListTable& signals = CJlyV16AiDlg::SignalTypeList(t);
    const bool pulse = In(i, {T::XP00, T::XR00F, T::XP00C});
    const bool twoPulse = In(i, {T::VB60, T::VE60, T::VH60});
    // Entry 29, counted from zero, separates three groups: the XP00 has "PI", the VB60 "PI1" and
    // the XD00 the square-root current signal.
    const char* expected = pulse ? "PI" : twoPulse ? "PI1" : "√0-10mA";
    EXPECT_EQ(Entry(signals, 29), expected);
    EXPECT_EQ(Entry(signals, 27), i == IndexOf(T::NZ10) ? "Rsved" : "±5V");
    // Compares addresses, not contents: a type with no signals of its own has to use the shared
    // list itself, and an equal copy would fail.
    if (!pulse && !twoPulse && i != IndexOf(T::NZ10)) {
        EXPECT_EQ(&signals, &CJlyV16AiDlg::kResourceSignalTypes);
    }
    EXPECT_EQ(Entry(CJlyV16AiDlg::UnitList(t), 8), pulse || twoPulse ? "Kg/h" : "t/h");
    EXPECT_EQ(t.page.totalising, i == IndexOf(T::XR00F));

    const int displayChannels[] = {60, 24, 24, 24, 32, 24, 24, 12};  // XD00 .. NZ10
    const int thinChannels[] = {4, 3, 4, 8, 6, 6, 10, 8, 8};         // VB10 .. VH30
    int channels = 0;
    // Indexed by distance from the XD00, so the eight types have to stay adjacent in the type list
    // and in this order. The XD00C, for example, is four places on and gets 32.
    if (V16(i)) channels = displayChannels[i - IndexOf(T::XD00)];
    // The GA00T is picked out first because the table covers just the nine types from VB10 to
    // VH30. The VE10 is three places after the VB10 and gets 8.
    if (UltraThin(i)) channels = i == IndexOf(T::GA00T) ? 8 : thinChannels[i - IndexOf(T::VB10)];
    EXPECT_EQ(CDlgJlyV16Dis::ChannelCountOf(t), channels);
    EXPECT_EQ(CDlgJlyV16Dis::CurveCountOf(t), i == IndexOf(T::GA00T) ? 4 : 6);
    const bool thinRegisters = UltraThin(i) && i != IndexOf(T::GA00T);
    EXPECT_EQ(CDlgJlyV16Dis::ExchangesTouchBeep(t), thinRegisters);
    // Showing the setting and exchanging it are separate facts: the XD00C, XP00C and XF00C show it
    // although ExchangesTouchBeep is false for them.
    EXPECT_EQ(CDlgJlyV16Dis::ShowsTouchBeep(t), thinRegisters || In(i, {T::XD00C, T::XP00C, T::XF00C}));
    const CListTable& screens = CDlgJlyV16Dis::PowerOnDispList(t);
    if (In(i, {T::VB60, T::VE60, T::VH60}))
        EXPECT_EQ(Entry(screens, 3), "流量画面");
    else if (In(i, {T::VB30, T::VE30, T::VH30}))
        EXPECT_EQ(Entry(screens, 1), "实时控制");
    else
        EXPECT_EQ(&screens, &CDlgJlyV16Dis::kPowerOnDispList);
}

TEST_P(PageFacts, RecorderOutputRecordAndSystemPages) {
    const int i = I();
    const TypeRow& t = Row();
    EXPECT_EQ(CJlyV16AoDlg::SelRegOf(t), Wide(i) ? 200 : 42);

    // The sources: channels, per flow instantaneous flow and heat, per loop the PID output.
    struct Sources { T type; int channels, flows, loops; };
    // These channel counts are not the display page's: the VB30 offers 2 channels as sources but
    // displays 4, and the VH30 offers 4 but displays 8.
    const Sources sources[] = {
        {T::XP00, 24, 8, 0}, {T::XP00C, 24, 8, 0}, {T::XR00F, 24, 0, 0}, {T::XF00, 24, 0, 8}, {T::XF00C, 24, 0, 8},
        {T::XD00C, 32, 0, 0}, {T::NZ10, 12, 0, 0}, {T::VB10, 4, 0, 0},  {T::VB60, 3, 1, 0},  {T::VB30, 2, 0, 1},
        {T::VE10, 8, 0, 0},  {T::VE60, 6, 2, 0},  {T::VE30, 4, 0, 2},  {T::VH10, 10, 0, 0}, {T::VH60, 8, 2, 0},
        {T::VH30, 4, 0, 2},  {T::GA00T, 8, 0, 0},
    };
    std::vector<CString> list = CJlyV16AoDlg::kResourceSources.Items();  // the XD00's and any other type's
    for (const Sources& s : sources) {
        if (IndexOf(s.type) != i) continue;
        // Types with loops number their entries with two digits, so the XF00 starts at "通道01"
        // where the XP00 starts at "通道1".
        const char* f = s.loops > 0 ? "%s%02d" : "%s%d";
        list.clear();
        for (int n = 1; n <= s.channels; ++n) list.push_back(CString::Formatted(f, "通道", n));
        // The two entries of a flow stand together, before those of the next flow. The XP00 thus
        // has 24 + 8 * 2 = 40 entries, and the comparison below depends on their order.
        for (int n = 1; n <= s.flows; ++n) {
            list.push_back(CString::Formatted(f, "瞬时", n));
            list.push_back(CString::Formatted(f, "瞬热", n));
        }
        for (int n = 1; n <= s.loops; ++n) list.push_back(CString::Formatted(f, "PID", n));
    }
    EXPECT_EQ(CJlyV16AoDlg::SourceListOf(t), list);

    struct Record { T type; int channels, relays, base; };  // channels 0: channel codes
    const Record records[] = {
        {T::XD00, 60, 18, 62},  {T::XP00, 24, 18, 62},  {T::XF00, 24, 18, 62},   {T::XP00C, 24, 18, 62},
        {T::XF00C, 24, 18, 62}, {T::XR00F, 24, 18, 300}, {T::XD00C, 32, 12, 62},  {T::NZ10, 12, 12, 62},
        {T::ZD00, 48, 36, 100}, {T::VB10, 4, 2, 300},    {T::VB30, 4, 2, 300},    {T::VB60, 3, 3, 300},
        {T::VE10, 8, 4, 300},   {T::GA00T, 8, 4, 300},   {T::VE60, 6, 5, 300},    {T::VE30, 6, 5, 300},
        {T::VH10, 10, 4, 300},  {T::VH60, 8, 5, 300},    {T::VH30, 8, 5, 300},    {T::XT00, 0, 24, 130},
    };
    Record r{T::None, 60, 18, 62};  // a type without the page: the first recorder's
    // Each type has at most one record, so the loop needs no break; without a match the defaults
    // above stay.
    for (const Record& k : records)
        if (IndexOf(k.type) == i) r = k;
    EXPECT_EQ(CDlgJlyV16Rec::ChannelCountOf(t), r.channels);
    EXPECT_EQ(CDlgJlyV16Rec::RelayCountOf(t), r.relays);
    EXPECT_EQ(CDlgJlyV16Rec::RegBaseOf(t), r.base);

    // Zero stands for a type without a baud list here. Among the ultra-thin types only the VB10,
    // VE10 and VH10 have one.
    int bauds = 0;
    if (In(i, {T::XD00, T::XP00, T::XR00F, T::XF00, T::NZ10})) bauds = 7;
    if (In(i, {T::XD00C, T::XP00C, T::XF00C, T::VB10, T::VE10, T::VH10})) bauds = 4;
    EXPECT_EQ(CDlgJlyV16Sys::BaudListOf(t).GetCount(), bauds);
    EXPECT_EQ(t.page.newerWideBauds, i == IndexOf(T::NZ10));
    // The XR00F is the one V16 type left out, as it is also the one with the higher register
    // blocks.
    EXPECT_EQ(CJlyVH00SysCfg::UsesSeparateBlocks(t), V16(i) && i != IndexOf(T::XR00F));
}

TEST_P(PageFacts, FlowAndLoopPages) {
    const int i = I();
    const TypeRow& t = Row();
    int flowReg = 0;
    if (In(i, {T::XP00, T::XP00C})) flowReg = 1;
    if (In(i, {T::VB60, T::VE60, T::VH60})) flowReg = 2;
    // The arguments 1 and 2 are markers, not real registers: the result shows which of the two the
    // type selects, with 0 for neither.
    EXPECT_EQ(CLLV16FlowPage::RegisterOf(t, 1, 2), flowReg);
    EXPECT_EQ(CLLV16ClassDlg::BaseRegister(t), flowReg == 1 ? 176 : flowReg == 2 ? 720 : 0);

    int loopReg = 0;
    if (In(i, {T::XF00, T::XF00C})) loopReg = 77;
    if (In(i, {T::VB30, T::VE30, T::VH30})) loopReg = 400;
    EXPECT_EQ(CPidV16CtrlDlg::SelectRegister(t), loopReg);
    // The alarm register follows from the loop register, so a type cannot have one without the
    // other: 77 goes with 101, and 400 with 460.
    EXPECT_EQ(CPidV16AlmDlg::AlarmSelectRegister(t), loopReg == 77 ? 101 : loopReg == 400 ? 460 : 0);
    // The VB30 has a loop page too, but not this capability.
    EXPECT_EQ(t.page.heatCool, In(i, {T::VE30, T::VH30}));

    const bool simple = i == IndexOf(T::NW60);
    // Unlike the flow and loop registers above, these three have no zero case: types without the
    // pages, and no type at all, still get the general value.
    EXPECT_EQ(CMfClassDlg::BaseRegister(t), simple ? 400 : 202);
    EXPECT_EQ(CMfPayDlg::BaseRegister(t), simple ? 450 : 208);
    EXPECT_EQ(CMFCtrDlg::BaseRegister(t), simple ? 500 : i == IndexOf(T::BQ60) ? 170 : 227);
    EXPECT_EQ(t.page.clearingTotalAlarms, i == IndexOf(T::NW00));
    EXPECT_EQ(t.page.railAcquisition, i == IndexOf(T::BQ10));
}

// The order-code page's lists: inputs offered and chosen, flows and loops, memory sizes.
TEST_P(PageFacts, OrderCodePageLists) {
    const int i = I();
    const OrderFacts& o = Row().page.order;
    struct Lists { T type; int inputs, pick, flows, loops; OrderMemory memory; bool analogOutput; };
    using M = OrderMemory;
    // inputs is how many inputs the page offers and pick how many can be chosen: the ZD00 offers
    // 98 and lets 12 be chosen, while the VB10 offers 4 and allows all of them.
    const Lists lists[] = {
        {T::XD00, 60, 12, 0, 0, M::Template, false},  {T::XD00C, 32, 12, 0, 0, M::Template, false},
        {T::NZ10, 12, 12, 0, 0, M::Template, false},  {T::XP00, 24, 12, 8, 0, M::Template, false},
        {T::XP00C, 24, 12, 8, 0, M::Template, false}, {T::XR00F, 24, 12, 0, 0, M::Template, false},
        {T::XF00, 24, 12, 0, 8, M::Template, false},  {T::XF00C, 24, 12, 0, 8, M::Template, false},
        {T::ZD00, 98, 12, 0, 0, M::Only200M, false},  {T::EtherPid, 14, 14, 0, 14, M::Template, false},
        {T::VB10, 4, 4, 0, 0, M::Up48M, true},        {T::VB60, 3, 3, 1, 0, M::Up48M, false},
        {T::VB30, 2, 2, 0, 1, M::Up48M, false},       {T::VE10, 8, 8, 0, 0, M::Template, true},
        {T::VE60, 6, 6, 2, 0, M::Template, false},    {T::VE30, 4, 4, 0, 2, M::Template, false},
        {T::VH30, 4, 4, 0, 2, M::Template, false},    {T::VH10, 10, 10, 0, 0, M::Template, true},
        {T::VH60, 8, 8, 2, 0, M::Template, false},    {T::GA00T, 8, 8, 0, 0, M::Only16M, true},
    };
    // Stays null for a type that is not in the table, which is how the checks below recognise a
    // type without order-code facts.
    const Lists* l = nullptr;
    for (const Lists& k : lists)
        if (IndexOf(k.type) == i) l = &k;
    // Works in both directions: a row with a form but no entry here fails, and so does an entry
    // whose row has no form.
    ASSERT_EQ(o.form != OrderForm::None, l != nullptr);
    // Starts from the general form and lets the three groups below replace it. The ZD00 and the
    // ultra-thin types keep Lists; the XR00F becomes Flow although it has no flows in the table.
    OrderForm form = l ? OrderForm::Lists : OrderForm::None;
    if (In(i, {T::XD00, T::XD00C, T::NZ10})) form = OrderForm::Recorder;
    if (In(i, {T::XP00, T::XP00C, T::XR00F})) form = OrderForm::Flow;
    if (In(i, {T::XF00, T::XF00C})) form = OrderForm::Regulator;
    EXPECT_EQ(o.form, form);
    EXPECT_EQ(o.digital, i == IndexOf(T::ZD00));
    EXPECT_EQ(o.noSd, i == IndexOf(T::GA00T));
    // A type without an entry has had its form and both flags checked by now, and there is nothing
    // further to compare.
    if (!l) return;
    const TypeRow& t = Row();
    // A positive value in the order facts overrides the row's general count. The ZD00 needs this
    // for its 98, because only recorder rows have input channels counted.
    const int inputs = o.inputs > 0 ? o.inputs : t.counts.inputChannels;
    EXPECT_EQ(inputs, l->inputs);
    // With no pick of its own a type lets all its inputs be chosen. The XD00 therefore has to
    // carry 12 explicitly, or it would come out as 60.
    EXPECT_EQ(o.inputPick > 0 ? o.inputPick : inputs, l->pick);
    EXPECT_EQ(t.counts.flows, l->flows);
    // Falls back in the same way. The EtherPid's 14 loops come from the order facts, while the
    // XF00's 8 can come from its general count.
    EXPECT_EQ(o.loops > 0 ? o.loops : t.counts.loops, l->loops);
    EXPECT_EQ(o.memory, l->memory);
    EXPECT_EQ(o.analogOutput, l->analogOutput);
}

// Built from the list's length, so a type added to the list is run through every PageFacts test
// without a change here.
std::vector<int> EveryPositionAndNone() {
    std::vector<int> v = {IndexOf(T::None)};
    for (int i = 0; i < kTypeCount; ++i) v.push_back(i);
    return v;
}

INSTANTIATE_TEST_SUITE_P(EveryType, PageFacts, ::testing::ValuesIn(EveryPositionAndNone()),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so the negative position gets a word of its own instead of a
                             // minus sign.
                             return info.param < 0 ? std::string("None") : "Type" + std::to_string(info.param);
                         });

// The NW00's alarm lists add the clearing alarms.
TEST(PageFactsLists, ClearingTotalAlarms) {
    EXPECT_EQ(CMF3AlmDlg::TypeItems(false).size(), 5u);
    const std::vector<CString> items = CMF3AlmDlg::TypeItems(true);
    // Has to hold before the entry at index 5 is read. The two clearing alarms bring the 5 items
    // to 7, and the first of them is the sixth.
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[5], "累积下限报警清零");
}

}  // namespace
