// The patrol meters' input, alarm and output pages against the simulator,
// whose select registers show one channel, alarm output or analog output at
// a time (the input pages' alarm window follows the channel select). One
// table of cases, one per page class and register layout: the requests of
// a read and of a write, values through registers and controls, a failure
// inside the item loop, the checks that stop a write, the model check and
// the templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types/typerow.h"
#include "pages/led/ledxj4aidlg.h"
#include "pages/led/ledxj4almdlg.h"
#include "pages/led/ledxj4aodlg.h"
#include "pages/led/ledxjai2dlg.h"
#include "pages/led/ledxjaidlg.h"
#include "pages/led/ledxjalmdlg.h"
#include "pages/led/ledxjaodlg.h"
#include "platform/dlgtemplate.h"
#include "tests/support/templatechecks.h"
#include "tests/pages/led/patrolfixture.h"
#include "tests/sim/modelbanks.h"

namespace {

using namespace patrol;

// The fixture holds one of every page class, and a case's page function picks the one under test.
// The table itself then needs no page object, which matters because it is built before any test
// runs.
struct Pages {
    CLedXjAiDlg ai;
    CLedXjAi2Dlg ai2;
    CLedXJ4AiDlg ai4;
    CLedXjAlmDlg alm;
    CLedXJ4AlmDlg alm4;
    CLedXjAoDlg ao;
    CLedXJ4AoDlg ao4;
};

// One value of an item's window: its register offset in the window, what it is (a list of
// `entries` entries, a number in the low byte with entries 0, or a float with entries -1),
// its control for item i and its row label.
struct Slot {
    // A float also takes the register after this one, so a window's last float at offset 21 needs
    // a count of 23.
    int off;
    int entries;
    int (*ctrl)(int i);
    const char* label;
};
// Both kinds stay at or below zero because the code tests entries > 0 to recognise a list.
constexpr int kNumber = 0;
constexpr int kFloat = -1;

// A window of registers per item: behind the select register (start = S + 1) or a plain block
// that follows the select.
struct Window {
    // When true, a read first writes the item's select value, and a write carries that value in
    // the same request, in front of the window. This works only while start is the select register
    // plus one. When false, the window shows whichever item was selected last, so it must come
    // after a selected window in the case.
    bool selected;
    int start;
    int count;
    std::vector<Slot> slots;
};

struct PageCase {
    const char* name;
    TypeId model;
    // Lambdas without captures convert to this pointer; each returns one member of the Pages
    // passed in.
    CRegPage& (*page)(Pages&);
    int sel;          // select register
    int items;        // items of the page
    // Kept apart from shownFirst: the second input page selects 8 to 15 but shows its channels as
    // 9 to 16.
    int first;        // select value of the first item
    const char* column;  // the items' label, %d their number as shown
    int shownFirst;   // number shown for the first item
    std::vector<Window> windows;
};

// ---- layouts -----------------------------------------------------------------------------

using Ai = CXjAiPage<8>;
using Ai8 = CXjAi8Page;
using Ai4 = CXjAiPage<4>;

std::vector<Slot> InputSlots(int (*enable)(int), int (*signal)(int), int (*point)(int), int (*unit)(int),
                             int (*alg)(int), int (*filter)(int), int (*brkdis)(int), int (*pb)(int),
                             int (*pk)(int), int (*galow)(int), int (*gahigh)(int), int (*low)(int),
                             int (*range)(int), int (*aok)(int), int (*cutoff)(int)) {
    // Offsets 0 to 6 take one register each, and the floats from 7 on take two. The tests rely on
    // the order of the slots: the first must be a list and the last of a case's last window a
    // float.
    return {{0, 2, enable, "通道开关"},     {1, 36, signal, "信号类型"},     {2, 4, point, "小数点"},
            {3, 46, unit, "单位"},          {4, 2, alg, "闪烁报警"},         {5, kNumber, filter, "滤波系数"},
            {6, 4, brkdis, "断线显示值"},   {7, kFloat, pb, "输入迁移零点"}, {9, kFloat, pk, "输入迁移比例"},
            {11, kFloat, galow, "闪烁报警下限"}, {13, kFloat, gahigh, "闪烁报警上限"},
            {15, kFloat, low, "测量量程下限"}, {17, kFloat, range, "测量量程上限"},
            {19, kFloat, aok, "变送平均系数"}, {21, kFloat, cutoff, "小信号切除"}};
}

template <class P>
Window ChannelWindow() {
    // Covers registers 43 to 65, straight after select register 42. The control functions come
    // from the page class, so one layout serves both the 8-column and the 4-column pages.
    return {true, 43, 23,
            InputSlots(&P::EnableCtrl, &P::SignalCtrl, &P::PointCtrl, &P::UnitCtrl, &P::AlgCtrl, &P::FilterCtrl,
                       &P::BrkdisCtrl, &P::PbCtrl, &P::PkCtrl, &P::GalowCtrl, &P::GahighCtrl, &P::LowCtrl,
                       &P::RangeCtrl, &P::AokCtrl, &P::CutoffCtrl)};
}

Window AlarmWindow(int w) {
    // Has no select of its own: the channel select written for the window before it also moves
    // this one. The start is 86 on the LJ00 and 87 on the LJ02 and GL02, whose analog output
    // window is one register longer (75 to 86 instead of 75 to 85).
    return {false, w, 10,
            {{0, 3, &Ai8::Alm1TypeCtrl, "第1报警类型"},
             {1, 3, &Ai8::Alm2TypeCtrl, "第2报警类型"},
             {2, kFloat, &Ai8::Alm1ValueCtrl, "第1报警值"},
             {4, kFloat, &Ai8::Alm2ValueCtrl, "第2报警值"},
             {6, kFloat, &Ai8::Alm1DbandCtrl, "第1报警回差"},
             {8, kFloat, &Ai8::Alm2DbandCtrl, "第2报警回差"}}};
}

template <int N>
Window AlarmOutputWindow(int inputs) {
    using P = CXjAlmPage<N>;
    // Covers registers 67 to 73 behind select register 66. The length of the input list differs by
    // model: 16 entries on the LJ00 and GL02, 5 on the LJ40.
    return {true, 67, 7,
            {{0, inputs, &P::ChanCtrl, "输入通道"},
             {1, 3, &P::TypeCtrl, "报警类型"},
             {2, 4, &P::PointCtrl, "小数点"},
             {3, kFloat, &P::ValueCtrl, "报警值"},
             {5, kFloat, &P::BandCtrl, "报警回差"}}};
}

template <int N>
Window OutputWindow(int modes, int inputs, bool outType) {
    using P = CXjAoPage<N>;
    // The output type register sits at offset 1 and pushes all later ones up by one. With it the
    // last float is at offset 10 and the window has 12 registers; without it, offset 9 and 11
    // registers.
    const int s = outType ? 1 : 0;
    Window w{true, 75, 11 + s,
             {{0, modes, &P::TypeCtrl, "变送方式"},
              {1 + s, inputs, &P::SignalCtrl, "输入通道"},
              {2 + s, 4, &P::PointCtrl, "小数点"},
              {3 + s, kFloat, &P::OutbCtrl, "输出迁移零点"},
              {5 + s, kFloat, &P::OutkCtrl, "输出迁移比例"},
              {7 + s, kFloat, &P::OutlowCtrl, "变送量程下限"},
              {9 + s, kFloat, &P::OutrangeCtrl, "变送量程上限"}}};
    // Inserted second, so that slots[0] is still the output mode list, which the tests use as the
    // first list of the item. The control function belongs to CLedXjAoDlg, so outType may be true
    // only for that page's cases.
    if (outType) w.slots.insert(w.slots.begin() + 1, Slot{1, 5, &CLedXjAoDlg::OutTypeCtrl, "输出类型"});
    return w;
}

// A model gets its own row where its registers or lists differ, or where another page class serves
// it. Window order within a row is the order in which the requests are expected.
const std::vector<PageCase> kCases = {
    {"AiLJ00", TypeId::LJ00, [](Pages& p) -> CRegPage& { return p.ai; }, 42, 8, 0, "通道%d", 1,
     {ChannelWindow<Ai>(), AlarmWindow(86)}},
    {"AiLJ02", TypeId::LJ02, [](Pages& p) -> CRegPage& { return p.ai; }, 42, 8, 0, "通道%d", 1,
     {ChannelWindow<Ai>(), AlarmWindow(87)}},
    {"Ai2LJ00", TypeId::LJ00, [](Pages& p) -> CRegPage& { return p.ai2; }, 42, 8, 8, "通道%d", 9,
     {ChannelWindow<Ai>(), AlarmWindow(86)}},
    {"Ai2GL02", TypeId::GL02, [](Pages& p) -> CRegPage& { return p.ai2; }, 42, 8, 8, "通道%d", 9,
     {ChannelWindow<Ai>(), AlarmWindow(87)}},
    {"AiLJ40", TypeId::LJ40, [](Pages& p) -> CRegPage& { return p.ai4; }, 42, 4, 0, "通道%d", 1,
     {ChannelWindow<Ai4>()}},
    {"AlmLJ00", TypeId::LJ00, [](Pages& p) -> CRegPage& { return p.alm; }, 66, 16, 0, "报警%d", 1,
     {AlarmOutputWindow<16>(16)}},
    {"AlmGL02", TypeId::GL02, [](Pages& p) -> CRegPage& { return p.alm; }, 66, 16, 0, "报警%d", 1,
     {AlarmOutputWindow<16>(16)}},
    {"AlmLJ40", TypeId::LJ40, [](Pages& p) -> CRegPage& { return p.alm4; }, 66, 8, 0, "通道%d", 1,
     {AlarmOutputWindow<8>(5)}},
    {"AoLJ00", TypeId::LJ00, [](Pages& p) -> CRegPage& { return p.ao; }, 74, 8, 0, "输出%d", 1,
     {OutputWindow<8>(5, 16, false)}},
    {"AoLJ02", TypeId::LJ02, [](Pages& p) -> CRegPage& { return p.ao; }, 74, 8, 0, "输出%d", 1,
     {OutputWindow<8>(5, 16, true)}},
    {"AoGL02", TypeId::GL02, [](Pages& p) -> CRegPage& { return p.ao; }, 74, 8, 0, "输出%d", 1,
     {OutputWindow<8>(5, 16, true)}},
    {"AoLJ40", TypeId::LJ40, [](Pages& p) -> CRegPage& { return p.ao4; }, 74, 4, 0, "通道%d", 1,
     {OutputWindow<4>(4, 5, false)}},
};

// GoogleTest finds this through the argument's namespace and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// Item i's registers of window w: codes the lists hold, numbers, floats.
Regs Image(const Window& w, int i) {
    Regs r(static_cast<size_t>(w.count), 0);
    for (const Slot& s : w.slots) {
        const size_t o = static_cast<size_t>(s.off);
        if (s.entries > 0) {
            // The remainder keeps the code within the list, and the added i and offset make
            // neighbouring items differ, so swapped columns are noticed. For the signal list
            // (offset 1, 36 entries) item 0 gets 2 and item 7 gets 9; for a two-entry switch at
            // offset 0, items 0 and 1 get 1 and 0.
            r[o] = static_cast<uint16_t>((i + s.off + 1) % s.entries);
        } else if (s.entries == kNumber) {
            r[o] = static_cast<uint16_t>(10 + i);
        } else {
            // Steps of 0.25 are exact in binary and short in decimal, so the shown text loses
            // nothing. Item 2 at offset 7 gives 1.5 + 2 - 1.75 = 1.75; item 0 at offset 21 gives
            // -3.75.
            const Regs f = F(1.5f + static_cast<float>(i) - 0.25f * static_cast<float>(s.off));
            r[o] = f[0];
            r[o + 1] = f[1];
        }
    }
    return r;
}

// Codes no list holds, numbers at the top of the byte, float bit patterns of every kind.
Regs OddImage(const Window& w, int i) {
    Regs r(static_cast<size_t>(w.count), 0);
    // Each pair is low word first. Six digits of text cannot reproduce some of these patterns, so
    // a page that rebuilt an untouched value from its edit box would write back other registers
    // than it read.
    const Regs kFloats[] = {{0x0001, 0x7FC0}, {0x0000, 0x8000}, {0xCCCD, 0x3DCC}, {0xFFFF, 0xFF7F}, {0x0001, 0x0000}};
    int n = 0;
    for (const Slot& s : w.slots) {
        const size_t o = static_cast<size_t>(s.off);
        if (s.entries > 0) {
            // Starts at the first code past the end of the list: 36 for item 0 of the signal list,
            // 43 for item 7.
            r[o] = static_cast<uint16_t>(s.entries + i);
        } else if (s.entries == kNumber) {
            r[o] = 255;
        } else {
            // n counts the floats of the window, and adding i shifts the sequence per item, so a
            // given field meets a different pattern in neighbouring items: the first float takes
            // pattern 0 in item 0 and pattern 1 in item 1.
            const Regs& f = kFloats[(n++ + i) % 5];
            r[o] = f[0];
            r[o + 1] = f[1];
        }
    }
    return r;
}

// ---- fixture -----------------------------------------------------------------------------

class PatrolItemPage : public PatrolPageTest, public ::testing::WithParamInterface<PageCase> {
protected:
    void SetUp() override {
        PatrolPageTest::SetUp();
        const PageCase& c = GetParam();
        // The model must be set before the page is shown, because list contents and register
        // layout depend on it.
        UseModel(c.model);
        // The instrument holds its channels (or alarm or analog outputs): a select beyond fails.
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(c.model), static_cast<uint16_t>(c.sel)));
        Show(page());
        // Comes last, so that the request and message lists the tests compare start empty whatever
        // showing the page did.
        ClearAll();
    }
    const PageCase& C() const { return GetParam(); }
    CRegPage& page() { return C().page(pages); }
    // The select value, not the shown number: the second column of the 9-16 page gives 9, although
    // its label says 10.
    int Item(int i) const { return C().first + i; }

    void Load(const Window& w, int i, const Regs& regs) {
        // Goes straight into the simulator's bank and sends no request. Windows without a select
        // are also filed under the case's select register, since they follow it.
        sim.SetItemRegs(static_cast<uint16_t>(C().sel), Item(i), static_cast<uint16_t>(w.start), regs);
    }
    Regs Stored(const Window& w, int i) const {
        return sim.GetItemRegs(static_cast<uint16_t>(C().sel), Item(i), static_cast<uint16_t>(w.start), w.count);
    }
    void LoadAll(Regs (*image)(const Window&, int)) {
        for (int i = 0; i < C().items; ++i)
            for (const Window& w : C().windows) Load(w, i, image(w, i));
    }
    // Called between a read and a write: values found in the instrument afterwards can then come
    // only from the write, not from what LoadAll left there.
    void ClearItems() {
        for (int i = 0; i < C().items; ++i)
            for (const Window& w : C().windows) Load(w, i, Regs(static_cast<size_t>(w.count), 0));
    }

    // Requests of item i.
    std::vector<Pdu> ItemReads(int i) const {
        // An LJ00 input channel gives three requests: select to 42, read 23 registers from 43,
        // read 10 from 86. An item with a single window gives two.
        std::vector<Pdu> out;
        for (const Window& w : C().windows) {
            if (w.selected) out.push_back(WritePdu(C().sel, {static_cast<uint16_t>(Item(i))}));
            out.push_back(ReadPdu(w.start, w.count));
        }
        return out;
    }
    std::vector<Pdu> ItemWrites(int i, Regs (*image)(const Window&, int)) const {
        std::vector<Pdu> out;
        for (const Window& w : C().windows) {
            Regs regs = image(w, i);
            // The select value goes in front and the request starts one register earlier, at the
            // select: an input channel sends 24 registers from 42. The alarm window follows as a
            // separate request from its own start.
            if (w.selected) regs.insert(regs.begin(), static_cast<uint16_t>(Item(i)));
            out.push_back(WritePdu(w.selected ? C().sel : w.start, regs));
        }
        return out;
    }
    std::vector<Pdu> Reads(int items) const {
        // The check of the type in register 29 comes once, before the first item, and not once per
        // item.
        std::vector<Pdu> out = {ModelCheckPdu(29)};
        for (int i = 0; i < items; ++i)
            for (const Pdu& p : ItemReads(i)) out.push_back(p);
        return out;
    }

    void ExpectShown(int i, Regs (*image)(const Window&, int)) {
        SCOPED_TRACE(testing::Message() << "item " << i);
        for (const Window& w : C().windows) {
            const Regs r = image(w, i);
            for (const Slot& s : w.slots) {
                const int id = s.ctrl(i);
                const uint16_t v = r[static_cast<size_t>(s.off)];
                if (s.entries > 0) {
                    // A code the list does not hold must show as no selection, not as some
                    // neighbouring entry.
                    EXPECT_EQ(Selection(page(), id), v < s.entries ? v : -1) << s.label;
                } else if (s.entries == kNumber) {
                    EXPECT_EQ(Text(page(), id), CString::Formatted("%d", v)) << s.label;
                } else {
                    float f;
                    // Puts the high word back above the low one; the memcpy then takes the bits as
                    // a float without converting the number.
                    const uint32_t u = r[static_cast<size_t>(s.off)] | (r[static_cast<size_t>(s.off) + 1] << 16);
                    std::memcpy(&f, &u, 4);
                    EXPECT_EQ(Text(page(), id), CString::Formatted("%.6g", static_cast<double>(f))) << s.label;
                }
            }
        }
    }
    CString Label(int i, const char* row) const {
        // For the first column of the 9-16 page the column text becomes "通道9", and the row label
        // is appended without a space, as in the page's messages.
        return CString::Formatted(C().column, C().shownFirst + i) + row;
    }
    // The int member bound to a control.
    int* MemberOf(int ctrl) {
        // The plan is only filled with the page's field descriptions and never run, so this sends
        // nothing.
        CPagePlan plan(CPagePlan::kRead);
        page().DescribeExchange(plan);
        int* found = nullptr;
        plan.ForEachField([&](const CRegField& f) {
            // The first field bound to the control wins. A field without a key is looked up as "".
            // The result stays null when no field has the control or the member is not an int, so
            // callers must check it.
            if (f.Control() == ctrl && !found) found = f.FindMember(f.Key() ? f.Key() : "").pInt;
        });
        return found;
    }

    // GoogleTest builds a new fixture for each test, so each test starts with pages that have read
    // nothing.
    Pages pages;
};

TEST_P(PatrolItemPage, ReadSelectsEachItemBeforeItsWindowsAndShowsThem) {
    LoadAll(Image);
    Read(page());
    // Compares the whole sequence, so an extra, missing or reordered request fails: the LJ00 input
    // page gives 1 + 8 * 3 = 25.
    EXPECT_EQ(Pdus(), Reads(C().items));
    EXPECT_TRUE(Boxes().empty());
    for (int i = 0; i < C().items; ++i) ExpectShown(i, Image);
    EXPECT_TRUE(page().GetDlgItem(1087)->IsWindowEnabled());
    EXPECT_TRUE(page().GetDlgItem(1022)->IsWindowEnabled());
}

TEST_P(PatrolItemPage, WriteSendsSelectAndWindowInOneRequestPerItem) {
    LoadAll(Image);
    Read(page());
    // The page now holds the only copy of the values, and the instrument is all zeros.
    ClearItems();
    ClearAll();
    Write(page());
    std::vector<Pdu> want = {ModelCheckPdu(29)};
    for (int i = 0; i < C().items; ++i)
        for (const Pdu& p : ItemWrites(i, Image)) want.push_back(p);
    EXPECT_EQ(Pdus(), want);
    EXPECT_EQ(Boxes(), Texts({"写入成功"}));
    for (int i = 0; i < C().items; ++i)
        for (const Window& w : C().windows) EXPECT_EQ(Stored(w, i), Image(w, i)) << "item " << i;
}

// Lists showing no selection must not stop this write: the page keeps the code it read and sends
// it back. A list that was never given a code does stop it, as the test of unchosen lists shows.
TEST_P(PatrolItemPage, ReadThenWriteLeavesTheInstrumentUnchanged) {
    LoadAll(OddImage);
    Read(page());
    for (int i = 0; i < C().items; ++i) ExpectShown(i, OddImage);
    ClearItems();
    Write(page());
    // The boxes were not cleared after the read, so this also demands that the read raised none.
    EXPECT_EQ(Boxes(), Texts({"写入成功"}));
    for (int i = 0; i < C().items; ++i)
        for (const Window& w : C().windows) EXPECT_EQ(Stored(w, i), OddImage(w, i)) << "item " << i;
}

TEST_P(PatrolItemPage, FailureInsideTheLoopShowsTheItemsReadBeforeIt) {
    LoadAll(Image);
    // The second item's first window fails (function 3: the model check, the first item's windows).
    const int skip = 1 + static_cast<int>(C().windows.size());
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, skip});
    Read(page());
    // One item in full, then the second item's select and the read that fails. Nothing may follow:
    // no retry, no later window and no later item.
    std::vector<Pdu> want = Reads(1);
    want.push_back(WritePdu(C().sel, {static_cast<uint16_t>(Item(1))}));
    want.push_back(ReadPdu(C().windows[0].start, C().windows[0].count));
    EXPECT_EQ(Pdus(), want);
    EXPECT_EQ(Boxes(), Texts({"CRC校验错"}));
    ExpectShown(0, Image);
    // The second item's first list is still unchosen, as nothing of that item arrived.
    EXPECT_EQ(Selection(page(), C().windows[0].slots[0].ctrl(1)), -1);
    EXPECT_TRUE(page().GetDlgItem(1087)->IsWindowEnabled());
    EXPECT_TRUE(page().GetDlgItem(1022)->IsWindowEnabled());
}

TEST_P(PatrolItemPage, FailedWriteStopsAtItsItemWithoutSuccess) {
    LoadAll(Image);
    Read(page());
    ClearItems();
    ClearAll();
    // The second item's first request gets a reply from another address.
    sim.InjectFault({sim::Fault::kWrongAddress, 0, 50, 0x10, static_cast<int>(C().windows.size())});
    Write(page());
    EXPECT_EQ(Boxes(), Texts({"接收数据错误"}));
    std::vector<Pdu> want = {ModelCheckPdu(29)};
    for (const Pdu& p : ItemWrites(0, Image)) want.push_back(p);
    want.push_back(ItemWrites(1, Image)[0]);
    EXPECT_EQ(Pdus(), want);
    // The first item stays written, since nothing is rolled back. The second is checked in neither
    // loop, because its request went out and only the reply was bad. From the third on, all
    // registers must still be zero.
    for (const Window& w : C().windows) EXPECT_EQ(Stored(w, 0), Image(w, 0));
    for (int i = 2; i < C().items; ++i)
        for (const Window& w : C().windows)
            EXPECT_EQ(Stored(w, i), Regs(static_cast<size_t>(w.count), 0)) << "item " << i;
}

TEST_P(PatrolItemPage, OtherInstrumentTypeGetsItsMismatchTextAndNothingElse) {
    LoadAll(Image);
    // Replaces the type code the model check reads, so that it no longer matches the page's model.
    sim.SetReg(29, 0);
    Read(page());
    Write(page());
    const CString text = TypeRowOf(C().model).mismatch;
    // One box from the read and one from the write, each ending after its model check.
    EXPECT_EQ(Boxes(), (std::vector<CString>{text, text}));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(29), ModelCheckPdu(29)}));
    EXPECT_EQ(Selection(page(), C().windows[0].slots[0].ctrl(0)), -1);
}

TEST_P(PatrolItemPage, ListWithNothingChosenStopsTheWriteBeforeAnyItem) {
    // Before any read every list is unchosen: the first one is named.
    Write(page());
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, "请选择" + Label(0, C().windows[0].slots[0].label));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    // The lists are checked after the type of the instrument but before the first item, so a
    // refused write leaves no item half done.
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(29)}));

    // After a read, the last list of the last item without a choice (as a file can leave it).
    LoadAll(Image);
    Read(page());
    const int last = C().items - 1;
    const Window& w = C().windows.back();
    const Slot* list = nullptr;
    // Without a break the loop ends on the last list of the window; on the LJ00 input page that is
    // the second alarm type.
    for (const Slot& s : w.slots)
        if (s.entries > 0) list = &s;
    ASSERT_NE(list, nullptr);
    int* member = MemberOf(list->ctrl(last));
    ASSERT_NE(member, nullptr);
    *member = -1;
    // Passes the -1 on to the control, so that the list itself has nothing chosen when the write
    // starts.
    page().UpdateData(FALSE);
    ClearAll();
    Write(page());
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择" + Label(last, list->label)}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(29)}));
}

// The input pages hold the one number of these pages, the filter coefficient.
class PatrolInputPage : public PatrolItemPage {};

TEST_P(PatrolInputPage, NumberTheRegisterCannotHoldStopsTheWrite) {
    const Slot* number = nullptr;
    for (const Slot& s : C().windows[0].slots)
        if (s.entries == kNumber) number = &s;
    ASSERT_NE(number, nullptr);
    LoadAll(Image);
    Read(page());
    ClearItems();
    ClearAll();
    // One more than a byte holds, typed in the second item, so the message must name that item and
    // not the first.
    ASSERT_TRUE(headless::Type(page(), number->ctrl(1), "256"));
    Write(page());
    EXPECT_EQ(Boxes(), (std::vector<CString>{Label(1, number->label) + "超出范围(0～255)"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(29)}));
    // The upper limit itself must be accepted, and correcting the text is enough for the next
    // write to pass.
    ASSERT_TRUE(headless::Type(page(), number->ctrl(1), "255"));
    ClearAll();
    Write(page());
    EXPECT_EQ(Boxes(), Texts({"写入成功"}));
}

TEST_P(PatrolItemPage, TextThatIsNotANumberEndsTheWrite) {
    LoadAll(Image);
    Read(page());
    ClearItems();
    ClearAll();
    const Slot& f = C().windows.back().slots.back();
    ASSERT_EQ(f.entries, kFloat);
    // The bad text is in the last field of the last item, so a page that converted fields while
    // sending would already have written the earlier ones.
    ASSERT_TRUE(headless::Type(page(), f.ctrl(C().items - 1), "1,5"));
    Write(page());
    EXPECT_EQ(Boxes(), Texts({"请输入一个数字。"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(29)}));
    // The first item, which has only good values, must be untouched as well.
    EXPECT_EQ(Stored(C().windows[0], 0), Regs(static_cast<size_t>(C().windows[0].count), 0));
}

// The template and the description were written apart: every control is there, of the kind
// its binding needs, with as many entries as the list must hold; nothing overlaps.
TEST_P(PatrolItemPage, TemplateHoldsEveryDescribedControlWithoutOverlaps) {
    const DlgTemplate* t = FindDlgTemplate(page().GetTemplateId());
    ASSERT_NE(t, nullptr);
    auto find = [t](int id) { return pagetest::FindControl(*t, id); };
    for (int i = 0; i < C().items; ++i)
        for (const Window& w : C().windows)
            for (const Slot& s : w.slots) {
                const int id = s.ctrl(i);
                const DlgControl* d = find(id);
                ASSERT_NE(d, nullptr) << s.label << " " << i;
                EXPECT_EQ(d->kind, s.entries > 0 ? WndKind::ComboList : WndKind::Edit) << s.label << " " << i;
                if (s.entries > 0) {
                    // Counts the entries of the shown control rather than of the template, so
                    // entries the page fills in for its model are included.
                    EXPECT_EQ(static_cast<int>(page().GetDlgItem(id)->m_hWnd->items.size()), s.entries)
                        << s.label << " " << i;
                }
            }
    pagetest::ExpectReadWriteButtons(*t);
    pagetest::ExpectControlsApart(*t, {.groupsHold = true});
}

// Becomes the suffix of the test's name, so case names must be unique and made of letters, digits
// and underscores.
std::string CaseName(const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(PatrolPages, PatrolItemPage, ::testing::ValuesIn(kCases), CaseName);

std::vector<PageCase> InputCases() {
    std::vector<PageCase> out;
    for (const PageCase& c : kCases)
        if (c.sel == 42) out.push_back(c);
    return out;
}

// Runs only the tests declared for PatrolInputPage; those of its base class are not repeated here.
INSTANTIATE_TEST_SUITE_P(PatrolPages, PatrolInputPage, ::testing::ValuesIn(InputCases()), CaseName);

}  // namespace

// On the 8-channel input pages each channel's alarm fields stand under its column above.
TEST(PatrolInputTemplate, AlarmColumnsStandUnderTheChannelColumns) {
    CLedXjAiDlg first;
    CLedXjAi2Dlg second;
    for (const DlgTemplate& t : {*FindDlgTemplate(CLedXjAiDlg::IDD), *FindDlgTemplate(CLedXjAi2Dlg::IDD)}) {
        const UINT id = t.id;
        for (int k = 0; k < 8; ++k) {
            const DlgControl* channel = pagetest::FindControl(t, 1099 + k);  // 通道开关
            // The alarm ids run through the six fields of one channel before the next begins,
            // while the channel switches are numbered consecutively: column 2 pairs 1101 with
            // 1307.
            const DlgControl* alarm = pagetest::FindControl(t, 1295 + 6 * k);  // 第1报警类型
            ASSERT_TRUE(channel && alarm) << id << " column " << k;
            EXPECT_EQ(alarm->x, channel->x) << id << " column " << k;
            EXPECT_EQ(alarm->cx, channel->cx) << id << " column " << k;
        }
    }
}
