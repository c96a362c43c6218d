// The system pages of the flow meters (block 78..98) and of the LCD flow
// and heat meters (block from 74) against the simulator: one table row per
// page gives its registers. Every row runs the request sequences of a read
// and a write, what the controls show, codes no list holds coming back
// unchanged, a failed read and write, and the entries that stop a write;
// the screen registers' digit packing has a table of its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types/typerow.h"
#include "pages/flow/mf3sysdlg.h"
#include "pages/flow/mfsysdlg.h"
#include "pages/lcd/lcdllsysdlg.h"
#include "pages/lcd/lcdrlsysdlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/templatechecks.h"

namespace {

using pagetest::Pdu;
using pagetest::Regs;

// The fixture owns all the pages and a case's function picks one of them. GoogleTest builds a new
// fixture for every test, so each test starts from pages that have read nothing.
struct Pages {
    CMF3SysDlg mf3;
    CMfSysDlg mf;
    CLcdLLSysDlg ll;
    CLcdRLSysDlg rl;
};

// One entry of a register block. A kFloat takes two registers, the other kinds one. A list's entry
// index is the register's code, so valid codes run from 0 to items - 1. kZero and kHidden have no
// control, hence their ctrl of 0.
struct Field {
    enum Kind { kFloat, kByte, kWord, kList, kScreen, kZero, kHidden } kind;
    int reg;
    int ctrl;   // kScreen: line 1's control
    int items;  // list entries
};

struct SysCase {
    const char* name;
    TypeId model;
    // A function rather than a reference, because the case table exists before the fixture that
    // owns the pages.
    CRegPage& (*page)(Pages&);
    int first, regs;
    int radix;  // of the screen digits
    std::vector<Field> fields;
};

CRegPage& Mf3(Pages& p) { return p.mf3; }
CRegPage& Mf(Pages& p) { return p.mf; }
CRegPage& Ll(Pages& p) { return p.ll; }
CRegPage& Rl(Pages& p) { return p.rl; }

// Registers 79 and 81 have no entry: they are the second halves of the floats at 78 and 80.
// Without a fourth channel, register 93 has no control and a write is expected to put 0 there.
std::vector<Field> FlowFields(bool four) {
    // Digits count in base 16 here, so with 15 entries 15 is the one digit outside the list; with
    // 11 entries, 11 to 15 are.
    const int lines = four ? 15 : 11;
    return {{Field::kFloat, 78, 1300, 0}, {Field::kFloat, 80, 1301, 0},  {Field::kByte, 82, 1302, 0},
            {Field::kList, 83, 1303, 7},  {Field::kList, 84, 1304, 3},   {Field::kWord, 85, 1305, 0},
            {Field::kList, 86, 1326, 24}, {Field::kList, 87, 1327, 60},  {Field::kList, 88, 1306, 2},
            {Field::kList, 89, 1312, 9},  {Field::kList, 90, 1308, 8},   {Field::kList, 91, 1310, 8},
            {Field::kList, 92, 1309, 8},  four ? Field{Field::kList, 93, 1325, 8} : Field{Field::kZero, 93, 0, 0},
            {Field::kList, 94, 1307, 2},  {Field::kScreen, 95, 1311, lines}, {Field::kScreen, 96, 1316, lines},
            {Field::kList, 97, 1320, 2},  {Field::kList, 98, 1321, 2}};
}

std::vector<Field> LcdFields(bool heat) {
    std::vector<Field> f = {{Field::kFloat, 74, 1300, 0}, {Field::kFloat, 76, 1301, 0},
                            {Field::kByte, 78, 1302, 0},  {Field::kList, 79, 1303, heat ? 7 : 5},
                            {Field::kList, 80, 1304, heat ? 3 : 2}, {Field::kWord, 81, 1305, 0}};
    // The heat layout has two more lists at 82 and 83, which moves everything after them up by
    // two: the first screen register is 89 without them and 91 with them.
    int r = 82;
    if (heat) {
        f.push_back({Field::kList, r++, 1325, 24});
        f.push_back({Field::kList, r++, 1326, 60});
    }
    const int lines = heat ? 7 : 11;
    // Row order matters: the rows carry register 0 and the loop numbers them as it goes, so adding
    // or moving a row shifts the later addresses. The fourteen rows end at 82 + 13 = 95 or 84 + 13
    // = 97, matching the 22 and 24 registers from 74 in kCases.
    for (Field x : std::vector<Field>{{Field::kList, 0, 1306, 2},
                                      {Field::kList, 0, 1312, 9},
                                      {Field::kList, 0, 1308, 6},
                                      {Field::kList, 0, 1310, 6},
                                      {Field::kList, 0, 1309, 6},
                                      heat ? Field{Field::kHidden, 0, 0, 6} : Field{Field::kList, 0, 1325, 6},
                                      {Field::kList, 0, 1307, 2},
                                      {Field::kScreen, 0, 1311, lines},
                                      {Field::kScreen, 0, 1316, lines},
                                      {Field::kList, 0, 1320, 2},
                                      {Field::kList, 0, 1321, 2},
                                      {Field::kWord, 0, 1322, 0},
                                      {Field::kList, 0, 1323, 49},
                                      {Field::kList, 0, 1324, 49}}) {
        x.reg = r++;
        f.push_back(x);
    }
    return f;
}

const std::vector<SysCase> kCases = {
    {"MF3Sys_NW00", TypeId::NW00, Mf3, 78, 21, 16, FlowFields(false)},
    {"MfSys_GK00", TypeId::GK00, Mf, 78, 21, 16, FlowFields(true)},
    {"MfSys_GK30", TypeId::GK30, Mf, 78, 21, 16, FlowFields(true)},
    {"LcdLLSys", TypeId::GK00, Ll, 74, 22, 16, LcdFields(false)},
    {"LcdRLSys", TypeId::GK00, Rl, 74, 24, 10, LcdFields(true)},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in a failure instead
// of the struct's raw bytes.
void PrintTo(const SysCase& c, std::ostream* os) { *os << c.name; }

const float kColdB = 1.2345678f;  // six digits read back as another float
const float kColdK = -0.99987654f;

// Maps line l, counted from 0, to its control. The first screen's numbers skip 1312, which belongs
// to a list.
int Line(const Field& f, int l) {
    static const int kLines[2][4] = {{1311, 1313, 1314, 1315}, {1316, 1317, 1318, 1319}};
    return kLines[f.ctrl == 1311 ? 0 : 1][l];
}

class FlowSysPage : public PageSimTest, public ::testing::WithParamInterface<SysCase> {
protected:
    // The type is chosen before the page is shown, and the requests are cleared last, so that
    // Pdus() holds just what the test's own clicks send.
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(GetParam().model);
        Show(page());
        ClearRequests();
    }
    CRegPage& page() { return GetParam().page(pages); }
    // Digits d1..d4 of a screen register.
    uint16_t Screen(int d1, int d2, int d3, int d4) const {
        // The first line is the most significant digit: 1, 2, 3, 4 pack to 0x1234 in base 16 and
        // to 1234 in base 10.
        const int r = GetParam().radix;
        return static_cast<uint16_t>(((d1 * r + d2) * r + d3) * r + d4);
    }
    // Every value in its list (unknown: one code beyond each list), kept registers their own.
    Regs Image(bool unknown) const {
        const SysCase& c = GetParam();
        Regs r(static_cast<size_t>(c.regs), 0);
        for (const Field& f : c.fields) {
            uint16_t& v = r[static_cast<size_t>(f.reg - c.first)];
            switch (f.kind) {
            case Field::kFloat: {
                // The block's first float gets one value and the second float another, so fields
                // that changed places would show.
                const Regs fr = pagetest::FloatRegs(f.reg == c.first ? kColdB : kColdK);
                v = fr[0];
                r[static_cast<size_t>(f.reg + 1 - c.first)] = fr[1];
                break;
            }
            case Field::kByte: v = 247; break;
            // Above 32767, so a page treating the register as signed would show a negative number.
            // Register 85 gives 65085, which still fits 16 bits.
            case Field::kWord: v = static_cast<uint16_t>(65000 + f.reg); break;
            // Known codes vary with the register: 87 with 60 entries gives 609 % 60 = 9. The
            // unknown code lies past the end, so a list of 7 entries gets 9.
            case Field::kList: v = static_cast<uint16_t>(unknown ? f.items + 2 : (f.reg * 7) % f.items); break;
            case Field::kScreen:
                v = unknown ? Screen(1, f.items % c.radix == 0 ? 1 : c.radix - 1, 2, 3)
                            : Screen((f.reg + 1) % f.items, (f.reg + 2) % f.items, (f.reg + 3) % f.items, f.reg % f.items);
                break;
            // Nonzero, so the 0 that a write puts here can be told from the value read.
            case Field::kZero: v = 0x5A5A; break;
            case Field::kHidden: v = static_cast<uint16_t>(unknown ? 200 : 4); break;
            }
        }
        return r;
    }
    // What a write of the image read puts back: the reserved register 0.
    Regs Written(const Regs& image) const {
        Regs w = image;
        for (const Field& f : GetParam().fields)
            if (f.kind == Field::kZero) w[static_cast<size_t>(f.reg - GetParam().first)] = 0;
        return w;
    }
    Regs Held() const { return sim.GetRegs(static_cast<uint16_t>(GetParam().first), GetParam().regs); }
    // A register that the write skips keeps 0xABCD and fails the comparison with Held().
    void Clear() { sim.SetRegs(static_cast<uint16_t>(GetParam().first), Regs(static_cast<size_t>(GetParam().regs), 0xABCD)); }
    // ASSERT_TRUE needs a function returning void, and a failure leaves this helper but not the
    // test that called it.
    void Read() { ASSERT_TRUE(headless::Click(page(), 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page(), 1022)); }

    Pages pages;
};

// The write repeats the model check instead of relying on the one before the read. Clear() comes
// between the two, so the final comparison proves that the write itself put the values there.
TEST_P(FlowSysPage, ReadsAndWritesTheBlockInOneRequestEach) {
    const SysCase& c = GetParam();
    const Regs image = Image(false);
    sim.SetRegs(static_cast<uint16_t>(c.first), image);
    Read();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), ReadPdu(c.first, c.regs)}));
    Clear();
    ClearRequests();
    Write();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), pagetest::WritePdu(c.first, Written(image))}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(Held(), Written(image));
}

TEST_P(FlowSysPage, ControlsShowTheBlockAndCodesNoListHoldsGoBackUnchanged) {
    const SysCase& c = GetParam();
    const Regs image = Image(false);
    sim.SetRegs(static_cast<uint16_t>(c.first), image);
    Read();
    for (const Field& f : c.fields) {
        SCOPED_TRACE(f.reg);
        const uint16_t v = image[static_cast<size_t>(f.reg - c.first)];
        switch (f.kind) {
        case Field::kFloat:
            // The text is rounded, 1.23457 for kColdB, yet the write must return the exact
            // registers, so a page cannot rebuild an untouched float from its text.
            EXPECT_EQ(Text(page(), f.ctrl), CString::Formatted("%.6g", f.reg == c.first ? kColdB : kColdK));
            break;
        case Field::kByte:
        case Field::kWord: EXPECT_EQ(Text(page(), f.ctrl), CString::Formatted("%d", v)); break;
        case Field::kList: EXPECT_EQ(Selection(page(), f.ctrl), v); break;
        case Field::kScreen: {
            const int r = c.radix;
            // Undoes Screen(): 0x89A7 in base 16 gives 8, 9, 10 and 7.
            const int digits[4] = {v / (r * r * r), v / (r * r) % r, v / r % r, v % r};
            for (int l = 0; l < 4; ++l) EXPECT_EQ(Selection(page(), Line(f, l)), digits[l]) << "line " << l + 1;
            break;
        }
        default: break;
        }
    }
    const Regs unknown = Image(true);
    sim.SetRegs(static_cast<uint16_t>(c.first), unknown);
    Read();
    for (const Field& f : c.fields) {
        // The list shows no selection, but the write below must still send the code, so the page
        // has to keep what it read apart from the selection.
        if (f.kind == Field::kList) {
            EXPECT_EQ(Selection(page(), f.ctrl), -1) << f.reg;
        }
    }
    Clear();
    Write();
    EXPECT_EQ(Held(), Written(unknown));
}

TEST_P(FlowSysPage, FailedReadChangesNothingAndFailedWriteShowsNoSuccess) {
    const SysCase& c = GetParam();
    sim.SetRegs(static_cast<uint16_t>(c.first), Image(false));
    Read();
    sim.SetRegs(static_cast<uint16_t>(c.first), Image(true));
    ClearRequests();
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, 1});
    Read();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    // Control 1303 belongs to register 83 in blocks from 78 and to 79 in blocks from 74, offset 5
    // in both. Had the failed read been applied, its unknown code would have left the selection at
    // -1.
    EXPECT_EQ(Selection(page(), 1303), Image(false)[static_cast<size_t>(79 + (c.first == 78 ? 4 : 0) - c.first)]);
    EXPECT_EQ(Text(page(), 1300), CString::Formatted("%.6g", kColdB));

    // Boxes accumulate, so the CRC message has to go before the write's message is compared.
    headless::ClearMessageBoxes();
    sim.InjectFault({sim::Fault::kException, 2, 50, 0x10, 0});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
}

TEST_P(FlowSysPage, EntriesTheRegistersCannotHoldStopTheWrite) {
    const SysCase& c = GetParam();
    Write();  // a new page: nothing chosen
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择波特率"}));
    sim.SetRegs(static_cast<uint16_t>(c.first), Image(false));
    Read();
    Clear();
    struct Entry {
        int ctrl;
        const char* text;
        const char* message;
    };
    const char* printLabel = c.first == 74 && c.regs == 22 ? "定时打印" : "打印间隔";
    // Entry keeps a bare pointer into this string, so the string must outlive the loop.
    const CString printMessage = CString::Formatted("%s超出范围(0～65535)", printLabel);
    for (const Entry& e : {Entry{1302, "256", "设备地址超出范围(0～255)"}, Entry{1305, "65536", printMessage.GetString()}}) {
        SCOPED_TRACE(e.message);
        headless::ClearMessageBoxes();
        ClearRequests();
        ASSERT_TRUE(headless::Type(page(), e.ctrl, e.text));
        Write();
        EXPECT_EQ(Boxes(), (std::vector<CString>{e.message}));
        // The model check goes out before the entries are validated, and a refused entry stops the
        // write before any register is sent.
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
        // Puts a valid value back so that the next entry is the single cause of its message.
        ASSERT_TRUE(headless::Type(page(), e.ctrl, "1"));
    }
    EXPECT_EQ(Held(), Regs(static_cast<size_t>(c.regs), 0xABCD));
}

TEST_P(FlowSysPage, OtherInstrumentTypeGetsTheMismatchText) {
    // The simulated instrument changes after the page was shown for its own type, so the check
    // fails and the block is not requested.
    sim.SetModel(IndexOf(GetParam().model == TypeId::NW00 ? TypeId::GK00 : TypeId::NW00));
    Read();
    EXPECT_EQ(Boxes(), (std::vector<CString>{TypeRowOf(GetParam().model).mismatch}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
}

TEST_P(FlowSysPage, TemplateHoldsEveryDescribedControl) {
    const DlgTemplate* t = FindDlgTemplate(page().GetTemplateId());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "系统参数");
    pagetest::ExpectBoundControls(page(), *t);
    pagetest::ExpectReadWriteButtons(*t);
    pagetest::LayoutRules rules;
    rules.groupsHold = true;
    pagetest::ExpectControlsApart(*t, rules);
    for (const Field& f : GetParam().fields) {
        if (f.kind == Field::kList) {
            // The counts must agree because the tests take an entry's index as its register code.
            EXPECT_EQ(pagetest::FindControl(*t, f.ctrl)->items.size(), static_cast<size_t>(f.items)) << f.reg;
        } else if (f.kind == Field::kScreen) {
            for (int l = 0; l < 4; ++l) EXPECT_EQ(pagetest::FindControl(*t, Line(f, l))->items.size(), static_cast<size_t>(f.items));
        }
    }
}

// GoogleTest builds the test names from these, so the case names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pages, FlowSysPage, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the screen registers ------------------------------------------------------------------

struct ScreenCase {
    const char* name;
    CRegPage& (*page)(Pages&);
    TypeId model;
    int reg;  // screen 1's register
    uint16_t value;
    const char* lines[4];  // entries shown; nullptr: none
};

void PrintTo(const ScreenCase& s, std::ostream* os) { *os << s.name; }

// There is no SetUp here, so the test body has to choose the model itself before showing the page.
class FlowScreenLines : public PageSimTest, public ::testing::WithParamInterface<ScreenCase> {
protected:
    Pages pages;
};

TEST_P(FlowScreenLines, RegisterShowsItsFourLinesAndGoesBackUnchanged) {
    const ScreenCase& s = GetParam();
    UseModel(s.model);
    CRegPage& page = s.page(pages);
    Show(page);
    // Everything else a code its list holds.
    const int first = s.reg == 95 ? 78 : 74;
    // Starts after the two floats and runs past the end of the block. Code 1 suits every list, as
    // the shortest has two entries.
    for (int r = first + 4; r <= s.reg + 8; ++r) sim.SetReg(static_cast<uint16_t>(r), 1);
    sim.SetReg(static_cast<uint16_t>(s.reg + 1), 0);
    sim.SetReg(static_cast<uint16_t>(s.reg), s.value);
    ASSERT_TRUE(headless::Click(page, 1087));
    static const int kLine[4] = {1311, 1313, 1314, 1315};
    for (int l = 0; l < 4; ++l) {
        const WndState* w = page.GetDlgItem(kLine[l])->m_hWnd;
        SCOPED_TRACE(l + 1);
        if (s.lines[l]) {
            // Must stop the test here, because -1 cast to size_t would make at() throw.
            ASSERT_GE(w->curSel, 0);
            EXPECT_EQ(w->items.at(static_cast<size_t>(w->curSel)), s.lines[l]);
        } else {
            EXPECT_EQ(w->curSel, -1);
        }
    }
    // Differs from every value in the table, so the last check passes only if the write restored
    // the register.
    sim.SetReg(static_cast<uint16_t>(s.reg), 0x1234);
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(s.reg)), s.value);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FlowScreenLines,
    ::testing::Values(
        ScreenCase{"ThreeChannelBeyondItsList", Mf3, TypeId::NW00, 95, 0x0C5A, {"空行", nullptr, "瞬热", "余量"}},
        ScreenCase{"FourChannelSameCode", Mf, TypeId::GK00, 95, 0x0C5A, {"空行", "累4", "瞬时", "累2"}},
        ScreenCase{"FourChannelTopNibble", Mf, TypeId::GK30, 95, 0xE401, {"余量", "路4", "空行", "路1"}},
        ScreenCase{"LcdFlowHex", Ll, TypeId::GK00, 89, 0xA401, {"累4", "瞬时", "路1", "路2"}},
        ScreenCase{"LcdHeatDecimal", Rl, TypeId::GK00, 91, 6543, {"热累", "累积", "瞬热", "瞬时"}},
        ScreenCase{"LcdHeatAboveFourDigits", Rl, TypeId::GK00, 91, 65535, {nullptr, "累积", "瞬时", "累积"}},
        ScreenCase{"LcdHeatDigitBeyondList", Rl, TypeId::GK00, 91, 1780, {"路2", nullptr, nullptr, "路1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The heat meter's fourth channel name has no control: it goes back as the last read left it,
// and a page that never read it sends 255.
class LcdHeatSysPage : public PageSimTest {
protected:
    Pages pages;
};

TEST_F(LcdHeatSysPage, FourthChannelNameGoesBackAsRead) {
    UseModel(TypeId::GK00);
    CLcdRLSysDlg& page = pages.rl;
    Show(page);
    // Sets the lists through the page's members, leaving out the fourth channel name, as an
    // unchosen list would stop the write. UpdateData(FALSE) then copies the members to the
    // controls.
    for (const char* key : {"baud", "printer", "starthour", "startminute", "almprint", "recint", "channame1", "channame2",
                            "channame3", "autopage", "fp1line1", "fp1line2", "fp1line3", "fp1line4", "fp2line1", "fp2line2",
                            "fp2line3", "fp2line4", "popage", "copy", "flowunit", "heatunit"})
        *page.FindMember(key).pInt = 1;
    page.UpdateData(FALSE);
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetReg(89), 0x00FF);
    // Four lines with code 1 each, packed in base 10.
    EXPECT_EQ(sim.GetReg(91), 1111);

    sim.SetReg(89, 3);
    ASSERT_TRUE(headless::Click(page, 1087));
    // Changes the register after the read, so the 3 found at the end must come from the page.
    sim.SetReg(89, 0);
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(sim.GetReg(89), 3);
}

}  // namespace
