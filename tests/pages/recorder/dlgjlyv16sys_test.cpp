// The older V16 system page against the simulator: both blocks read and
// written in their order, the baud list by model, cold-junction tenths and
// the name at its byte width, a failure in the second block, codes kept
// over a read-write round trip, writes refused before anything goes out,
// and the mismatch text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types/typerow.h"
#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "pages/recorder/dlgjlyv16sys.h"
#include "pages/recorder/jlyv16aodlg.h"
#include "platform/headless.h"
#include "tests/support/filesections.h"
#include "tests/support/pagesimfixture.h"
#include "tests/pages/recorder/recsys_helpers.h"

namespace {

using namespace recsys;
using Page = CDlgJlyV16Sys;

// Block 1-13 as an XD00 holds it: English, cold junction -1.5, address 17, "保持前值", baud 3,
// 192.168.1.20 port 502, every 60 minutes from 8:30, alarms printed.
const std::vector<uint16_t> kBlockA = {1, 0, 0xFFF1, 17, 2, 3, 0xC0A8, 0x0114, 502, 60, 8, 30, 1};
const char kName[] = "XD00-炉温A";

// The fixture for the page against the simulated instrument. Registers 1 to 13 hold the settings
// and registers 180 to 186 the name, two bytes to a register.
class V16SysPage : public PageSimTest {
protected:
    // May be called again within a test: a window left from the call before is destroyed first, so
    // the page is created anew and fills its lists for the new model. Requests and message boxes
    // are cleared last, so a test sees just those of its own clicks.
    void Prepare(TypeId model) {
        if (host.m_hWnd) host.DestroyWindow();
        UseModel(model);
        Show(page);
        ClearRequests();
        headless::ClearMessageBoxes();
    }
    // Entry i of kBlockA goes to register i + 1. The name takes ten bytes of its 14, and the
    // remaining four are written too.
    void LoadImage() {
        sim.SetRegs(1, kBlockA);
        sim.SetRegs(180, TextRegs(kName, 14));
    }
    // Asks the control and not m_IPAddr, so that a test can tell the address on show from the
    // address stored.
    DWORD ShownAddress() {
        DWORD a = 0;
        page.m_IP.GetAddress(a);
        return a;
    }
    Page page;
    CJlyV16AoDlg other;  // a second page to leave this one for
};

TEST_F(V16SysPage, ReadsBothBlocksAndShowsThem) {
    Prepare(TypeId::XD00);
    LoadImage();
    sim.SetReg(2, 0x1234);  // not the page's: ignored
    ASSERT_TRUE(headless::Click(page, 1087));
    // The model check comes before the two reads. Seven registers from 180 are the 14 bytes of the
    // name.
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ReadPdu(1, 13), ReadPdu(180, 7)}));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(page.m_Language, 1);
    // Register 3 is signed and counts tenths: 0xFFF1 is -15, hence -1.5.
    EXPECT_EQ(page.m_ColdAdj, -1.5f);
    EXPECT_EQ(page.m_Addr, 17);
    EXPECT_EQ(page.m_BurnMode, 2);
    EXPECT_EQ(page.m_Baud, 3);
    // Two address numbers share a register, the first in the high byte: 0xC0A8 is 192 and 168,
    // 0x0114 is 1 and 20.
    EXPECT_EQ((std::vector<int>(page.m_IPAddr, page.m_IPAddr + 4)), (std::vector<int>{192, 168, 1, 20}));
    EXPECT_EQ(page.m_IPPort, 502);
    EXPECT_EQ(page.m_TypeInt, 60);
    EXPECT_EQ(page.m_TypeStartHour, 8);
    EXPECT_EQ(page.m_TypeStartMinute, 30);
    EXPECT_EQ(page.m_AlmType, 1);
    EXPECT_EQ(page.m_MachineName, kName);

    EXPECT_EQ(Text(page, Page::kLanguageId), "English");
    EXPECT_EQ(Text(page, Page::kColdAdjId), "-1.5");
    EXPECT_EQ(Text(page, Page::kAddrId), "17");
    EXPECT_EQ(Text(page, Page::kBurnModeId), "保持前值");
    EXPECT_EQ(Text(page, Page::kBaudId), "9600");
    EXPECT_EQ(ShownAddress(), 0xC0A80114u);
    EXPECT_EQ(Text(page, Page::kIPPortId), "502");
    EXPECT_EQ(Text(page, Page::kTypeIntId), "60");
    EXPECT_EQ(Text(page, Page::kTypeStartHourId), "8");
    EXPECT_EQ(Text(page, Page::kTypeStartMinuteId), "30");
    EXPECT_EQ(Text(page, Page::kAlmTypeId), "有");
    EXPECT_EQ(Text(page, Page::kMachineNameId), kName);

    // A name that fills all 14 bytes reads as its first 13.
    sim.SetRegs(180, TextRegs("ABCDEFGHIJKLMN", 14));
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(page.m_MachineName, "ABCDEFGHIJKLM");
}

TEST_F(V16SysPage, BaudListByModel) {
    struct Case {
        TypeId model;
        int entries;
        const char* code0;
    };
    // The same code means a different speed on different models: code 0 is 1200 in the list of
    // seven and 2400 in the list of four. The code is an index into the model's own list.
    const Case cases[] = {{TypeId::XD00, 7, "1200"}, {TypeId::XP00, 7, "1200"}, {TypeId::NZ10, 7, "1200"},
                          {TypeId::XD00C, 4, "2400"}, {TypeId::XP00C, 4, "2400"}, {TypeId::XF00C, 4, "2400"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(IndexOf(k.model));
        Prepare(k.model);
        EXPECT_EQ(page.m_cbBaud.GetCount(), k.entries);
        // A block of zeros gives baud code 0, so the text on show is the first entry of the list
        // that this model received.
        sim.SetRegs(1, std::vector<uint16_t>(13, 0));
        ASSERT_TRUE(headless::Click(page, 1087));
        EXPECT_EQ(Text(page, Page::kBaudId), k.code0);
    }
    // The list can be had from a type's row without a window. A type may also have none, as ZD00
    // does, and its list is then empty.
    EXPECT_EQ(Page::BaudListOf(TypeRowOf(TypeId::VH10)).GetCount(), 4);
    EXPECT_EQ(Page::BaudListOf(TypeRowOf(TypeId::XR00F)).GetCount(), 7);
    EXPECT_EQ(Page::BaudListOf(TypeRowOf(TypeId::ZD00)).GetCount(), 0);
}

TEST_F(V16SysPage, WritesBlockOneThenTheNameAndOnlyThenReportsSuccess) {
    Prepare(TypeId::XD00C);
    LoadImage();
    // Register 2 is given a value other than 0 so that the check at the end can tell a register
    // written as 0 from one that was left alone.
    sim.SetReg(2, 0x1234);
    ASSERT_TRUE(headless::Click(page, 1087));
    ClearRequests();
    ASSERT_TRUE(headless::Type(page, Page::kAddrId, "5"));
    ASSERT_TRUE(headless::Pick(page, Page::kBaudId, 1));
    // This is 10.0.1.2. It goes out in two registers, 0x0A00 with the first two numbers and 0x0102
    // with the last two.
    ASSERT_TRUE(headless::SetIp(page, Page::kIPId, 0x0A000102));
    ASSERT_TRUE(headless::Click(page, 1022));
    // The expected block starts from what was read and differs in the edited fields alone. Index 3
    // is register 4, the address; index 5 is register 6, the baud code; indexes 6 and 7 are
    // registers 7 and 8, the IP address.
    std::vector<uint16_t> a = kBlockA;
    a[3] = 5;
    a[5] = 1;
    a[6] = 0x0A00;
    a[7] = 0x0102;
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), WritePdu(1, a), WritePdu(180, TextRegs(kName, 14))}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetReg(2), 0) << "register 2 goes out as 0";
}

TEST_F(V16SysPage, ColdJunctionInRoundedTenthsAndTheNameCutToThirteenBytesAtAWholeCharacter) {
    Prepare(TypeId::XD00);
    LoadImage();
    ASSERT_TRUE(headless::Click(page, 1087));
    struct Case {
        const char* coldAdj;
        uint16_t reg3;
        const char* name;
        const char* sent;  // name bytes as they reach registers 180-186
    };
    // Tenths round to the nearest integer: 1.26 is sent as 13 and -1.26 as -13, which is 0xFFF3.
    // -0.05 becomes -1, 0xFFFF, since a half goes away from zero. The last two rows are the ends
    // of a signed register, 32767 and -32768. Of the name, "A" and six characters make 13 bytes
    // and go out whole, while the seventh character would need 15.
    const Case cases[] = {
        {"-1.5", 0xFFF1, "ABCDEFGHIJKLM", "ABCDEFGHIJKLM"},
        {"1.26", 13, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLM"},
        {"-1.26", 0xFFF3, "温度温度温度温", "温度温度温度"},  // 14 bytes: the 7th character does not fit
        {"-0.05", 0xFFFF, "A温度温度温度温", "A温度温度温度"},
        {"3276.7", 32767, "", ""},
        {"-3276.8", 0x8000, "x", "x"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.coldAdj);
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Type(page, Page::kColdAdjId, k.coldAdj));
        ASSERT_TRUE(headless::Type(page, Page::kMachineNameId, k.name));
        ASSERT_TRUE(headless::Click(page, 1022));
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
        EXPECT_EQ(sim.GetReg(3), k.reg3);
        // All 14 bytes are compared, so anything left behind by the longer name of an earlier row
        // would show when a short or empty name is sent.
        EXPECT_EQ(sim.GetRegs(180, 7), TextRegs(k.sent, 14));
    }
}

TEST_F(V16SysPage, AFailedSecondBlockEndsTheExchangeWithTheLinksMessageOnly) {
    Prepare(TypeId::XD00);
    LoadImage();
    sim::Fault fault{sim::Fault::kException, 2};
    // Function 3 is the register read, and the fault counts requests of that function alone. The
    // model check is such a read too, which makes the name the third.
    fault.function = 3;
    fault.skip = 2;  // the model check and block 1-13 pass
    sim.InjectFault(fault);
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ReadPdu(1, 13), ReadPdu(180, 7)}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    EXPECT_EQ(page.m_Language, 1) << "what arrived is kept";
    EXPECT_EQ(page.m_MachineName, "");
    EXPECT_EQ(Selection(page, Page::kLanguageId), -1) << "but not shown";
    EXPECT_EQ(ShownAddress(), 0xC0A80114u) << "but the address, which shows as soon as it arrives";

    // Writing: block 1-13 reaches the instrument, the name fails, no success.
    ASSERT_TRUE(headless::Click(page, 1087));
    ASSERT_TRUE(headless::Type(page, Page::kTypeIntId, "15"));
    ClearRequests();
    headless::ClearMessageBoxes();
    // Function 16 writes registers. The model check is a read and is not counted here, so letting
    // one request pass lets block 1-13 through and hits the name.
    fault.function = 16;
    fault.skip = 1;
    sim.InjectFault(fault);
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Pdus().size(), 3u);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    // Register 10 is the print interval. The new value stands in the instrument although the write
    // as a whole failed: a block already sent is not taken back.
    EXPECT_EQ(sim.GetReg(10), 15);
}

TEST_F(V16SysPage, ReadThenWriteLeavesTheInstrumentAsItWasUnknownCodesIncluded) {
    Prepare(TypeId::XF00C);
    // Codes no list holds: language 7, burn-out 9, baud 12 (of four), hour 30, minute 61, alarm 5.
    const std::vector<uint16_t> a = {7, 0, 0xF334, 255, 9, 12, 0xFFFF, 0x0001, 65535, 0, 30, 61, 5};
    const std::vector<uint16_t> name = TextRegs("温度记录AB", 14);
    sim.SetRegs(1, a);
    sim.SetRegs(180, name);
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Selection(page, Page::kLanguageId), -1);
    EXPECT_EQ(Selection(page, Page::kBaudId), -1);
    EXPECT_EQ(Selection(page, Page::kTypeStartMinuteId), -1);
    // 0xF334 is -3276 as a signed number, so the tenths give -327.6.
    EXPECT_EQ(page.m_ColdAdj, -327.6f);
    // The instrument is wiped between the read and the write. Without this the final comparison
    // would hold even if the page sent nothing, as the old registers would still be there.
    sim.SetRegs(1, std::vector<uint16_t>(13, 0));
    sim.SetRegs(180, std::vector<uint16_t>(7, 0));
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetRegs(1, 13), a);
    EXPECT_EQ(sim.GetRegs(180, 7), name);
}

TEST_F(V16SysPage, WhatCannotGoOutStopsTheWriteBeforeAnyRequest) {
    Prepare(TypeId::XD00);
    // Never read: the first list without a choice.
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择语言选择"}));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    // The model check is the one request that goes out before the page looks at its own values. It
    // is a read, so a refused write leaves the registers as they were.
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));

    LoadImage();
    ASSERT_TRUE(headless::Click(page, 1087));
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    // The numbers lie just outside the limits. 3276.8 would be 32768 tenths, one more than a
    // signed register holds, and -3276.9 would be -32769, one less. The last two texts are no
    // numbers: one holds the letter O, the other a comma.
    const Case cases[] = {
        {Page::kAddrId, "300", "设备地址超出范围(0～255)"},
        {Page::kAddrId, "-1", "设备地址超出范围(0～255)"},
        {Page::kIPPortId, "65536", "端口超出范围(0～65535)"},
        {Page::kTypeIntId, "-1", "打印间隔超出范围(0～65535)"},
        {Page::kColdAdjId, "3276.8", "冷端调整超出范围(-3276.8～3276.7)"},
        {Page::kColdAdjId, "-3276.9", "冷端调整超出范围(-3276.8～3276.7)"},
        {Page::kAddrId, "1O", "请输入一个整数。"},
        {Page::kColdAdjId, "1,5", "请输入一个数字。"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        ASSERT_TRUE(headless::Click(page, 1087));  // every control valid again
        ClearRequests();
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Type(page, k.id, k.text));
        ASSERT_TRUE(headless::Click(page, 1022));
        EXPECT_EQ(Boxes(), (std::vector<CString>{k.message}));
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
    }
    // After all the refused writes the thirteen registers still hold what LoadImage put there.
    EXPECT_EQ(sim.GetRegs(1, 13), kBlockA);
}

TEST_F(V16SysPage, TheAddressControlAndTheFileSectionMeetThroughThePage) {
    Host(page);
    Host(other);
    Prepare(TypeId::XD00);
    // Typed, then the page left: the section carries what the control shows.
    ASSERT_TRUE(headless::SetIp(page, Page::kIPId, 0xAC100A01));
    // Leaving the page is what carries the typed address from the control into the members that
    // the section is written from.
    ASSERT_TRUE(host.SetActivePage(&other));
    CCfgWriter w;
    ASSERT_NE(filesections::Save(page, w), 0);
    EXPECT_NE(w.Bytes().find("\nIP=172.16.10.1\n"), std::string::npos);

    // Loaded while another page is shown: the control shows it at once, and still when the
    // page is shown again.
    std::string bytes = w.Bytes();
    bytes.replace(bytes.find("172.16.10.1"), 11, "10.0.0.254");
    CCfgReader r(bytes);
    ASSERT_TRUE(filesections::Load(page, r));
    EXPECT_EQ(ShownAddress(), 0xAC100A01u) << "nothing shows before the file is committed";
    r.Commit();
    EXPECT_EQ(ShownAddress(), 0x0A0000FEu);
    ASSERT_TRUE(host.SetActivePage(&page));
    // Coming back to the page must keep the loaded address and not bring back the one typed
    // before.
    EXPECT_EQ(ShownAddress(), 0x0A0000FEu);
}

// A name in a file at or beyond the 14 bytes its reader takes loads as its first 13 (at a whole
// character), the rest of the section with it, and goes out so.
TEST_F(V16SysPage, ALoadedLongNameGoesOutAsItsFirstThirteenBytes) {
    Prepare(TypeId::XD00);
    LoadImage();
    ASSERT_TRUE(headless::Click(page, 1087));
    struct Case {
        const char* name;
        const char* sent;
    };
    // The third name is eight double-byte characters, 16 bytes. Thirteen bytes hold six of them,
    // and the odd byte stays unused because half a character may not be sent.
    const Case cases[] = {
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLM"},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLM"},
        {"温度温度温度温度", "温度温度温度"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The port, 503, differs from the 502 that the page read before. The check of register 9
        // at the end therefore shows that the values of the file went out and not those of the
        // earlier read.
        const std::string section = std::string("[System Config]\nLanguage=0\nMachineName=") + k.name +
                                    "\nTypeStartHour=9\nTypeStartMinute=15\nAlmType=0\nTypeInt=30\nColdAdj=5\n"
                                    "BurnMode=1\nAddr=9\nBaud=2\nIP=10.1.2.3\nIPPort=503\n\n";
        CCfgReader r(section);
        ASSERT_TRUE(filesections::Load(page, r));
        r.Commit();
        EXPECT_EQ(page.m_MachineName, k.sent);
        EXPECT_EQ(page.m_IPPort, 503);
        page.UpdateData(FALSE);  // as the page's activation shows what was loaded
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Click(page, 1022));
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
        EXPECT_EQ(sim.GetRegs(180, 7), TextRegs(k.sent, 14));
        EXPECT_EQ(sim.GetReg(9), 503);
    }
}

TEST_F(V16SysPage, AnotherInstrumentGetsTheMismatchTextAndNothingElse) {
    Prepare(TypeId::NZ10);
    // Register 0 now names another model than the one the page was opened for. The model check of
    // every read and write compares the two.
    sim.SetReg(0, sim::InstrumentSim::ModelIdValue(IndexOf(TypeId::XD00C)));
    ASSERT_TRUE(headless::Click(page, 1087));
    ASSERT_TRUE(headless::Click(page, 1022));
    const CString text = TypeRowOf(TypeId::NZ10).mismatch;
    EXPECT_EQ(Boxes(), (std::vector<CString>{text, text}));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    // One check for the read and one for the write: each click ends after its first request, so no
    // register block is read from or written to the wrong instrument.
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ModelCheckPdu(0)}));
}

}  // namespace
