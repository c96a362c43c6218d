// The XT00 recorder's system and network pages against the simulator: one
// read and one write of their blocks, the register images, names cut at a
// whole character, addresses as octets, and failures that change nothing.
#include <gtest/gtest.h>

#include <vector>

#include "core/types/typeid.h"
#include "pages/recorder/jlyxb00nnetdlg.h"
#include "pages/recorder/jlyxb00nsysdlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"

namespace {

using pagetest::Concat;
using pagetest::Pdu;
using pagetest::Regs;
using pagetest::TextRegs;
using pagetest::WritePdu;

class XtBlockPage : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::XT00);
    }
    template <class Page>
    void Open(Page& page) {
        Show(page);
        // Showing the page may send requests and raise boxes of its own. Dropping them here lets
        // each test compare complete lists from its first click on.
        ClearRequests();
        headless::ClearMessageBoxes();
    }
};

// Registers 1 to 22: English, "XT00-炉温A", -1.5 °C, hold, alarm printing on, 60 s from
// 08:30:15, address 17, byte order "3-4 1-2".
Regs SysImage(const char* name = "XT00-炉温A") {
    // One language register, 12 for the 24-byte name and 9 more make 22. The cold adjustment is
    // kept in tenths as a signed 16-bit number, so -1.5 is -15, or 0xFFF1.
    return Concat({{1}, TextRegs(name, 24), {0xFFF1, 2, 1, 60, 8, 30, 15, 17, 2}});
}

TEST_F(XtBlockPage, SystemReadsAndWritesRegistersOneToTwentyTwo) {
    CJlyXB00NSysDlg page;
    Open(page);
    sim.SetRegs(1, SysImage());
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ReadPdu(1, 22)}));
    EXPECT_EQ(page.m_MachineName, "XT00-炉温A");
    EXPECT_FLOAT_EQ(page.m_ColdAdj, -1.5f);
    EXPECT_EQ(Text(page, CJlyXB00NSysDlg::kColdAdjId), "-1.5");
    EXPECT_EQ(Text(page, CJlyXB00NSysDlg::kByteOrderId), "3-4 1-2");
    EXPECT_EQ(Text(page, CJlyXB00NSysDlg::kTypeStartSecId), "15");
    EXPECT_EQ(page.m_TypeInt, 60);
    EXPECT_EQ(page.m_Address, 17);

    // With the registers zeroed, the write can match the image only from what the page holds. The
    // single box afterwards also shows that the read reported nothing.
    sim.SetRegs(1, Regs(22, 0));
    ClearRequests();
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), WritePdu(1, SysImage())}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));

    // Halves away from zero; a 24-byte name fills its registers without a terminating zero,
    // a longer one is cut at the last whole character that fits.
    struct Case {
        const char* typed;
        uint16_t reg14;
        const char* name;
        const char* sent;
    };
    // In tenths, -0.05 is -0.5 and goes to -1 (0xFFFF), and 0.25 is 2.5 and goes to 3. The second
    // name has one letter and 12 two-byte characters, 25 bytes; a cut at 24 would split the last
    // one, so 11 of them are kept, 23 bytes.
    const Case cases[] = {
        {"-0.05", 0xFFFF, "ABCDEFGHIJKLMNOPQRSTUVWX", "ABCDEFGHIJKLMNOPQRSTUVWX"},
        {"0.25", 3, "A温度温度温度温度温度温度", "A温度温度温度温度温度温"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        page.m_MachineName = k.name;
        // The name reaches its edit here. The adjustment has to be typed afterwards, as this call
        // shows all members again and would overwrite the typed text.
        page.UpdateData(FALSE);
        ASSERT_TRUE(headless::Type(page, CJlyXB00NSysDlg::kColdAdjId, k.typed));
        ClearRequests();
        ASSERT_TRUE(headless::Click(page, 1022));
        const Regs r = sim.GetRegs(1, 22);
        EXPECT_EQ(r[13], k.reg14);
        EXPECT_EQ(Regs(r.begin() + 1, r.begin() + 13), TextRegs(k.sent, 24));
    }
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(page.m_MachineName, "A温度温度温度温度温度温");
}

TEST_F(XtBlockPage, SystemFailuresChangeNothingAndSendNothing) {
    CJlyXB00NSysDlg page;
    Open(page);
    // Nothing chosen: the write stops before any request.
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择语言选择"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));

    sim.SetRegs(1, SysImage());
    ASSERT_TRUE(headless::Click(page, 1087));
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    // Each of the first three numbers lies one step past its limit: 3276.8 is 32768 tenths, and a
    // signed register ends at 32767. The last text is no number at all, so it gets the parse
    // message and not a range message.
    const Case cases[] = {
        {CJlyXB00NSysDlg::kAddressId, "256", "设备地址超出范围(0～255)"},
        {CJlyXB00NSysDlg::kTypeIntId, "65536", "打印间隔超出范围(0～65535)"},
        {CJlyXB00NSysDlg::kColdAdjId, "3276.8", "冷端调整超出范围(-3276.8～3276.7)"},
        {CJlyXB00NSysDlg::kColdAdjId, "1.5x", "请输入一个数字。"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        // A fresh read puts good values back into all fields, so the wrong text of the round
        // before cannot be the one that stops this write.
        ASSERT_TRUE(headless::Click(page, 1087));
        ClearRequests();
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Type(page, k.id, k.text));
        ASSERT_TRUE(headless::Click(page, 1022));
        EXPECT_EQ(Boxes(), (std::vector<CString>{k.message}));
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
    }

    // A failed read keeps the members.
    ASSERT_TRUE(headless::Click(page, 1087));
    headless::ClearMessageBoxes();
    // The fault is limited to function 3, which the model check uses too, so one match is let
    // through and the block read is the request that fails.
    sim::Fault fault{sim::Fault::kException, 2};
    fault.function = 3;
    fault.skip = 1;  // past the model check
    sim.InjectFault(fault);
    // Zeros make a wrongly stored block visible, since the name and the address would change.
    sim.SetRegs(1, Regs(22, 0));
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    EXPECT_EQ(page.m_MachineName, "XT00-炉温A");
    EXPECT_EQ(page.m_Address, 17);
}

// Registers 160 to 217.
Regs NetImage() {
    // The addresses take two registers each, high word first: 0xC0A8 and 0x010A are 192.168.1.10.
    // The parts are 13 + 12 + 16 + 16 + 1 = 58 registers, which from 160 ends at 217 with the
    // port.
    return Concat({{1, 0, 0xC0A8, 0x010A, 0xFFFF, 0xFF00, 0xC0A8, 0x0101, 1, 0x0808, 0x0808, 0x7201, 0x7272},
                   TextRegs("xt00-站1", 24), TextRegs("cloud.example.org", 32),
                   TextRegs("SN0123456789ABCDEF0123456789ABCD", 32), {8080}});
}

TEST_F(XtBlockPage, NetworkReadsAndWritesRegisters160To217) {
    CJlyXB00NNetDlg page;
    Open(page);
    sim.SetRegs(160, NetImage());
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ReadPdu(160, 58)}));
    EXPECT_EQ(page.Address(CJlyXB00NNetDlg::kIP), 0xC0A8010Au);
    EXPECT_EQ(page.Address(CJlyXB00NNetDlg::kDNS2), 0x72017272u);
    DWORD shown = 0;
    page.m_ipCtrl[CJlyXB00NNetDlg::kNetMask].GetAddress(shown);
    EXPECT_EQ(shown, 0xFFFFFF00u);
    EXPECT_EQ(Text(page, CJlyXB00NNetDlg::kNetId), "WIFI");
    EXPECT_EQ(page.m_hostname, "xt00-站1");
    EXPECT_EQ(page.m_CloudID, "SN0123456789ABCDEF0123456789ABCD") << "32 bytes, no terminating zero";
    EXPECT_EQ(page.m_CloudPort, 8080);

    sim.SetRegs(160, Regs(58, 0));
    ClearRequests();
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), WritePdu(160, NetImage())}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));

    // An address typed in its control goes out as its octets.
    ASSERT_TRUE(headless::SetIp(page, CJlyXB00NNetDlg::kGateWayId, 0x0A00FE01));
    ClearRequests();
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(sim.GetRegs(166, 2), (Regs{0x0A00, 0xFE01}));

    // The port must fit its register.
    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::Type(page, CJlyXB00NNetDlg::kCloudPortId, "70000"));
    ClearRequests();
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"云端口超出范围(0～65535)"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
}

TEST(XtAddressText, FourOctetsSeparatedByBlanks) {
    struct Case {
        const char* text;
        bool ok;
        DWORD address;
    };
    // Runs of blanks are accepted, but there must be four numbers of 0 to 255: three, five, 256
    // and -1 are refused.
    const Case cases[] = {
        {"192 168 1 10", true, 0xC0A8010A}, {" 0  0 0 0", true, 0},  {"255 255 255 255", true, 0xFFFFFFFF},
        {"192 168 1", false, 0},            {"256 0 0 1", false, 0}, {"1 2 3 -1", false, 0},
        {"1 2 3 4 5", false, 0},            {"", false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        // No accepted case yields 7, so a refusal that wrote anything, even 0, would show.
        DWORD a = 7;
        EXPECT_EQ(CJlyXB00NNetDlg::ParseAddressText(k.text, a), k.ok);
        EXPECT_EQ(a, k.ok ? k.address : 7u) << "a refused text leaves the address";
    }
}

}  // namespace
