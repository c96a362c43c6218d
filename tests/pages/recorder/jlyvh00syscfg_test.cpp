// The recorder system page against the simulator, one model of each register
// layout: the requests of a read and of a write, what shows after a read,
// a failure part-way, a read-write round trip that leaves the instrument as
// it was, writes refused before anything goes out, the model check, the
// baud list by model and the machine name cut to its width.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/types/typerow.h"
#include "pages/recorder/jlyvh00syscfg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;

using pagetest::Concat;
using pagetest::TextRegs;
using pagetest::WritePdu;

// What a page shows of its settings, in one value for comparisons.
struct Settings {
    int language, addr, baud, parity, order, burn, port, interval, hour, minute, alm;
    float coldAdj;
    const char* name;
    std::vector<int> ip, mask, gateway;
};

// The values the instrument holds in the layout tests, and their registers.
const char kName[] = "记录仪A1";  // 8 bytes
const Settings kHeld = {1, 17, 2, 2, 3, 3, 502, 600, 23, 59, 1, -0.5f, kName,
                        {192, 168, 1, 7}, {255, 255, 255, 0}, {192, 168, 1, 1}};

// Separate-block layout: block A 1..13 (2 not carried), B 180..186 (name), C 190..195.
Regs SeparateA(uint16_t reg2) { return {1, reg2, 0xFFFB, 17, 3, 2, 0xC0A8, 0x0107, 502, 600, 23, 59, 1}; }
Regs SeparateC() { return {2, 3, 0xFFFF, 0xFF00, 0xC0A8, 0x0101}; }
// One-block layout: 1..25.
Regs OneBlock() {
    // 18 setting registers and 14 name bytes in 7 registers make 25. Index i is register i + 1, so
    // the device address lies in register 3, the gateway in 12 and 13 and the name from 19 on.
    // 0xFFFB is -5 as a signed number, the adjustment of -0.5 in tenths.
    return Concat({{1, 0xFFFB, 17, 2, 2, 3, 3, 0xC0A8, 0x0107, 0xFFFF, 0xFF00, 0xC0A8, 0x0101, 502, 600, 23, 59, 1},
                   TextRegs(kName, 14)});
}

std::vector<int> Fields(CIPAddressCtrl& c) {
    BYTE f[4] = {};
    c.GetAddress(f[0], f[1], f[2], f[3]);
    return {f[0], f[1], f[2], f[3]};
}

class Vh00SysPage : public PageSimTest {
protected:
    void Prepare(TypeId model) {
        UseModel(model);  // the id lies in register 0, the register this page checks
        Show(page);
        // What showing the page sent or popped up is dropped, so a test counts only its own
        // requests and boxes. A loop that calls Prepare again first destroys the host window.
        ClearRequests();
        headless::ClearMessageBoxes();
    }
    // The instrument's registers for both layouts: whichever the page reads holds kHeld.
    void HoldSettings() {
        if (CJlyVH00SysCfg::UsesSeparateBlocks(main.Type())) {
            // Register 2 gets 0x1234, a value the page has no member for: a read must pass over
            // it, and a write sends 0 in its place.
            sim.SetRegs(1, SeparateA(0x1234));
            sim.SetRegs(180, TextRegs(kName, 14));
            sim.SetRegs(190, SeparateC());
        } else {
            sim.SetRegs(1, OneBlock());
        }
    }
    // The addresses are compared in their controls, the other settings in the members. Some
    // controls are then checked against the same values, so a read that stores the settings but
    // does not refresh the page fails here.
    void ExpectShows(const Settings& s) {
        EXPECT_EQ(page.m_Language, s.language);
        EXPECT_EQ(page.m_Addr, s.addr);
        EXPECT_EQ(page.m_Baud, s.baud);
        EXPECT_EQ(page.m_Parity, s.parity);
        EXPECT_EQ(page.m_Order, s.order);
        EXPECT_EQ(page.m_BurnMode, s.burn);
        EXPECT_EQ(page.m_IPPort, s.port);
        EXPECT_EQ(page.m_TypeInt, s.interval);
        EXPECT_EQ(page.m_TypeStartHour, s.hour);
        EXPECT_EQ(page.m_TypeStartMinute, s.minute);
        EXPECT_EQ(page.m_AlmType, s.alm);
        EXPECT_EQ(page.m_ColdAdj, s.coldAdj);
        EXPECT_EQ(page.m_MachineName, s.name);
        EXPECT_EQ(Fields(page.m_IP), s.ip);
        EXPECT_EQ(Fields(page.m_IPmask), s.mask);
        EXPECT_EQ(Fields(page.m_Gateway), s.gateway);
        // The controls show the members.
        EXPECT_EQ(Selection(page, 1502), s.language);
        EXPECT_EQ(Selection(page, 1303), s.baud);
        EXPECT_EQ(Selection(page, 1308), s.order);
        EXPECT_EQ(Selection(page, 1314), s.minute);
        EXPECT_EQ(Text(page, 1301), s.name);
        EXPECT_EQ(Text(page, 1300), CString::Formatted("%g", static_cast<double>(s.coldAdj)));
        EXPECT_EQ(Text(page, 1304), CString::Formatted("%d", s.port));
    }
    CJlyVH00SysCfg page;
};

struct LayoutCase {
    const char* name;
    TypeId model;
};
// gtest finds this by argument lookup and prints the case name instead of the raw bytes of the
// struct, so it has to stay in the namespace of LayoutCase.
void PrintTo(const LayoutCase& k, std::ostream* os) { *os << k.name; }
const LayoutCase kLayouts[] = {
    {"XD00_separate_blocks", TypeId::XD00}, {"XR00F_one_block", TypeId::XR00F}, {"VH60_one_block", TypeId::VH60}};

// PageSimTest already brings in ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would add a second Test base.
class SysPageLayout : public Vh00SysPage, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SysPageLayout, ReadsAndWritesItsBlocksInOrder) {
    const LayoutCase& k = GetParam();
    Prepare(k.model);
    HoldSettings();
    const bool separate = CJlyVH00SysCfg::UsesSeparateBlocks(TypeRowOf(k.model));

    // 1087 starts a read and 1022, further down, a write. Both check the model in register 0
    // first, which is why ModelCheckPdu(0) heads the expected requests.
    ASSERT_TRUE(headless::Click(page, 1087));
    if (separate)
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ReadPdu(1, 13), ReadPdu(180, 7), ReadPdu(190, 6)}));
    else
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ReadPdu(1, 25)}));
    EXPECT_TRUE(Boxes().empty());
    ExpectShows(kHeld);

    // A changed address, port and name go out; everything else as read.
    ClearRequests();
    ASSERT_TRUE(headless::Type(page, 1302, "18"));
    ASSERT_TRUE(headless::Type(page, 1301, "VH"));
    ASSERT_TRUE(headless::Pick(page, 1502, 0));
    ASSERT_TRUE(headless::SetIp(page, 1506, 0x0A000001));  // 10.0.0.1
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    if (separate) {
        Regs a = SeparateA(0);  // register 2 goes out as 0
        // a[i] is register i + 1 and c[i] is register 190 + i, so a[3] is the device address in
        // register 4, and c[4] and c[5] are the gateway in 194 and 195.
        a[0] = 0;
        a[3] = 18;
        Regs c = SeparateC();
        c[4] = 0x0A00;
        c[5] = 0x0001;
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), WritePdu(1, a),
                                            WritePdu(180, TextRegs("VH", 14)), WritePdu(190, c)}));
    } else {
        Regs all = OneBlock();
        all[0] = 0;
        all[2] = 18;
        all[11] = 0x0A00;
        all[12] = 0x0001;
        for (size_t i = 0; i < 7; ++i) all[18 + i] = TextRegs("VH", 14)[i];
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), WritePdu(1, all)}));
    }
}

TEST_P(SysPageLayout, ReadThenWriteLeavesTheInstrumentAsItWas) {
    const LayoutCase& k = GetParam();
    Prepare(k.model);
    // Codes no list holds, the widest values, a 13-byte name and the address extremes.
    if (CJlyVH00SysCfg::UsesSeparateBlocks(TypeRowOf(k.model))) {
        // Register 2 is 0 because a write sends 0 there; another value could not survive the round
        // trip. 0x8000 is -3276.8, the lowest adjustment, and 99 and 200 are beyond a real hour
        // and minute.
        sim.SetRegs(1, {7, 0, 0x8000, 255, 9, 9, 0xFFFF, 0xFFFF, 65535, 0, 99, 200, 5});
        sim.SetRegs(180, TextRegs("ABCDEFGHIJKLM", 14));
        sim.SetRegs(190, {5, 200, 0, 0, 0x0102, 0x0304});
    } else {
        sim.SetRegs(1, Concat({{7, 0x7FFF, 0, 9, 5, 200, 9, 0xFFFF, 0xFFFF, 0, 0, 0x0102, 0x0304, 65535, 0, 99, 200,
                                5},
                               TextRegs("东南西北中发A", 14)}));
    }
    const Regs regsA = sim.GetRegs(1, 25), regsB = sim.GetRegs(180, 7), regsC = sim.GetRegs(190, 6);
    ASSERT_TRUE(headless::Click(page, 1087));
    // The list has nothing to select for 7, yet the write below must still send 7, so an unmatched
    // code has to outlive the trip through the controls.
    EXPECT_EQ(Selection(page, 1502), -1) << "code 7 is no language of the list";
    // Overwriting with 0x5555 gives the comparison its meaning: the old contents can come back
    // only through the write.
    sim.SetRegs(1, Regs(25, 0x5555));
    sim.SetRegs(180, Regs(7, 0x5555));
    sim.SetRegs(190, Regs(6, 0x5555));
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    if (CJlyVH00SysCfg::UsesSeparateBlocks(TypeRowOf(k.model))) {
        EXPECT_EQ(sim.GetRegs(1, 13), Regs(regsA.begin(), regsA.begin() + 13));
        EXPECT_EQ(sim.GetRegs(180, 7), regsB);
        EXPECT_EQ(sim.GetRegs(190, 6), regsC);
    } else {
        EXPECT_EQ(sim.GetRegs(1, 25), regsA);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, SysPageLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SysPageLayouts, ThreeBlocksForTheOlderRecordersOneForTheOthers) {
    using T = TypeId;
    for (T t : {T::XD00, T::XP00, T::XF00, T::XD00C, T::XP00C, T::XF00C, T::NZ10})
        EXPECT_TRUE(CJlyVH00SysCfg::UsesSeparateBlocks(TypeRowOf(t))) << IndexOf(t);
    for (T t : {T::XR00F, T::VB10, T::VB60, T::VB30, T::VE10, T::VE60, T::VE30, T::VH10, T::VH60, T::VH30, T::GA00T})
        EXPECT_FALSE(CJlyVH00SysCfg::UsesSeparateBlocks(TypeRowOf(t))) << IndexOf(t);
}

TEST_F(Vh00SysPage, ReadFailingAtTheNameKeepsWhatArrivedAndShowsNothing) {
    Prepare(TypeId::XD00C);
    HoldSettings();
    sim::Fault fault{sim::Fault::kException, 2};
    // Function 3 is the Modbus read of holding registers. The model check counts as one, so after
    // two that pass the third, for the name, gets exception 2 and block C is not requested.
    fault.function = 3;
    fault.skip = 2;  // the model check and block A pass
    sim.InjectFault(fault);
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ReadPdu(1, 13), ReadPdu(180, 7)}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    // The page stores a block as it arrives but refreshes the lists only after a complete read. So
    // the member holds 1 while its list has no selection, and the address, written straight to its
    // control, already shows.
    EXPECT_EQ(page.m_Language, 1) << "block A arrived";
    EXPECT_EQ(Fields(page.m_IP), (std::vector<int>{192, 168, 1, 7})) << "its address went to the control at once";
    EXPECT_EQ(Selection(page, 1502), -1) << "the other controls are not refreshed";
    EXPECT_TRUE(page.m_IPmask.IsBlank()) << "block C was never read";
    EXPECT_EQ(page.m_MachineName, "");
}

TEST_F(Vh00SysPage, WriteFailingPartWayHasWrittenTheBlocksBeforeAndReportsNoSuccess) {
    struct Case {
        TypeId model;
        int skip;                  // write requests that succeed before the failure
        std::vector<Pdu> requests;
    };
    // With skip 1 block A is accepted and the name refused; with skip 2 the last block is refused.
    // The one-block layout has a single write, so it can only fail at skip 0.
    const Case cases[] = {
        {TypeId::XF00C, 1, {ModelCheckPdu(0), WritePdu(1, SeparateA(0)), WritePdu(180, TextRegs(kName, 14))}},
        {TypeId::XF00C, 2,
         {ModelCheckPdu(0), WritePdu(1, SeparateA(0)), WritePdu(180, TextRegs(kName, 14)),
          WritePdu(190, SeparateC())}},
        {TypeId::VB10, 0, {ModelCheckPdu(0), WritePdu(1, OneBlock())}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(IndexOf(k.model) * 10 + k.skip);
        if (host.m_hWnd) host.DestroyWindow();
        Prepare(k.model);
        HoldSettings();
        ASSERT_TRUE(headless::Click(page, 1087));
        // Zeroed after the read, so the values found later in registers 1 to 13 must have come
        // from the write.
        sim.SetRegs(1, Regs(25, 0));
        sim.SetRegs(180, Regs(7, 0));
        sim.SetRegs(190, Regs(6, 0));
        ClearRequests();
        sim::Fault fault{sim::Fault::kException, 4};
        // 16 is the Modbus write of multiple registers. The fault lets the model check through, as
        // that is a read, and skip counts write requests alone.
        fault.function = 16;
        fault.skip = k.skip;
        sim.InjectFault(fault);
        ASSERT_TRUE(headless::Click(page, 1022));
        EXPECT_EQ(Pdus(), k.requests);
        EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
        if (k.model == TypeId::XF00C) {
            EXPECT_EQ(sim.GetRegs(1, 13), SeparateA(0)) << "block A stays written";
        }
        sim.ClearFaults();
    }
}

TEST_F(Vh00SysPage, WritesThatCannotGoOutStopBeforeAnyRequest) {
    struct Case {
        int ctrl;
        const char* typed;
        const char* message;
    };
    // The adjustment goes out in tenths as a signed 16-bit value, so 3276.8 would need 32768, one
    // above the limit, and -3276.9 would need -32769, one below it.
    const Case cases[] = {
        {1302, "256", "设备地址超出范围(0～255)"},
        {1302, "-1", "设备地址超出范围(0～255)"},
        {1305, "65536", "打印间隔超出范围(0～65535)"},
        {1304, "70000", "端口超出范围(0～65535)"},
        {1300, "3276.8", "冷端调整超出范围(-3276.8～3276.7)"},
        {1300, "-3276.9", "冷端调整超出范围(-3276.8～3276.7)"},
        {1302, "abc", "请输入一个整数。"},   // a text that is no number ends the handler
        {1304, "", "请输入一个整数。"},
        {1300, "1,5", "请输入一个数字。"},
    };
    for (TypeId model : {TypeId::XF00, TypeId::VB30}) {
        if (host.m_hWnd) host.DestroyWindow();
        Prepare(model);
        HoldSettings();
        ASSERT_TRUE(headless::Click(page, 1087));
        for (const Case& k : cases) {
            SCOPED_TRACE(CString::Formatted("%d %d %s", IndexOf(model), k.ctrl, k.typed).GetString());
            ClearRequests();
            headless::ClearMessageBoxes();
            // The good text is kept and typed back at the end of the round; otherwise this bad
            // field would still be there to stop the next case.
            const CString shown = Text(page, k.ctrl);
            ASSERT_TRUE(headless::Type(page, k.ctrl, k.typed));
            ASSERT_TRUE(headless::Click(page, 1022));
            EXPECT_EQ(Boxes(), (std::vector<CString>{k.message}));
            // The model check does go out; what the refusal holds back is the writes.
            EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
            ASSERT_TRUE(headless::Type(page, k.ctrl, shown));
        }
        // The extremes themselves go out.
        ClearRequests();
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Type(page, 1300, "-3276.8"));
        ASSERT_TRUE(headless::Type(page, 1302, "255"));
        ASSERT_TRUE(headless::Type(page, 1304, "65535"));
        ASSERT_TRUE(headless::Click(page, 1022));
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
        // Block A has the adjustment in register 3, after the one that is not carried; the
        // one-block layout has it in 2. The device address follows it in both. -3276.8 goes out as
        // -32768, which is 0x8000.
        const int coldReg = model == TypeId::XF00 ? 3 : 2;
        EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(coldReg)), 0x8000);
        EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(coldReg + 1)), 255);
    }
}

TEST_F(Vh00SysPage, AWriteBeforeAnyReadAsksForTheFirstListLeftUnchosen) {
    Prepare(TypeId::VE10);
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择语言选择"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
    // With every list chosen but the print minute.
    const std::pair<int, int> picks[] = {{1502, 0}, {1503, 0}, {1303, 0}, {1307, 0}, {1308, 0}, {1313, 0}, {1306, 0}};
    for (auto [ctrl, index] : picks) ASSERT_TRUE(headless::Pick(page, ctrl, index));
    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::Click(page, 1022));
    // The missing minute is reported with the text for the start time.
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择开始时间"}));
}

TEST_F(Vh00SysPage, ColdJunctionAdjustmentRoundsHalvesAwayFromZero) {
    Prepare(TypeId::VH10);
    HoldSettings();
    // The read gives the lists their values; without it the writes below would stop at the first
    // one left unchosen, as in the test above.
    ASSERT_TRUE(headless::Click(page, 1087));
    // Worked in tenths: -0.05 is -0.5, rounds to -1 and goes out as 0xFFFF; -1.25 is -12.5, rounds
    // to -13 and goes out as 0xFFF3; 1.25 gives 13.
    const std::pair<const char*, uint16_t> cases[] = {
        {"-0.05", 0xFFFF}, {"1.25", 13}, {"-1.25", 0xFFF3}, {"0.04", 0}, {"3276.7", 32767}, {"-0.5", 0xFFFB}};
    for (auto [typed, reg] : cases) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(headless::Type(page, 1300, typed));
        ASSERT_TRUE(headless::Click(page, 1022));
        EXPECT_EQ(sim.GetReg(2), reg);
    }
    sim.SetReg(2, 0xFFFF);
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(page.m_ColdAdj, -0.1f);
}

TEST_F(Vh00SysPage, MachineNameGoesOutCutToThirteenBytesAtAWholeCharacter) {
    Prepare(TypeId::XP00);
    HoldSettings();
    ASSERT_TRUE(headless::Click(page, 1087));
    // The field has 14 bytes but the name may use 13. Twelve letters and 东 make 14, and a cut at
    // 13 would split 东, so 12 are sent. Seven Chinese characters likewise come down to six.
    const std::pair<const char*, const char*> cases[] = {
        {"ABCDE", "ABCDE"},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLM"},
        {"ABCDEFGHIJKL东", "ABCDEFGHIJKL"},  // the double-byte character would not fit whole
        {"东南西北中发白", "东南西北中发"},
        {"", ""},
    };
    for (auto [typed, sent] : cases) {
        SCOPED_TRACE(typed);
        ASSERT_TRUE(headless::Type(page, 1301, typed));
        ASSERT_TRUE(headless::Click(page, 1022));
        EXPECT_EQ(sim.GetRegs(180, 7), TextRegs(sent, 14));
    }
    // A name held longer than the field (set in code) goes out cut the same way.
    page.m_MachineName = "ABCDEFGHIJKL东南";
    // UpdateData(FALSE) copies the member into the edit control. The write takes the control's
    // text, so without this step the empty name typed last would go out instead.
    page.UpdateData(FALSE);
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(sim.GetRegs(180, 7), TextRegs("ABCDEFGHIJKL", 14));
    // Reading takes the bytes before the first zero byte among the first 13.
    sim.SetRegs(180, {0x4142, 0x0043, 0, 0, 0, 0, 0});
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(page.m_MachineName, "AB");
    sim.SetRegs(180, TextRegs("ABCDEFGHIJKLMN", 14));
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(page.m_MachineName, "ABCDEFGHIJKLM") << "the 14th byte is not part of the name";
}

TEST_F(Vh00SysPage, AnotherInstrumentOnTheLineGetsTheTypesTextAndNothingElse) {
    const std::pair<TypeId, const char*> cases[] = {{TypeId::XR00F, "该仪表不是XR00F流量仪"},
                                                    {TypeId::VB10, "该仪表不是VB10超薄记录仪"}};
    for (auto [model, text] : cases) {
        if (host.m_hWnd) host.DestroyWindow();
        Prepare(model);
        HoldSettings();
        // Puts the id of the other model into register 0 after Prepare, so the instrument that
        // answers is not the one the page expects.
        sim.SetReg(0, sim::InstrumentSim::ModelIdValue(IndexOf(model == TypeId::XR00F ? TypeId::VB10 : TypeId::XR00F)));
        ASSERT_TRUE(headless::Click(page, 1087));
        ASSERT_TRUE(headless::Click(page, 1022));
        // Read and write each give one box and one model check. The text names the model the page
        // is set to, not the one that answered.
        EXPECT_EQ(Boxes(), (std::vector<CString>{text, text}));
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ModelCheckPdu(0)}));
        EXPECT_EQ(page.m_Language, -1);
    }
}

TEST_F(Vh00SysPage, BaudListByModel) {
    struct Case {
        TypeId model;
        std::vector<const char*> entries;
    };
    const Case cases[] = {
        {TypeId::NZ10, {"1200", "2400", "4800", "9600", "19200", "38400", "57600"}},
        {TypeId::XD00, {"2400", "4800", "9600", "19200"}},
        {TypeId::GA00T, {"2400", "4800", "9600", "19200"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(IndexOf(k.model));
        if (host.m_hWnd) host.DestroyWindow();
        Prepare(k.model);
        ASSERT_EQ(page.m_cbBaud.GetCount(), static_cast<int>(k.entries.size()));
        for (int i = 0; i < page.m_cbBaud.GetCount(); ++i) {
            CString t;
            page.m_cbBaud.GetLBText(i, t);
            EXPECT_EQ(t, k.entries[static_cast<size_t>(i)]);
        }
        HoldSettings();
        // Baud lies in register 4 of the single block and in register 6 of block A. Index 0 means
        // 1200 for NZ10 and 2400 for the other two, so the same code stands for different rates.
        sim.SetReg(k.model == TypeId::GA00T ? 4 : 6, 0);
        ASSERT_TRUE(headless::Click(page, 1087));
        EXPECT_EQ(Text(page, 1303), k.entries[0]) << "index 0 is the first entry of the model's list";
    }
}

TEST_F(Vh00SysPage, FileKeysReachTheMembers) {
    Prepare(TypeId::VB60);
    EXPECT_EQ(page.FindMember("Addr").pInt, &page.m_Addr);
    EXPECT_EQ(page.FindMember("ColdAdj").pFloat, &page.m_ColdAdj);
    EXPECT_EQ(page.FindMember("MachineName").pText, &page.m_MachineName);
    EXPECT_EQ(page.FindMember("TypeStartMinute").pInt, &page.m_TypeStartMinute);
    // IP finds no member here; the page hands out its addresses through GetAddressFields and takes
    // them through SetAddressFields.
    EXPECT_FALSE(page.FindMember("IP"));
}

}  // namespace
