// The flow meters' input, alarm and output pages against the simulator:
// every channel, contact or output behind its select register. One table row
// per page and model gives the page's window; the tests run every row for
// the request sequences of a read and a write, values and codes no list
// holds coming back unchanged, a failure part-way, the entries that stop a
// write, and the type check. The lists that differ by model follow.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/types/typerow.h"
#include "pages/flow/lcdllalmdlg.h"
#include "pages/flow/mf3almdlg.h"
#include "pages/flow/mf3aodlg.h"
#include "pages/flow/mfaidlg.h"
#include "pages/flow/mfaodlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/templatechecks.h"
#include "tests/sim/modelbanks.h"

namespace {

using pagetest::FloatRegs;
using pagetest::Pdu;
using pagetest::Regs;

// One object of each page per test. A case picks the one it needs, so no values carry over from
// one test to the next.
struct Pages {
    CMfAiDlg mfAi;
    CMF3AlmDlg mf3Alm;
    CLcdLLAlmDlg llAlm;
    CMF3AoDlg mf3Ao;
    CMfAoDlg mfAo;
};

// One register of an item's window: a list of n entries (n > 0), a byte (0) or the first
// register of a float pair (-1).
constexpr int kByte = 0, kFloat = -1;

// Describes a page by its register window, from which the fixture derives test data, expected
// requests and control checks. A new page or model needs a row here and, if its controls differ, a
// new ctrl function.
struct SelectCase {
    const char* name;
    TypeId model;
    // A function and not a reference, because the table is built before any fixture, and so any
    // page object, exists.
    CFlowPage& (*page)(Pages&);
    int sel;
    int items;
    int writeId;
    // Per window register from sel + 1: kFloat, kByte or the entries of its list, and the
    // control of item 0 that shows it (0 for the second register of a float).
    std::vector<int> fields;
    // Takes the absolute register number and the item counted from 0. For a float, pass its first
    // register.
    std::function<int(int reg, int item)> ctrl;
    const char* firstList;  // message of a write with nothing chosen
};

CFlowPage& MfAi(Pages& p) { return p.mfAi; }
CFlowPage& Mf3Alm(Pages& p) { return p.mf3Alm; }
CFlowPage& LlAlm(Pages& p) { return p.llAlm; }
CFlowPage& Mf3Ao(Pages& p) { return p.mf3Ao; }
CFlowPage& MfAo(Pages& p) { return p.mfAo; }

// Floats start at the odd registers 45 to 57. The second register of a float has no case and would
// land in the default meant for 59, so callers must skip it.
int AiCtrl(int reg, int ch) {
    using P = CMfAiDlg;
    switch (reg) {
    case 41: return P::kSignalCtrl[ch];
    case 42: return P::kUnitCtrl[ch];
    case 43: return P::kFilterCtrl[ch];
    case 44: return P::kPointCtrl[ch];
    case 45: return P::kLowCtrl[ch];
    case 47: return P::kRangeCtrl[ch];
    case 49: return P::kBCtrl[ch];
    case 51: return P::kKCtrl[ch];
    case 53: return P::kBangLowCtrl[ch];
    case 55: return P::kBangRangeCtrl[ch];
    case 57: return P::kCutoffCtrl[ch];
    default: return P::kSumFuncCtrl[ch];
    }
}
// Control numbers run in blocks of six, one per contact: register 62 of contact 6 gives 1263 + 5 =
// 1268. Pages with two contacts use the first two of each block.
int AlmCtrl(int reg, int c) { return (reg == 61 ? 1257 : reg == 62 ? 1263 : reg == 63 ? 1269 : 1275) + c; }
// The float controls come in interleaved pairs. Registers 70 and 72 of output 4 give 1296 and
// 1297, and the pairs for registers 74 and 76 start right after, at 1298.
int AoCtrl(int reg, int o) {
    switch (reg) {
    case 68: return 1286 + o;
    case 69: return 1282 + o;
    case 70: return 1290 + 2 * o;
    case 72: return 1291 + 2 * o;
    case 74: return 1298 + 2 * o;
    default: return 1299 + 2 * o;
    }
}

// Window registers 41..59 of the four-channel input page; channel 1's signal list is shorter.
const std::vector<int> kAiFields = {31, 55, kByte, 4, kFloat, 0, kFloat, 0, kFloat, 0, kFloat, 0,
                                    kFloat, 0, kFloat, 0, kFloat, 0, 2};
const std::vector<int> kAlmFields = {0, 0, kFloat, 0, kFloat, 0};  // list sizes filled per page
// Registers 68 to 77: two lists, then four floats. The leading 0 must be replaced through With,
// since 0 would otherwise be taken as kByte.
const std::vector<int> kAoFields = {0, 7, kFloat, 0, kFloat, 0, kFloat, 0, kFloat, 0};

// A second of 0 leaves the entry as it is, which is how the output pages keep their 7 output
// types. The vector comes by value, so the shared tables stay unchanged.
std::vector<int> With(std::vector<int> f, int first, int second) {
    f[0] = first;
    if (second) f[1] = second;
    return f;
}

// The field tables must stay above this one: within a file, globals are initialised in order of
// definition, and these rows copy them.
const std::vector<SelectCase> kCases = {
    {"MfAi_GK00", TypeId::GK00, MfAi, 40, 4, 1023, kAiFields, AiCtrl, "请选择通道1信号类型"},
    {"MfAi_GK30", TypeId::GK30, MfAi, 40, 4, 1023, kAiFields, AiCtrl, "请选择通道1信号类型"},
    {"MF3Alm_NW00", TypeId::NW00, Mf3Alm, 60, 2, 1022, With(kAlmFields, 5, 7), AlmCtrl, "请选择触点1输入通道"},
    {"MF3Alm_NW60", TypeId::NW60, Mf3Alm, 60, 2, 1022, With(kAlmFields, 5, 5), AlmCtrl, "请选择触点1输入通道"},
    {"LcdLLAlm_GK00", TypeId::GK00, LlAlm, 60, 6, 1022, With(kAlmFields, 6, 9), AlmCtrl, "请选择触点1输入通道"},
    {"LcdLLAlm_GK30", TypeId::GK30, LlAlm, 60, 6, 1022, With(kAlmFields, 6, 9), AlmCtrl, "请选择触点1输入通道"},
    {"MF3Ao_NW00", TypeId::NW00, Mf3Ao, 67, 2, 1022, With(kAoFields, 5, 0), AoCtrl, "请选择输出1输入通道"},
    {"MfAo_GK00", TypeId::GK00, MfAo, 67, 4, 1022, With(kAoFields, 6, 0), AoCtrl, "请选择输出1输入通道"},
    {"MfAo_GK30", TypeId::GK30, MfAo, 67, 4, 1022, With(kAoFields, 6, 0), AoCtrl, "请选择输出1输入通道"},
};

void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.name; }

// Entries of the list at window offset k of item i (channel 1's signal list has 26).
int Entries(const SelectCase& c, size_t k, int item) {
    // Channel 1 stops at code 25. Codes 26 to 30, the square-root signals and "无", exist from
    // channel 2 on.
    if (c.sel == 40 && k == 0 && item == 0) return 26;
    return c.fields[k];
}

// Runs the same tests for each row of kCases, with the simulator's bank and the page both set up
// from that row.
class FlowSelectPage : public PageSimTest, public ::testing::WithParamInterface<SelectCase> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        const SelectCase& c = GetParam();
        UseModel(c.model);
        // The bank takes its layout from the model's own tables and not from the row, so a row
        // that disagrees with them shows up in the tests.
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(c.model), static_cast<uint16_t>(c.sel)));
        Show(page());
        ClearRequests();
    }
    // The row's function applied to this fixture's own pages, so repeated calls give the same
    // object.
    CFlowPage& page() { return GetParam().page(pages); }
    int Window() const { return static_cast<int>(GetParam().fields.size()); }
    int First() const { return GetParam().sel + 1; }

    // Item i's window: every list a code it holds (beyond its entries when unknown), bytes
    // and floats of their own per item.
    Regs Image(int item, bool unknown) const {
        const SelectCase& c = GetParam();
        Regs r;
        // k counts registers, not fields, so a float moves it on once more to stay in step with
        // the register numbers.
        for (size_t k = 0; k < c.fields.size(); ++k) {
            const int f = c.fields[k];
            if (f == kFloat) {
                // Multiples of an eighth are exact as floats and short enough for six digits, so
                // the shown text loses nothing and the same registers come back. Item 0 at k = 4
                // gives 0.5 - 3.5 = -3.
                const Regs fr = FloatRegs(0.125f * static_cast<float>(k) - 3.5f * static_cast<float>(item + 1));
                r.insert(r.end(), fr.begin(), fr.end());
                ++k;
            } else if (f == kByte) {
                // Above 127, so a byte treated as signed would show, yet within the limit of 255
                // that a write checks.
                r.push_back(static_cast<uint16_t>(200 + item));
            } else {
                const int n = Entries(c, k, item);
                // Item 2 at k = 1 of a 55-entry list gets (2 + 1) % 55 = 3 when known and 55 + 3 +
                // 2 = 60 when unknown. The item number in both keeps neighbouring items apart.
                r.push_back(static_cast<uint16_t>(unknown ? n + 3 + item : (item + static_cast<int>(k)) % n));
            }
        }
        return r;
    }
    void Load(bool unknown) {
        for (int i = 0; i < GetParam().items; ++i) sim.SetItemRegs(Sel(), i, static_cast<uint16_t>(First()), Image(i, unknown));
    }
    void Clear() {
        for (int i = 0; i < GetParam().items; ++i)
            sim.SetItemRegs(Sel(), i, static_cast<uint16_t>(First()), Regs(static_cast<size_t>(Window()), 0xABCD));
    }
    Regs Held(int item) const { return sim.GetItemRegs(Sel(), item, static_cast<uint16_t>(First()), Window()); }
    uint16_t Sel() const { return static_cast<uint16_t>(GetParam().sel); }
    void Read() { ASSERT_TRUE(headless::Click(page(), 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page(), GetParam().writeId)); }
    // The type check through register 39 comes once per read. Each item then needs its select
    // before the block, because the same registers serve all items.
    std::vector<Pdu> ExpectedReads() const {
        std::vector<Pdu> out = {ModelCheckPdu(39)};
        for (int i = 0; i < GetParam().items; ++i) {
            out.push_back(pagetest::SelectPdu(GetParam().sel, i));
            out.push_back(ReadPdu(First(), Window()));
        }
        return out;
    }
    // A write takes one request per item, index and data together, so it is one shorter per item
    // than a read.
    std::vector<Pdu> ExpectedWrites(bool unknown) const {
        std::vector<Pdu> out = {ModelCheckPdu(39)};
        for (int i = 0; i < GetParam().items; ++i) out.push_back(pagetest::SelectWritePdu(GetParam().sel, i, Image(i, unknown)));
        return out;
    }

    // Declared in the derived class, so the pages are destroyed before the simulator and windows
    // that the base holds.
    Pages pages;
};

TEST_P(FlowSelectPage, ReadSelectsEachItemAndWriteSendsEachWithItsIndex) {
    Load(false);
    Read();
    EXPECT_EQ(Pdus(), ExpectedReads());
    EXPECT_TRUE(Boxes().empty());
    // Wipes the simulator but not the page, so the values compared below can come from the page
    // alone.
    Clear();
    ClearRequests();
    Write();
    EXPECT_EQ(Pdus(), ExpectedWrites(false));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    for (int i = 0; i < GetParam().items; ++i) EXPECT_EQ(Held(i), Image(i, false)) << "item " << i;
}

TEST_P(FlowSelectPage, ControlsShowWhatWasReadAndCodesNoListHoldsGoBackUnchanged) {
    const SelectCase& c = GetParam();
    Load(false);
    Read();
    for (int i = 0; i < c.items; ++i) {
        const Regs img = Image(i, false);
        for (size_t k = 0; k < c.fields.size(); ++k) {
            const int reg = First() + static_cast<int>(k);
            SCOPED_TRACE(testing::Message() << "item " << i << " register " << reg);
            if (c.fields[k] == kFloat) {
                // The page shows six significant digits, and the same format is applied here to
                // the float rebuilt from the image.
                EXPECT_EQ(Text(page(), c.ctrl(reg, i)), CString::Formatted("%.6g", pagetest::FloatAt(img, static_cast<int>(k))));
                ++k;
            } else if (c.fields[k] == kByte) {
                EXPECT_EQ(Text(page(), c.ctrl(reg, i)), CString::Formatted("%d", img[k]));
            } else {
                // Codes equal list positions on these pages, so the register value is compared
                // with the selection directly.
                EXPECT_EQ(Selection(page(), c.ctrl(reg, i)), img[k]);
            }
        }
    }
    // The second read follows one with known codes, so each list has to drop its selection and not
    // keep the old one.
    Load(true);
    ClearRequests();
    Read();
    for (size_t k = 0; k < c.fields.size(); ++k) {
        if (c.fields[k] > 0) {
            EXPECT_EQ(Selection(page(), c.ctrl(First() + static_cast<int>(k), 0)), -1) << k;
        }
    }
    Clear();
    ClearRequests();
    Write();
    // With nothing selected in the lists, the codes can come only from what the page kept at the
    // read.
    EXPECT_EQ(Pdus(), ExpectedWrites(true));
    for (int i = 0; i < c.items; ++i) EXPECT_EQ(Held(i), Image(i, true)) << "item " << i;
}

TEST_P(FlowSelectPage, FailureAtTheSecondItemShowsTheFirstAndKeepsTheRest) {
    const SelectCase& c = GetParam();
    // The first read leaves each list with an unknown code, so after the failing read a selection
    // tells new values from old ones.
    Load(true);
    Read();
    Load(false);
    ClearRequests();
    // The last number lets one function 0x10 request pass, which is the first item's select.
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 0x10, 1});  // the second item's select
    Read();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), pagetest::SelectPdu(c.sel, 0), ReadPdu(First(), Window()),
                                        pagetest::SelectPdu(c.sel, 1)}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    // The new code of item 0 is (0 + 0) % n = 0, so the first entry is now selected. Item 1 would
    // show entry 1 had it been read.
    EXPECT_EQ(Selection(page(), c.ctrl(First(), 0)), Image(0, false)[0]);
    EXPECT_EQ(Selection(page(), c.ctrl(First(), 1)), -1);  // still the unknown code read before

    // A write failing at the second item: the first is written, the others not, no success.
    Clear();
    ClearRequests();
    headless::ClearMessageBoxes();
    sim.InjectFault({sim::Fault::kException, 4, 50, 0x10, 1});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    // The type check, the first item's write and the second one that failed; the page does not go
    // on to the third.
    EXPECT_EQ(Pdus().size(), 3u);
    EXPECT_EQ(Held(0), Image(0, false));
    for (int i = 1; i < c.items; ++i) EXPECT_EQ(Held(i), Regs(static_cast<size_t>(Window()), 0xABCD)) << i;
}

TEST_P(FlowSelectPage, NothingChosenOrAValueTooLargeStopsTheWriteBeforeAnyRequest) {
    const SelectCase& c = GetParam();
    Clear();
    Write();  // a new page: nothing chosen
    // A single message for the first empty list: the check stops there and does not go through the
    // remaining ones.
    EXPECT_EQ(Boxes(), (std::vector<CString>{c.firstList}));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    // The type check does go out first. What must not follow is a request that changes data.
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
    // The input page is the one here with a byte field, so the range check is tried on it alone.
    if (c.sel == 40) {
        Load(false);
        Read();
        Clear();
        ClearRequests();
        headless::ClearMessageBoxes();
        // The bad value sits in the last channel. As channels 1 to 3 are not sent either, the
        // whole page must be checked before the first write.
        ASSERT_TRUE(headless::Type(page(), CMfAiDlg::kFilterCtrl[3], "256"));
        Write();
        EXPECT_EQ(Boxes(), (std::vector<CString>{"通道4滤波系数超出范围(0～255)"}));
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
    }
    EXPECT_EQ(Held(0), Regs(static_cast<size_t>(Window()), 0xABCD));
}

TEST_P(FlowSelectPage, OtherInstrumentTypeGetsTheMismatchTextAndNothingElse) {
    Load(false);
    // Picks a type that differs from the row's own: GK00 for the NW00 rows and NW00 for the rest.
    sim.SetModel(IndexOf(GetParam().model == TypeId::NW00 ? TypeId::GK00 : TypeId::NW00));
    Read();
    Write();
    const CString text = TypeRowOf(GetParam().model).mismatch;
    // One message for the read and one for the write. The text belongs to the type the page
    // expects, not to the one found.
    EXPECT_EQ(Boxes(), (std::vector<CString>{text, text}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), ModelCheckPdu(39)}));
}

TEST_P(FlowSelectPage, TemplateHoldsEveryDescribedControl) {
    const DlgTemplate* t = FindDlgTemplate(page().GetTemplateId());
    // The checks below dereference the template, so a missing one must end the test here.
    ASSERT_NE(t, nullptr);
    pagetest::ExpectBoundControls(page(), *t);
    pagetest::ExpectReadWriteButtons(*t, GetParam().writeId);
    pagetest::ExpectControlsApart(*t);
    for (size_t k = 0; k < GetParam().fields.size(); ++k) {
        const int f = GetParam().fields[k];
        // Skips bytes and both registers of a float, the second being 0 in the table, so no extra
        // step of k is needed.
        if (f <= 0) continue;
        for (int i = 0; i < GetParam().items; ++i) {
            const int items = static_cast<int>(page().GetDlgItem(GetParam().ctrl(First() + static_cast<int>(k), i))->m_hWnd->items.size());
            EXPECT_EQ(items, Entries(GetParam(), k, i)) << "register " << First() + static_cast<int>(k) << " item " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, FlowSelectPage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- lists that differ by page and model ---------------------------------------------------

struct ListEntry {
    const char* name;
    TypeId model;
    CFlowPage& (*page)(Pages&);
    // item counts from 0, while reg is the absolute register and ctrl the control of that very
    // item: register 62 of item 1 goes with 1263 + 1 = 1264.
    int sel, item, reg, ctrl;
    uint16_t code;
    const char* shown;  // nullptr: no entry
};

void PrintTo(const ListEntry& e, std::ostream* os) { *os << e.name; }

class FlowListEntry : public PageSimTest, public ::testing::WithParamInterface<ListEntry> {
protected:
    Pages pages;
};

TEST_P(FlowListEntry, CodeShowsItsEntryOrNoneAndGoesBackAsRead) {
    const ListEntry& e = GetParam();
    UseModel(e.model);
    const uint16_t sel = static_cast<uint16_t>(e.sel);
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(e.model), sel));
    // Window and item count come from the simulator's bank, so a row has to name just the register
    // it is about.
    const int window = sim::ModelBank(IndexOf(e.model), sel)->window;
    const int items = sim::ModelBank(IndexOf(e.model), sel)->items;
    for (int i = 0; i < items; ++i) {
        Regs r(static_cast<size_t>(window), 0);
        // Code 1 has an entry in each of these lists, even the shortest with two, so the write is
        // not held up by another field. On the input page registers 44 and 59 are lists as well.
        r[0] = r[1] = 1;
        if (e.sel == 40) r[3] = r[18] = 1;
        sim.SetItemRegs(sel, i, sel + 1, r);
    }
    // Must follow the loop, which would otherwise overwrite the code under test.
    sim.SetItemReg(sel, e.item, static_cast<uint16_t>(e.reg), e.code);
    CFlowPage& page = e.page(pages);
    Show(page);
    ASSERT_TRUE(headless::Click(page, 1087));
    const WndState* w = page.GetDlgItem(e.ctrl)->m_hWnd;
    if (e.shown) {
        // Stops before a selection of -1 is turned into a huge index by the cast below.
        ASSERT_GE(w->curSel, 0);
        EXPECT_EQ(w->items.at(static_cast<size_t>(w->curSel)), e.shown);
    } else {
        EXPECT_EQ(w->curSel, -1);
    }
    // Replaces the code in the simulator, so the last check passes only if the write put it back,
    // including codes that had no entry to show.
    sim.SetItemReg(sel, e.item, static_cast<uint16_t>(e.reg), 0xEEEE);
    ASSERT_TRUE(headless::Click(page, e.sel == 40 ? 1023 : 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetItemReg(sel, e.item, static_cast<uint16_t>(e.reg)), e.code);
}

// Rows probe the places where lists part. Code 5 of register 62 is past the five alarm types of
// the NW60 but inside the seven of the NW00, and means something else again on the GK00.
INSTANTIATE_TEST_SUITE_P(
    Lists, FlowListEntry,
    ::testing::Values(
        // Channel 1 has no square-root signals; channels 2 to 4 have them and "无".
        ListEntry{"Ch1Sqrt", TypeId::GK00, MfAi, 40, 0, 41, 1253, 26, nullptr},
        ListEntry{"Ch1Last", TypeId::GK00, MfAi, 40, 0, 41, 1253, 25, "0～10V"},
        ListEntry{"Ch2Sqrt", TypeId::GK00, MfAi, 40, 1, 41, 1257, 26, "√0-10mA"},
        ListEntry{"Ch4None", TypeId::GK30, MfAi, 40, 3, 41, 1265, 30, "无"},
        ListEntry{"UnitMm", TypeId::GK00, MfAi, 40, 2, 42, 1262, 54, "mm"},
        ListEntry{"SumFuncOn", TypeId::GK30, MfAi, 40, 3, 59, 1273, 1, "有"},
        // The clearing alarms only on the three-channel meter; the four-channel codes 3, 4 reserved.
        ListEntry{"NW00Clearing", TypeId::NW00, Mf3Alm, 60, 1, 62, 1264, 5, "累积下限报警清零"},
        ListEntry{"NW60NoClearing", TypeId::NW60, Mf3Alm, 60, 1, 62, 1264, 5, nullptr},
        ListEntry{"NW60TotalHigh", TypeId::NW60, Mf3Alm, 60, 0, 62, 1263, 4, "累积上限报警"},
        ListEntry{"GK00Reserved", TypeId::GK00, LlAlm, 60, 5, 62, 1268, 3, "保留"},
        ListEntry{"GK00TotalLow", TypeId::GK00, LlAlm, 60, 2, 62, 1265, 5, "累积下限报警"},
        ListEntry{"GK30InstantHeat", TypeId::GK30, LlAlm, 60, 0, 61, 1257, 5, "瞬热"},
        // "瞬时" is code 3 with three channels, 4 with four.
        ListEntry{"NW00Instant", TypeId::NW00, Mf3Ao, 67, 1, 68, 1287, 3, "瞬时"},
        ListEntry{"GK00Instant", TypeId::GK00, MfAo, 67, 3, 68, 1289, 4, "瞬时"},
        ListEntry{"GK00Channel4", TypeId::GK00, MfAo, 67, 0, 68, 1286, 3, "通道4"},
        ListEntry{"OutputType", TypeId::GK30, MfAo, 67, 2, 69, 1284, 6, "0～10V"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
