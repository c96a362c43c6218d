// The LCD alarm and output pages against the simulator, whose select
// register shows one contact or output at a time. One table of cases, one
// per page class and type: the requests of a read and of a write, values
// through the registers and controls, a failure inside the item loop, the
// checks that stop a write, and the page templates.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/types/typerow.h"
#include "pages/lcd/lcdgasalmdlg.h"
#include "pages/lcd/lcdgasaodlg.h"
#include "pages/lcd/lcdjlyalmcfg.h"
#include "pages/lcd/lcdjlyaocfgdlg.h"
#include "pages/lcd/lcdllaodlg.h"
#include "pages/lcd/lcdmanalmdlg.h"
#include "pages/lcd/lcdmanaodlg.h"
#include "pages/lcd/lcdmpidalmdlg.h"
#include "pages/lcd/lcdmpidaodlg.h"
#include "pages/lcd/lcdpidalmdlg.h"
#include "pages/lcd/lcdpidaodlg.h"
#include "pages/lcd/lcdrjyalmdlg.h"
#include "pages/lcd/lcdrjyaodlg.h"
#include "pages/lcd/lcdrlalmdlg.h"
#include "pages/lcd/lcdspidalmdlg.h"
#include "pages/lcd/lcdspidaodlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/templatechecks.h"
#include "tests/sim/modelbanks.h"

namespace {

using Pdu = std::vector<uint8_t>;

// The fixture owns one of these, so a test constructs all the pages but shows only the one its
// case picks.
struct Pages {
    CLcdPidAlmDlg pidAlm;
    CLcdManAlmDlg manAlm;
    CLcdRjyAlmDlg rjyAlm;
    CLcdMPidAlmDlg mpidAlm;
    CLcdsPidAlmDlg spidAlm;
    CLcdJlyAlmCfg jlyAlm;
    CLcdRLAlmDlg rlAlm;
    CLcdGasAlmDlg gasAlm;
    CLcdPidAoDlg pidAo;
    CLcdManAoDlg manAo;
    CLcdRjyAoDlg rjyAo;
    CLcdMPidAoDlg mpidAo;
    CLcdsPidAoDlg spidAo;
    CLcdJlyAoCfgDlg jlyAo;
    CLcdLLAoDlg llAo;
    CLcdGasAoDlg gasAo;
};

// Controls of one item: the lists of registers S+1 and S+2 and the edits of the floats at S+3
// and S+5 (0: not shown).
struct ItemCtrls {
    int list1, list2, float1, float2;
};

struct PageCase {
    const char* name;
    TypeId model;
    CRegPage& (*page)(Pages&);
    bool alarm;       // alarm page (select 55) or output page (select 62)
    // Drives the loops of the tests and the expected requests. It can be smaller than the number
    // of items the page class supports: the same output page has three on the NS00 and four on the
    // GA00.
    int items;        // items the instrument's exchange reaches
    bool list1Shown;  // the alarm input list is missing on one page
    // Given per item because some alarm pages offer different types per contact. Where the first
    // list is not shown, 256 stands for every value the low byte can take.
    std::vector<int> entries1, entries2;  // entries of the two lists, per item
    // Names the first list the page checks. For the page without input lists that is the alarm
    // type, and one page numbers its rows with a different word.
    const char* firstUnchosen;  // message of a write before anything was read or chosen
};

int Sel(const PageCase& c) { return c.alarm ? 55 : 62; }

// Alarm controls run in columns with consecutive ids, while the two edits of an output alternate.
// Item index 2 has 1259, 1265, 1271 and 1277 on an alarm page, and 1288, 1284, 1294 and 1295 on an
// output page.
ItemCtrls Ctrls(const PageCase& c, int i) {
    if (c.alarm) return {c.list1Shown ? 1257 + i : 0, 1263 + i, 1269 + i, 1275 + i};
    return {1286 + i, 1282 + i, 1290 + 2 * i, 1291 + 2 * i};
}

std::vector<uint16_t> F(float f) { return pagetest::FloatRegs(f); }

// Item i's six window registers: list codes the lists hold, and two floats.
struct ItemImage {
    uint16_t code1, code2;
    float f1, f2;
    // Register order of the window: the two codes, then the words of each float, six registers in
    // all.
    std::vector<uint16_t> Regs() const {
        std::vector<uint16_t> r = {code1, code2};
        for (float f : {f1, f2})
            for (uint16_t w : F(f)) r.push_back(w);
        return r;
    }
};

// The modulo keeps each code inside its list, and the offsets make neighbouring items differ. Item
// 5 of PidAlm gets 6 % 2 = 0 and 7 % 11 = 7, with the floats 6.5 and -1.5. The floats are exact in
// binary, so their text is exact too.
ItemImage Image(const PageCase& c, int i) {
    const size_t k = static_cast<size_t>(i);
    return {static_cast<uint16_t>((i + 1) % c.entries1[k]), static_cast<uint16_t>((i + 2) % c.entries2[k]),
            1.5f + static_cast<float>(i), -0.25f * static_cast<float>(i + 1)};
}

std::vector<int> Same(int n, int entries) { return std::vector<int>(static_cast<size_t>(n), entries); }

// Page classes that serve two types appear once for each, since their lists or item counts can
// depend on the type. The entry counts are compared with the lists of the opened page, so a change
// to a list has to be made here too.
const std::vector<PageCase> kCases = {
    {"PidAlm", TypeId::GE00, [](Pages& p) -> CRegPage& { return p.pidAlm; }, true, 6, true, Same(6, 2),
     {11, 11, 14, 13, 11, 11}, "请选择触点1输入通道"},
    {"ManAlm", TypeId::GH00, [](Pages& p) -> CRegPage& { return p.manAlm; }, true, 6, true, Same(6, 2),
     {4, 4, 6, 6, 4, 4}, "请选择触点1输入通道"},
    {"RjyAlm", TypeId::GK20, [](Pages& p) -> CRegPage& { return p.rjyAlm; }, true, 6, true, Same(6, 6), Same(6, 3),
     "请选择触点1输入通道"},
    {"MPidAlmGC00", TypeId::GC00, [](Pages& p) -> CRegPage& { return p.mpidAlm; }, true, 6, true, Same(6, 4),
     {11, 11, 12, 12, 12, 12}, "请选择触点1输入通道"},
    {"MPidAlmGF00", TypeId::GF00, [](Pages& p) -> CRegPage& { return p.mpidAlm; }, true, 6, true, Same(6, 4),
     {11, 11, 12, 12, 12, 12}, "请选择触点1输入通道"},
    {"sPidAlm", TypeId::NU00, [](Pages& p) -> CRegPage& { return p.spidAlm; }, true, 2, false, Same(2, 256), Same(2, 11),
     "请选择触点1报警类型"},
    {"JlyAlmNS00", TypeId::NS00, [](Pages& p) -> CRegPage& { return p.jlyAlm; }, true, 6, true, Same(6, 3), Same(6, 3),
     "请选择触点1输入通道"},
    {"JlyAlmGA00", TypeId::GA00, [](Pages& p) -> CRegPage& { return p.jlyAlm; }, true, 6, true, Same(6, 4), Same(6, 3),
     "请选择触点1输入通道"},
    {"RLAlm", TypeId::GE00, [](Pages& p) -> CRegPage& { return p.rlAlm; }, true, 6, true, Same(6, 5), Same(6, 3),
     "请选择通道1输入通道"},
    {"GasAlm", TypeId::GE00, [](Pages& p) -> CRegPage& { return p.gasAlm; }, true, 6, true, Same(6, 6), Same(6, 9),
     "请选择触点1输入通道"},
    {"PidAo", TypeId::GE00, [](Pages& p) -> CRegPage& { return p.pidAo; }, false, 4, true, Same(4, 4), Same(4, 7),
     "请选择输出1输入通道"},
    {"ManAo", TypeId::GH00, [](Pages& p) -> CRegPage& { return p.manAo; }, false, 4, true, Same(4, 3), Same(4, 7),
     "请选择输出1输入通道"},
    {"RjyAo", TypeId::GK20, [](Pages& p) -> CRegPage& { return p.rjyAo; }, false, 4, true, Same(4, 6), Same(4, 7),
     "请选择输出1输入通道"},
    {"MPidAoGC00", TypeId::GC00, [](Pages& p) -> CRegPage& { return p.mpidAo; }, false, 4, true, Same(4, 5), Same(4, 7),
     "请选择输出1输入通道"},
    {"MPidAoGF00", TypeId::GF00, [](Pages& p) -> CRegPage& { return p.mpidAo; }, false, 4, true, Same(4, 5), Same(4, 7),
     "请选择输出1输入通道"},
    {"sPidAo", TypeId::NU00, [](Pages& p) -> CRegPage& { return p.spidAo; }, false, 2, true, Same(2, 3), Same(2, 7),
     "请选择输出1输入通道"},
    {"JlyAoNS00", TypeId::NS00, [](Pages& p) -> CRegPage& { return p.jlyAo; }, false, 3, true, Same(3, 3), Same(3, 7),
     "请选择输出1输入通道"},
    {"JlyAoGA00", TypeId::GA00, [](Pages& p) -> CRegPage& { return p.jlyAo; }, false, 4, true, Same(4, 4), Same(4, 7),
     "请选择输出1输入通道"},
    {"LLAo", TypeId::GE00, [](Pages& p) -> CRegPage& { return p.llAo; }, false, 4, true, Same(4, 6), Same(4, 7),
     "请选择输出1输入通道"},
    {"GasAo", TypeId::GE00, [](Pages& p) -> CRegPage& { return p.gasAo; }, false, 4, true, Same(4, 6), Same(4, 7),
     "请选择输出1输入通道"},
};

// Has to stay in the namespace of PageCase, where GoogleTest looks it up; otherwise the parameter
// is printed as bytes.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

// ---- fixture ---------------------------------------------------------------------------------

class LcdItemPage : public PageSimTest, public ::testing::WithParamInterface<PageCase> {
protected:
    // The type is set before the page opens, because opening fits the lists to it. Clearing the
    // requests comes last, so the tests count from their first click.
    void SetUp() override {
        PageSimTest::SetUp();
        const PageCase& c = GetParam();
        UseModel(c.model);
        // The instrument holds as many items as the exchange reaches: a select beyond them fails.
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(c.model), static_cast<uint16_t>(Sel(c))));
        Show(page());
        ClearRequests();
    }
    CRegPage& page() { return GetParam().page(pages); }
    // The select register, 55 or 62. The item's window begins one register above it.
    int S() const { return Sel(GetParam()); }

    void Load(int i, const std::vector<uint16_t>& regs) {
        sim.SetItemRegs(static_cast<uint16_t>(S()), i, static_cast<uint16_t>(S() + 1), regs);
    }
    // Reads the simulator's own registers, so it shows what really arrived and not what the page
    // believes it sent.
    std::vector<uint16_t> Stored(int i) const {
        return sim.GetItemRegs(static_cast<uint16_t>(S()), i, static_cast<uint16_t>(S() + 1), 6);
    }
    void LoadImages() {
        for (int i = 0; i < GetParam().items; ++i) Load(i, Image(GetParam(), i).Regs());
    }
    // Run between a read and a write: whatever is nonzero afterwards was put there by the write.
    void ClearItems() {
        for (int i = 0; i < GetParam().items; ++i) Load(i, std::vector<uint16_t>(6, 0));
    }
    Pdu SelectPdu(int i) const { return pagetest::SelectPdu(S(), i); }
    Pdu WindowReadPdu() const { return ReadPdu(S() + 1, 6); }
    Pdu ItemWritePdu(int i, const std::vector<uint16_t>& regs) const { return pagetest::SelectWritePdu(S(), i, regs); }
    // A type check, then a select and a window read per item: thirteen requests for six items.
    // Failure tests pass the number of items reached.
    std::vector<Pdu> ExpectedReads(int items) const {
        std::vector<Pdu> out = {ModelCheckPdu(39)};
        for (int i = 0; i < items; ++i) {
            out.push_back(SelectPdu(i));
            out.push_back(WindowReadPdu());
        }
        return out;
    }
    // Item i as its controls show it.
    void ExpectShown(int i, const ItemImage& img) {
        SCOPED_TRACE(testing::Message() << "item " << i);
        const ItemCtrls k = Ctrls(GetParam(), i);
        // The page without input lists has nothing to compare here; the code still travels, which
        // the write tests see in the registers.
        if (k.list1) {
            EXPECT_EQ(Selection(page(), k.list1), img.code1);
        }
        EXPECT_EQ(Selection(page(), k.list2), img.code2);
        EXPECT_EQ(Text(page(), k.float1), CString::Formatted("%.6g", static_cast<double>(img.f1)));
        EXPECT_EQ(Text(page(), k.float2), CString::Formatted("%.6g", static_cast<double>(img.f2)));
    }
    // The int member the page binds to a list.
    int* MemberOf(int ctrl) {
        CPagePlan plan(CPagePlan::kRead);
        page().DescribeExchange(plan);
        int* found = nullptr;
        plan.ForEachField([&](const CRegField& f) {
            if (f.Control() == ctrl && !found) found = f.FindMember(f.Key()).pInt;
        });
        return found;
    }
    void Read() { ASSERT_TRUE(headless::Click(page(), 1087)); }
    // These pages write with 1022, where the input pages use 1023.
    void Write() { ASSERT_TRUE(headless::Click(page(), 1022)); }

    Pages pages;
};

TEST_P(LcdItemPage, ReadSelectsEachItemBeforeItsWindowAndShowsIt) {
    const PageCase& c = GetParam();
    LoadImages();
    Read();
    EXPECT_EQ(Pdus(), ExpectedReads(c.items));
    EXPECT_TRUE(Boxes().empty());
    for (int i = 0; i < c.items; ++i) ExpectShown(i, Image(c, i));
}

TEST_P(LcdItemPage, WriteSendsSelectAndWindowInOneRequestPerItem) {
    const PageCase& c = GetParam();
    LoadImages();
    Read();
    ClearItems();
    ClearRequests();
    Write();
    std::vector<Pdu> want = {ModelCheckPdu(39)};
    // Select and window go out in one request, while a read needs two per item.
    for (int i = 0; i < c.items; ++i) want.push_back(ItemWritePdu(i, Image(c, i).Regs()));
    EXPECT_EQ(Pdus(), want);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
}

// Codes no list holds, float bit patterns of every kind: a read and a write put back what was there.
TEST_P(LcdItemPage, ReadThenWriteLeavesTheInstrumentUnchanged) {
    const PageCase& c = GetParam();
    std::vector<std::vector<uint16_t>> before;
    for (int i = 0; i < c.items; ++i) {
        // The first code is the first one past the list, plus the item number: with 6 entries,
        // item 2 gets 8. The floats are a NaN with extra bits (0x7FC00001) and the most negative
        // finite value (0xFF7FFFFF). Rebuilding either from the six digits in its edit would
        // change the bits, so the page has to keep the original value.
        std::vector<uint16_t> regs = {static_cast<uint16_t>(c.entries1[static_cast<size_t>(i)] % 256 + i),
                                      static_cast<uint16_t>(200 + i), 0x0001, 0x7FC0, 0xFFFF, 0xFF7F};
        if (i == 1) regs = {0, 0, 0x0000, 0x8000, 0xCCCD, 0x3DCC};  // -0.0 and 0.1f
        // Without this the hidden code of item 0 would be 256 % 256 + 0 = 0, the value it starts
        // with, and the test would prove nothing. 255 is the largest the low byte holds.
        if (i == 0 && !c.list1Shown) regs[0] = 255;
        Load(i, regs);
        before.push_back(regs);
    }
    Read();
    for (int i = 0; i < c.items; ++i) {
        const ItemCtrls k = Ctrls(c, i);
        // Item 1 holds code 0 in both registers, which is a real entry, so only the other items
        // must show no selection.
        if (i != 1 && k.list1) {
            EXPECT_EQ(Selection(page(), k.list1), -1) << "item " << i;
        }
        if (i != 1) {
            EXPECT_EQ(Selection(page(), k.list2), -1) << "item " << i;
        }
    }
    ClearItems();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    for (int i = 0; i < c.items; ++i) EXPECT_EQ(Stored(i), before[static_cast<size_t>(i)]) << "item " << i;
}

TEST_P(LcdItemPage, HighByteOfAListRegisterIsIgnoredAndWrittenAsZero) {
    const PageCase& c = GetParam();
    LoadImages();
    std::vector<uint16_t> regs = Image(c, 0).Regs();
    // Marks the high byte and leaves the code alone: code 1 becomes 0xA501, must still select
    // entry 1, and must come back as 0x0001.
    regs[0] |= 0xA500;
    regs[1] |= 0x5A00;
    Load(0, regs);
    Read();
    ExpectShown(0, Image(c, 0));
    ClearItems();
    Write();
    EXPECT_EQ(Stored(0), Image(c, 0).Regs());
}

TEST_P(LcdItemPage, FailureInsideTheLoopShowsTheItemsReadBeforeIt) {
    const PageCase& c = GetParam();
    LoadImages();
    // The second item's window fails (function 3: model check, first window, then this one).
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, 2});
    Read();
    // The window request of the second item was sent and only its reply was bad, so it belongs to
    // the expected list: five requests.
    std::vector<Pdu> want = ExpectedReads(2);
    EXPECT_EQ(Pdus(), want);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    ExpectShown(0, Image(c, 0));
    const ItemCtrls k = Ctrls(c, 1);
    // The failed item keeps its initial state instead of showing half of a window.
    EXPECT_EQ(Selection(page(), k.list2), -1);
    EXPECT_EQ(Text(page(), k.float1), "0");

    // The select of the second item fails: the loop ends there too.
    ClearRequests();
    headless::ClearMessageBoxes();
    // During a read the function 0x10 requests are the selects, one per item, so skipping one hits
    // the select of the second item.
    sim.InjectFault({sim::Fault::kException, 4, 50, 0x10, 1});
    Read();
    // Without a confirmed select the window could belong to another item, so its read must not be
    // sent: the same list as before, less its last request.
    want.pop_back();
    EXPECT_EQ(Pdus(), want);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
}

TEST_P(LcdItemPage, FailedWriteStopsAtItsItemWithoutSuccess) {
    const PageCase& c = GetParam();
    LoadImages();
    Read();
    ClearItems();
    ClearRequests();
    sim.InjectFault({sim::Fault::kWrongAddress, 0, 50, 0x10, 1});  // the second item's request
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"接收数据错误"}));
    // Both requests carry full windows, and the list ends at the failing item although more may
    // remain.
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), ItemWritePdu(0, Image(c, 0).Regs()),
                                        ItemWritePdu(1, Image(c, 1).Regs())}));
    EXPECT_EQ(Stored(0), Image(c, 0).Regs());
    // The failing item's request reached the instrument (only its reply was wrong); none after it.
    for (int i = 2; i < c.items; ++i) EXPECT_EQ(Stored(i), std::vector<uint16_t>(6, 0)) << "item " << i;
}

TEST_P(LcdItemPage, OtherInstrumentTypeGetsItsMismatchTextAndNothingElse) {
    LoadImages();
    // Zero in the type register stands for an instrument that is not the page's own type.
    sim.SetReg(39, 0);
    Read();
    Write();
    const CString text = TypeRowOf(GetParam().model).mismatch;
    EXPECT_EQ(Boxes(), (std::vector<CString>{text, text}));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), ModelCheckPdu(39)}));
    // The simulator holds valid images, so a page that read on after the mismatch would show a
    // selection here.
    EXPECT_EQ(Selection(page(), Ctrls(GetParam(), 0).list2), -1);
}

TEST_P(LcdItemPage, ListWithNothingChosenStopsTheWriteBeforeAnyItem) {
    Write();
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    // The type check passes first, then the first list without a selection refuses the write.
    EXPECT_EQ(headless::MessageBoxes()[0].text, GetParam().firstUnchosen);
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));

    // After a read, one list of the last item without a choice (as a configuration file can
    // leave it): refused with that item's label, and nothing goes out.
    LoadImages();
    Read();
    const PageCase& c = GetParam();
    // Using the last item shows that the lists of all items are checked before the first request:
    // the items before it are complete and still must not go out.
    const int last = c.items - 1;
    int* member = MemberOf(Ctrls(c, last).list2);
    ASSERT_NE(member, nullptr);
    *member = -1;
    // Moves the -1 from the member into the list. The click takes the controls' state back into
    // the members, so without this step the old selection would return.
    page().UpdateData(FALSE);
    ClearRequests();
    headless::ClearMessageBoxes();
    Write();
    // RLAlm calls its rows by another word, and the message has to use the label the user sees on
    // that page.
    const char* column = std::string(c.name) == "RLAlm" ? "通道" : "触点";
    const CString label = c.alarm ? CString::Formatted("请选择%s%d报警类型", column, last + 1)
                                  : CString::Formatted("请选择输出%d输出类型", last + 1);
    EXPECT_EQ(Boxes(), (std::vector<CString>{label}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
}

TEST_P(LcdItemPage, TextThatIsNotANumberEndsTheWrite) {
    LoadImages();
    Read();
    ClearItems();
    ClearRequests();
    // The last edit of the last item, so the earlier fields have already been converted when this
    // one fails. The comma makes it invalid, as only a point is accepted.
    ASSERT_TRUE(headless::Type(page(), Ctrls(GetParam(), GetParam().items - 1).float2, "1,5"));
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请输入一个数字。"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
    EXPECT_EQ(Stored(0), std::vector<uint16_t>(6, 0));
}

// The template and the description were written apart: every described control is there, of
// the kind its binding needs, with the entries the list must hold; nothing overlaps.
TEST_P(LcdItemPage, TemplateHoldsEveryDescribedControlWithoutOverlaps) {
    const PageCase& c = GetParam();
    const DlgTemplate* t = FindDlgTemplate(page().GetTemplateId());
    ASSERT_NE(t, nullptr);
    auto find = [t](int id) { return pagetest::FindControl(*t, id); };
    for (int i = 0; i < c.items; ++i) {
        const ItemCtrls k = Ctrls(c, i);
        for (int id : {k.list1, k.list2}) {
            // Skips the list that the page does not show.
            if (id == 0) continue;
            const DlgControl* d = find(id);
            ASSERT_NE(d, nullptr) << id;
            EXPECT_EQ(d->kind, WndKind::ComboList) << id;
        }
        EXPECT_EQ(Selection(page(), k.list2), -1);
        // Counts the entries of the opened control and not of the template, because some pages
        // refill their lists by type when they open: three inputs on the NS00, four on the GA00.
        CWnd* list2 = page().GetDlgItem(k.list2);
        ASSERT_NE(list2, nullptr);
        EXPECT_EQ(static_cast<int>(list2->m_hWnd->items.size()), c.entries2[static_cast<size_t>(i)]) << "item " << i;
        if (k.list1) {
            CWnd* list1 = page().GetDlgItem(k.list1);
            ASSERT_NE(list1, nullptr);
            EXPECT_EQ(static_cast<int>(list1->m_hWnd->items.size()), c.entries1[static_cast<size_t>(i)])
                << "item " << i;
        }
        for (int id : {k.float1, k.float2}) {
            const DlgControl* d = find(id);
            ASSERT_NE(d, nullptr) << id;
            EXPECT_EQ(d->kind, WndKind::Edit) << id;
        }
    }
    // Called without an id, unlike for the input pages, which name 1023 as their write button.
    pagetest::ExpectReadWriteButtons(*t);
    EXPECT_EQ(t->caption, c.alarm ? "报警参数" : "输出参数");
    pagetest::ExpectControlsApart(*t);
}

// Becomes part of the test name, so the names in kCases must be unique and hold only letters,
// digits and underscores. A class that appears for two types therefore carries the type in its
// name.
std::string CaseName(const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(LcdPages, LcdItemPage, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
