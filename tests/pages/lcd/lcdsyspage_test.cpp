// The LCD system pages against the simulator: one block from register 74,
// read with one request and written with one. One table row per page and
// type gives the page's registers; the tests run every row for the request
// sequences, what the controls show, round trips that leave the instrument
// as it was, failed requests, entries the write refuses and the type check.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/lcd/lcdjlysyscfgdlg.h"
#include "pages/lcd/lcdpidsysdlg.h"
#include "pages/lcd/lcdrjysysdlg.h"
#include "pages/lcd/lcdspidsysdlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/templatechecks.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;

// Vectors that hold a block are indexed by register minus this value, so register 79 is element 5.
constexpr int kFirst = 74;

// Each test gets its own set of the four dialogs. The static case table can't point at them, so it
// stores functions that pick one out of this struct.
struct Pages {
    CLcdJlySysCfgDlg jly;
    CLcdPidSysDlg pid;
    CLcdRjySysDlg rjy;
    CLcdsPidSysDlg spid;
};

// One value of a page's block.
struct Field {
    // How a register is decoded. A float takes reg and reg + 1, low word first. A byte or a list
    // code uses the low eight bits, a word all sixteen.
    enum Kind { kFloat, kByte, kWord, kList, kZero } kind;
    int reg;
    const char* key;  // nullptr: a register the page does not read and writes as 0
    int ctrl;         // 0: no control
    // Codes 0 to items - 1 select an entry. A higher code is kept in the member but shows as no
    // selection.
    int items;        // list entries
};

// The parameter of LcdSysPage: one page under one instrument type, with all that the shared tests
// need to predict requests, controls and messages.
struct SysCase {
    const char* name;
    TypeId model;
    CLcdSysPage& (*page)(Pages&);
    // Length of the block: 16 registers run from 74 to 89, 14 end at 87, 18 at 91 and 7 at 80. It
    // must cover the highest register in fields, because Image() indexes by it.
    int regs;
    std::vector<Field> fields;
    int unknownReg;            // a list register that the image fills with a code beyond its list
    // Not simply the list with the lowest register: the recorder rows expect the alarm-print
    // message (register 84) although the baud list sits at 79.
    const char* firstList;     // message of a write with no list chosen
    const char* mismatch;      // the type's mismatch text
};

// Shared by the 16-register and 14-register pages. The flag changes two things together: the
// length of the channel name lists (6 or 8 entries) and whether names 3 and 4 exist.
std::vector<Field> RecorderFields(bool fourChannels) {
    std::vector<Field> f = {
        {Field::kFloat, 74, "coldb", 1300, 0},     {Field::kFloat, 76, "coldk", 1301, 0},
        {Field::kByte, 78, "addr", 1302, 0},       {Field::kList, 79, "baud", 1303, 5},
        {Field::kList, 80, "printer", 1304, 3},    {Field::kWord, 81, "printint", 1305, 0},
        {Field::kList, 82, "starthour", 1313, 24}, {Field::kList, 83, "startminute", 1314, 60},
        {Field::kList, 84, "almprint", 1306, 2},   {Field::kList, 85, "recint", 1312, 9},
        {Field::kList, 86, "channame1", 1308, fourChannels ? 6 : 8},
        {Field::kList, 87, "channame2", 1310, fourChannels ? 6 : 8},
    };
    // These two fill registers 88 and 89 and bring the block to 16. Without them it stops at 87.
    if (fourChannels) {
        f.push_back({Field::kList, 88, "channame3", 1309, 6});
        f.push_back({Field::kList, 89, "channame4", 1311, 6});
    }
    return f;
}

// Matches the recorder layout up to register 87, except that the start time uses controls 1315 and
// 1316, since 1313 and 1314 are the unit lists here, and the baud list has 7 entries.
std::vector<Field> VolumeFields() {
    return {
        {Field::kFloat, 74, "coldb", 1300, 0},     {Field::kFloat, 76, "coldk", 1301, 0},
        {Field::kByte, 78, "addr", 1302, 0},       {Field::kList, 79, "baud", 1303, 7},
        {Field::kList, 80, "printer", 1304, 3},    {Field::kWord, 81, "printint", 1305, 0},
        {Field::kList, 82, "starthour", 1315, 24}, {Field::kList, 83, "startminute", 1316, 60},
        {Field::kList, 84, "almprint", 1306, 2},   {Field::kList, 85, "recint", 1312, 9},
        {Field::kList, 86, "channame1", 1308, 6},  {Field::kList, 87, "channame2", 1310, 6},
        {Field::kZero, 88, nullptr, 0, 0},         {Field::kZero, 89, nullptr, 0, 0},
        {Field::kList, 90, "vunit", 1313, 49},     {Field::kList, 91, "munit", 1314, 49},
    };
}

// The two floats have no control, so only their members can be compared. The channel name follows
// the baud rate directly at register 80, not at 86 as on the larger pages.
std::vector<Field> SmallFields() {
    return {
        {Field::kFloat, 74, "coldb", 0, 0},
        {Field::kFloat, 76, "coldk", 0, 0},
        {Field::kByte, 78, "addr", 1302, 0},
        {Field::kList, 79, "baud", 1303, 5},
        {Field::kList, 80, "channame1", 1308, 6},
    };
}

// Plain functions, so that a table row built before any test runs can name a page that exists only
// inside a running fixture.
CLcdSysPage& Jly(Pages& p) { return p.jly; }
CLcdSysPage& Pid(Pages& p) { return p.pid; }
CLcdSysPage& Rjy(Pages& p) { return p.rjy; }
CLcdSysPage& Spid(Pages& p) { return p.spid; }

// Each row runs through every TEST_P below. A new row needs regs, fields and unknownReg to agree,
// and unknownReg has to be a kList register of that row, or no unknown code gets tested.
const std::vector<SysCase> kCases = {
    {"Jly_NS00", TypeId::NS00, Jly, 16, RecorderFields(true), 85, "请选择报警打印", "该仪表不是NS00三通道流量仪"},
    {"Jly_GA00", TypeId::GA00, Jly, 16, RecorderFields(true), 89, "请选择报警打印", "该仪表不是GA00记录仪"},
    {"Jly_GC00", TypeId::GC00, Jly, 16, RecorderFields(true), 85, "请选择报警打印", "该仪表不是GC00液晶多回路PID"},
    {"Jly_GF00", TypeId::GF00, Jly, 16, RecorderFields(true), 85, "请选择报警打印", "该仪表不是GF00液晶多回路PID"},
    {"Pid_GE00", TypeId::GE00, Pid, 14, RecorderFields(false), 86, "请选择报警打印", "该仪表不是GE00液晶单回路PID"},
    {"Pid_GH00", TypeId::GH00, Pid, 14, RecorderFields(false), 85, "请选择报警打印", "该仪表不是GH00液晶手操器"},
    {"Rjy_GK20", TypeId::GK20, Rjy, 18, VolumeFields(), 91, "请选择报警打印", "该仪表不是GK20液晶容积仪"},
    {"sPid_NU00", TypeId::NU00, Spid, 7, SmallFields(), 80, "请选择波特率", "该仪表不是NU00调节器"},
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in failure output,
// so it has to stay in the namespace of SysCase.
void PrintTo(const SysCase& c, std::ostream* os) { *os << c.name; }

// Returns one half of the float's bit pattern, copied with memcpy because reading it through an
// integer pointer would be undefined. For 1.0f, 0x3F800000, the high word is 0x3F80 and the low
// word 0.
uint16_t FloatWord(float f, bool high) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return static_cast<uint16_t>(high ? u >> 16 : u & 0xFFFF);
}

// Floats whose six-digit text reads back as another value.
const float kColdB = 1.2345678f;
// "%.6g" prints this as 0.999877 and kColdB as 1.23457. A page that rebuilt its floats from the
// edit text would therefore write other words, and the round trips would fail.
const float kColdK = 0.99987654f;

using pagetest::WritePdu;

class LcdSysPage : public PageSimTest, public ::testing::WithParamInterface<SysCase> {
protected:
    // The type is set before the page is shown, because what a page displays can depend on it (see
    // the channel-4 name). Requests are cleared last, so a test counts just those it causes
    // itself.
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(GetParam().model);
        sim.SetRegs(kFirst, Image());
        Show(page());
        ClearRequests();
    }
    CLcdSysPage& page() { return GetParam().page(pages); }
    // Finds the field that starts at a register. The second word of a float, such as 75, gives
    // nullptr, as does a register outside the page.
    const Field* FieldAt(int reg) const {
        for (const Field& f : GetParam().fields)
            if (f.reg == reg) return &f;
        return nullptr;
    }
    // The instrument's block: every value in its list, one list code beyond its list.
    Regs Image() const {
        Regs r(static_cast<size_t>(GetParam().regs), 0);
        for (const Field& f : GetParam().fields) {
            // A reference into r, so the cases below write the block in place. The vector isn't
            // resized after this, which keeps the reference valid.
            uint16_t& v = r[static_cast<size_t>(f.reg - kFirst)];
            switch (f.kind) {
            case Field::kFloat: {
                const float x = f.reg == 74 ? kColdB : kColdK;
                v = FloatWord(x, false);
                r[static_cast<size_t>(f.reg + 1 - kFirst)] = FloatWord(x, true);
                break;
            }
            // 247 and the 65534 below have their top bit set: read as signed values they would
            // show as -9 and -2, so a sign error in the page can't go unnoticed.
            case Field::kByte: v = 247; break;
            case Field::kWord: v = 65534; break;
            // A known code is reg * 7 modulo the list length: register 79 with 5 entries gives 553
            // % 5 = 3. The unknown one is length + 3, so 12 for the 9 entries of register 85,
            // still small enough to fit in the low byte.
            case Field::kList: v = static_cast<uint16_t>(f.reg == GetParam().unknownReg ? f.items + 3 : (f.reg * 7) % f.items); break;
            // Nonzero, 0x1258 for register 88, so the 0 that the page writes there can be told
            // from the old content.
            case Field::kZero: v = static_cast<uint16_t>(0x1200 + f.reg); break;
            }
        }
        return r;
    }
    // What a write after reading Image() sends: the image, with 0 in the registers the page
    // writes as 0.
    Regs Sent() const {
        Regs r = Image();
        for (const Field& f : GetParam().fields)
            if (f.kind == Field::kZero) r[static_cast<size_t>(f.reg - kFirst)] = 0;
        return r;
    }
    Regs Held() const { return sim.GetRegs(kFirst, GetParam().regs); }
    // Looks a member up by its key. EXPECT is used because ASSERT can't return from a non-void
    // function; a missing key fails the test and yields a dummy whose value, -12345, matches no
    // expected one.
    int* IntMember(const char* key) {
        static int none = -12345;
        CRegMemberRef ref = page().FindMember(key);
        EXPECT_NE(ref.pInt, nullptr) << key;
        return ref.pInt ? ref.pInt : &none;
    }
    float* FloatMember(const char* key) {
        static float none = -12345.0f;
        CRegMemberRef ref = page().FindMember(key);
        EXPECT_NE(ref.pFloat, nullptr) << key;
        return ref.pFloat ? ref.pFloat : &none;
    }
    // Presses the read button; Write() below presses the write button. ASSERT leaves just this
    // helper when the click fails, so the calling test carries on.
    void Read() { ASSERT_TRUE(headless::Click(page(), 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page(), 1022)); }
    Pdu BlockRead() const { return ReadPdu(kFirst, GetParam().regs); }
    // Every member and control as after reading image.
    void ExpectShown(const Regs& image) {
        for (const Field& f : GetParam().fields) {
            SCOPED_TRACE(f.key ? f.key : "kept register");
            const uint16_t v = image[static_cast<size_t>(f.reg - kFirst)];
            switch (f.kind) {
            case Field::kFloat: {
                // Floats are compared with the constants and not with the image passed in, so this
                // helper suits only blocks whose float registers come from Image().
                const float want = f.reg == 74 ? kColdB : kColdK;
                // Exact equality is right here: the bits travel through two registers without
                // arithmetic. The edit, by contrast, shows six digits.
                EXPECT_EQ(*FloatMember(f.key), want);
                if (f.ctrl) {
                    EXPECT_EQ(Text(page(), f.ctrl), CString::Formatted("%.6g", want));
                }
                break;
            }
            case Field::kByte:
            case Field::kWord:
                // For a byte the high half of the register is dropped; a word is compared whole.
                EXPECT_EQ(*IntMember(f.key), f.kind == Field::kByte ? (v & 0xFF) : v);
                EXPECT_EQ(Text(page(), f.ctrl), CString::Formatted("%d", *IntMember(f.key)));
                break;
            case Field::kList:
                EXPECT_EQ(*IntMember(f.key), v & 0xFF);
                // With code 12 in a 9-entry list the member holds 12 while the selection is -1.
                // Keeping the code in the member is what lets a later write send it back
                // unchanged.
                EXPECT_EQ(Selection(page(), f.ctrl), (v & 0xFF) < f.items ? (v & 0xFF) : -1);
                break;
            case Field::kZero: break;
            }
        }
    }
    Pages pages;
};

// Register 39 is checked for the type first, then the whole block is fetched in one request. More,
// fewer or reordered requests fail the comparison.
TEST_P(LcdSysPage, ReadIsOneBlockRequestAndShowsEveryField) {
    Read();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), BlockRead()}));
    EXPECT_TRUE(Boxes().empty());
    ExpectShown(Image());
}

// Unknown list codes, the hidden registers and floats nobody retyped go back as they were;
// the registers the page writes as 0 get 0 whatever the instrument held.
TEST_P(LcdSysPage, WriteAfterAReadLeavesTheInstrumentAsItWas) {
    Read();
    // Overwrites the block between read and write. Afterwards the instrument can match Sent() only
    // if the write covered every register with the values read earlier.
    sim.SetRegs(kFirst, Regs(static_cast<size_t>(GetParam().regs), 0x5A5A));
    ClearRequests();
    Write();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), WritePdu(kFirst, Sent())}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(Held(), Sent());
}

TEST_P(LcdSysPage, HighBytesOfOneByteValuesAreIgnoredAndWrittenAsZero) {
    Regs dirty = Image();
    // Address 247 becomes 0xA5F7 in the register. Floats and words are left alone because all
    // their bits count, so the page should still show the plain Image().
    for (const Field& f : GetParam().fields)
        if (f.kind == Field::kByte || f.kind == Field::kList) dirty[static_cast<size_t>(f.reg - kFirst)] |= 0xA500;
    sim.SetRegs(kFirst, dirty);
    Read();
    ExpectShown(Image());
    ClearRequests();
    Write();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), WritePdu(kFirst, Sent())}));
    EXPECT_EQ(Held(), Sent());
}

TEST_P(LcdSysPage, FailedRequestChangesNoMemberAndReportsNoSuccess) {
    sim.InjectFault({sim::Fault::kException, 4, 50, 3, 1});  // the block, after the model check
    Read();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), BlockRead()}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    // The values of a page that was never read: 0 for numbers and -1 for lists. Finding them here
    // shows that nothing is assigned when the block request fails.
    EXPECT_EQ(*IntMember("addr"), 0);
    EXPECT_EQ(*IntMember("baud"), -1);
    EXPECT_EQ(*FloatMember("coldb"), 0.0f);
    EXPECT_EQ(Text(page(), 1302), "0");
    EXPECT_EQ(Selection(page(), 1303), -1);

    Read();
    ExpectShown(Image());
    headless::ClearMessageBoxes();
    ClearRequests();
    // This fault is aimed at function 0x10, the Modbus write of several registers, so the type
    // check before it still succeeds. The request counts as sent although its reply is bad; the
    // test makes no claim about what the instrument then holds.
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 0x10, 0});
    Write();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), WritePdu(kFirst, Sent())}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
}

// The page is shown but not read, so its lists are empty. The address edit starts at 0, which is
// in range, and so the list check is the one that refuses. The type check has already gone out by
// then, the block write has not.
TEST_P(LcdSysPage, WriteWithNoListChosenSendsNothing) {
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{GetParam().firstList}));
    EXPECT_EQ(headless::MessageBoxes().back().caption, "错误");
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
    EXPECT_EQ(Held(), Image());
}

// One bad entry: the control, the text typed into it and the only message box expected from the
// write.
struct Refusal {
    int ctrl;
    const char* text;
    const char* message;
};

TEST_P(LcdSysPage, EntriesTheRegistersCannotHoldStopTheWrite) {
    // Register 81 tells the larger pages from the NU00 one, which has neither the print interval
    // nor edits for the floats.
    const bool printer = FieldAt(81) != nullptr;
    std::vector<Refusal> refusals = {
        {1302, "256", "设备地址超出范围(0～255)"},
        {1302, "-1", "设备地址超出范围(0～255)"},
        {1302, "abc", "请输入一个整数。"},
    };
    if (printer) {
        refusals.push_back({1305, "65536", "打印间隔超出范围(0～65535)"});
        refusals.push_back({1305, "-3", "打印间隔超出范围(0～65535)"});
        refusals.push_back({1300, "1.5x", "请输入一个数字。"});
    }
    Read();
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(std::string(r.text));
        // Puts good values back into every control. Otherwise the bad text of the previous round
        // would remain, and its message could come up in place of the one expected.
        Read();
        headless::ClearMessageBoxes();
        ClearRequests();
        ASSERT_TRUE(headless::Type(page(), r.ctrl, r.text));
        Write();
        EXPECT_EQ(Boxes(), (std::vector<CString>{r.message}));
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
        EXPECT_EQ(Held(), Image());
    }
}

TEST_P(LcdSysPage, AnotherTypeOnTheLineIsRefusedWithItsText) {
    const auto ids = sim::InstrumentSim::ModelIdBytes(IndexOf(GetParam().model));
    // Counts down from 0xEE to a value equal to neither id byte. With ids 0xEE and 0xED it would
    // stop at 0xEC.
    uint16_t other = 0xEE;
    while (other == ids.first || other == ids.second) --other;
    sim.SetReg(39, other);
    Read();
    // The type is checked anew for each operation, so both clicks give the mismatch text and each
    // sends its check and nothing more.
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{GetParam().mismatch, GetParam().mismatch}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), ModelCheckPdu(39)}));
    EXPECT_EQ(*IntMember("addr"), 0);
    EXPECT_EQ(Held(), Image());
}

TEST_P(LcdSysPage, TemplateHoldsTheFieldsOfThePage) {
    const DlgTemplate* t = FindDlgTemplate(page().GetTemplateId());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "系统参数");
    auto find = [t](int id) { return pagetest::FindControl(*t, id); };
    int shown = 0;
    for (const Field& f : GetParam().fields) {
        // Skips fields without a control. This has to come before SCOPED_TRACE, because the kZero
        // fields have a null key.
        if (!f.ctrl) continue;
        ++shown;
        SCOPED_TRACE(f.key);
        const DlgControl* c = find(f.ctrl);
        ASSERT_NE(c, nullptr);
        if (f.kind == Field::kList) {
            EXPECT_EQ(c->kind, WndKind::ComboList);
            EXPECT_EQ(static_cast<int>(c->items.size()), f.items);
        } else {
            EXPECT_EQ(c->kind, WndKind::Edit);
        }
    }
    int edits = 0, lists = 0;
    for (const DlgControl& c : t->controls) {
        edits += c.kind == WndKind::Edit;
        lists += c.kind == WndKind::ComboList;
    }
    // Each field's control was found above, so equal totals mean that the template has no edit or
    // list beyond those in the table.
    EXPECT_EQ(edits + lists, shown);  // no control without its field
    pagetest::ExpectReadWriteButtons(*t);
    pagetest::ExpectControlsApart(*t, {.checkBottom = false});
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, which
// limits what a row may use as its name.
std::string CaseName(const ::testing::TestParamInfo<SysCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Pages, LcdSysPage, ::testing::ValuesIn(kCases), CaseName);

// ---- single pages ------------------------------------------------------------------------------

class SysPage : public PageSimTest {
protected:
    // Same order as the parameterised fixture, but it leaves the simulator's registers alone: each
    // test sets those it depends on.
    void Open(TypeId model, CLcdSysPage& page) {
        UseModel(model);
        Show(page);
        ClearRequests();
    }
    Pages pages;
};

TEST_F(SysPage, ThreeChannelRecorderHidesTheChannel4NameAndStillExchangesIt) {
    Open(TypeId::NS00, pages.jly);
    EXPECT_FALSE(pages.jly.GetDlgItem(1311)->IsWindowVisible());
    // 1716 is the caption beside the list, hidden along with it.
    EXPECT_FALSE(pages.jly.GetDlgItem(1716)->IsWindowVisible());
    EXPECT_TRUE(pages.jly.GetDlgItem(1309)->IsWindowVisible());
    sim.SetReg(89, 4);
    ASSERT_TRUE(headless::Click(pages.jly, 1087));
    EXPECT_EQ(pages.jly.m_channame4, 4);
    EXPECT_EQ(Selection(pages.jly, 1311), 4);
    // Clearing the register first means that the 4 found afterwards must come from the page's
    // write.
    sim.SetReg(89, 0);
    ASSERT_TRUE(headless::Click(pages.jly, 1022));
    EXPECT_EQ(sim.GetReg(89), 4);
}

// The operator cannot choose the hidden channel-4 name: a page never read still writes, the
// name going out as it stands (nothing chosen: 255), while a visible list left empty refuses.
TEST_F(SysPage, HiddenListWithNothingChosenDoesNotStopTheWrite) {
    Open(TypeId::NS00, pages.jly);
    ASSERT_EQ(pages.jly.m_channame4, -1);
    // Reading a block of zeros selects entry 0 in every list, so that the channel-4 name emptied
    // next is the only list with nothing chosen.
    sim.SetRegs(74, std::vector<uint16_t>(16, 0));
    ASSERT_TRUE(headless::Click(pages.jly, 1087));
    pages.jly.m_channame4 = -1;
    // Copies the members to the controls. Without it the list would still show its old entry and
    // disagree with the -1 just set.
    pages.jly.UpdateData(FALSE);
    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::Click(pages.jly, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    // -1 cut to the low byte is 255, with the high byte written as 0.
    EXPECT_EQ(sim.GetReg(89), 0x00FF);

    pages.jly.m_channame3 = -1;
    pages.jly.UpdateData(FALSE);
    headless::ClearMessageBoxes();
    ClearRequests();
    ASSERT_TRUE(headless::Click(pages.jly, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择通道3名称"}));
    EXPECT_EQ(Pdus(), (std::vector<std::vector<uint8_t>>{ModelCheckPdu(39)}));
}

TEST_F(SysPage, OtherRecorderTypesShowTheChannel4Name) {
    // Each type gets a new page and sheet, with the model index set before Create(), since
    // visibility is tested as the page comes up.
    for (TypeId model : {TypeId::GA00, TypeId::GC00, TypeId::GF00}) {
        CLcdJlySysCfgDlg page;
        CPropertySheet sheet("参数设置");
        page.SetMainDlg(&main);
        main.m_nModelIndex = IndexOf(model);
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.Create());
        EXPECT_TRUE(page.GetDlgItem(1311)->IsWindowVisible()) << IndexOf(model);
        ASSERT_NE(page.GetDlgItem(1716), nullptr);
        EXPECT_EQ(Text(page, 1716), "通道4名称");
        EXPECT_TRUE(page.GetDlgItem(1716)->IsWindowVisible()) << IndexOf(model);
        sheet.DestroyWindow();
    }
}

// Before any read the NU00 page has no cold-junction values to send back: it writes the three
// registers it shows and leaves the instrument's trim alone.
TEST_F(SysPage, RegulatorWriteBeforeAnyReadLeavesTheColdJunctionTrim) {
    Open(TypeId::NU00, pages.spid);
    // Covers registers 74 to 77, the two floats. Four different words would reveal one that was
    // overwritten or moved.
    const Regs trim = {0x1111, 0x2222, 0x3333, 0x4444};
    sim.SetRegs(74, trim);
    ASSERT_TRUE(headless::Type(pages.spid, 1302, "5"));
    ASSERT_TRUE(headless::Pick(pages.spid, 1303, 4));
    ASSERT_TRUE(headless::Pick(pages.spid, 1308, 1));
    ASSERT_TRUE(headless::Click(pages.spid, 1022));
    // The write begins at 78 and not at 74: address 5, baud entry 4, channel name entry 1.
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), WritePdu(78, {5, 4, 1})}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetRegs(74, 7), (Regs{0x1111, 0x2222, 0x3333, 0x4444, 5, 4, 1}));

    // A failed read brings nothing: the write still leaves the trim out.
    sim.InjectFault({sim::Fault::kException, 4, 50, 3, 1});
    ASSERT_TRUE(headless::Click(pages.spid, 1087));
    // Drops the requests of the failed read. The entries made earlier are still in the controls,
    // so the same three registers are expected again.
    ClearRequests();
    ASSERT_TRUE(headless::Click(pages.spid, 1022));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), WritePdu(78, {5, 4, 1})}));
}

// The volume meter writes 0 into registers 88 and 89 before any read too (after one: the
// table's round trip).
TEST_F(SysPage, VolumeMeterWriteBeforeAnyReadSendsZeroForTheRegistersItDoesNotShow) {
    Open(TypeId::GK20, pages.rjy);
    // Every list on this page needs a choice, or the write would be refused. The edits can stay as
    // they are, because their initial 0 is a valid value.
    for (int id : {1303, 1304, 1315, 1316, 1306, 1312, 1308, 1310, 1313, 1314})
        ASSERT_TRUE(headless::Pick(pages.rjy, id, 1)) << id;
    sim.SetRegs(88, {7, 7});
    ASSERT_TRUE(headless::Click(pages.rjy, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetRegs(88, 2), (Regs{0, 0}));
    EXPECT_EQ(sim.GetReg(90), 1);
    // the file-only channel names stay as they are
    EXPECT_EQ(pages.rjy.m_channame3, -1);
    EXPECT_EQ(pages.rjy.m_channame4, -1);
}

// Checks the dialog templates directly, without showing a page. An entry's position is the code
// stored in the register, so a changed order or length would alter what existing codes mean.
TEST_F(SysPage, ListsFollowTheirDialogs) {
    struct ListCase {
        CLcdSysPage* page;
        int ctrl;
        const char* first;
        const char* last;
        int count;
    };
    const std::vector<ListCase> lists = {
        {&pages.jly, 1303, "1200", "19200", 5},    {&pages.rjy, 1303, "1200", "57600", 7},
        {&pages.spid, 1303, "1200", "19200", 5},   {&pages.jly, 1304, "无", "TS", 3},
        {&pages.jly, 1306, "无", "有", 2},         {&pages.jly, 1312, "1s", "240s", 9},
        {&pages.jly, 1313, "0", "23", 24},         {&pages.jly, 1314, "0", "59", 60},
        {&pages.rjy, 1315, "0", "23", 24},         {&pages.rjy, 1316, "0", "59", 60},
        {&pages.jly, 1308, "1路", "空白", 6},      {&pages.jly, 1310, "2路", "空白", 6},
        {&pages.jly, 1309, "3路", "空白", 6},      {&pages.jly, 1311, "4路", "空白", 6},
        {&pages.pid, 1308, "1路", "空白", 8},      {&pages.pid, 1310, "2路", "空白", 8},
        {&pages.spid, 1308, "1路", "空白", 6},     {&pages.rjy, 1313, "℃", "mm", 49},
        {&pages.rjy, 1314, "℃", "mm", 49},
    };
    for (const ListCase& l : lists) {
        const DlgTemplate* t = FindDlgTemplate(l.page->GetTemplateId());
        ASSERT_NE(t, nullptr);
        SCOPED_TRACE(std::to_string(t->id) + "/" + std::to_string(l.ctrl));
        const DlgControl* c = nullptr;
        for (const DlgControl& x : t->controls)
            if (x.id == l.ctrl) c = &x;
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(static_cast<int>(c->items.size()), l.count);
        EXPECT_EQ(c->items.front(), l.first);
        EXPECT_EQ(c->items.back(), l.last);
    }
    // The single-loop page has 8 channel names instead of 6. Checking entries 5 and 6 fixes the
    // place of the extra ones, which a test of the first, the last and the count can't see.
    const DlgTemplate* pid = FindDlgTemplate(CLcdPidSysDlg::IDD);
    ASSERT_NE(pid, nullptr);
    for (const DlgControl& x : pid->controls)
        if (x.id == 1308) {
            EXPECT_EQ(x.items[5], "给定");
            EXPECT_EQ(x.items[6], "阀位");
        }
}

}  // namespace
