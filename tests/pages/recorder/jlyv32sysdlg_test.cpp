// The large recorder's output, system, serial, network and display pages
// and the XT00 serial page against the simulator: request sequences of a
// read and a write, the encodings, the stop rules, refusals before anything
// goes out, the display page's group pages switched without a request, and
// the curve-group captions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/types/typeid.h"
#include "pages/recorder/curvegroupnames.h"
#include "pages/recorder/jlyv32aodlg.h"
#include "pages/recorder/jlyv32comcfgdlg.h"
#include "pages/recorder/jlyv32disdlg.h"
#include "pages/recorder/jlyv32netcfgdlg.h"
#include "pages/recorder/jlyv32sysdlg.h"
#include "pages/recorder/jlyxb00ncomdlg.h"
#include "platform/headless.h"
#include "platform/ipaddressctrl.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/sim/modelbanks.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;
using pagetest::FloatRegs;
using pagetest::Head;
using pagetest::SelectPdu;
using pagetest::SelectWritePdu;
using pagetest::TextRegs;
using pagetest::WriteHead;
using pagetest::WritePdu;

using pagetest::RegsAsBytes;

// Common base for the output, system, serial, network and display tests. It only selects the
// model; banks and registers are added by the test or the derived fixture that needs them.
class ZD00Pages : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::ZD00);
    }
    // Clears requests and message boxes after showing the page, so that a test sees just what its
    // own clicks cause. Members set before this call reach the controls when the page is shown.
    void Open(CRegPage& page) {
        Show(page);
        ClearRequests();
        headless::ClearMessageBoxes();
    }
};

// Checks the first and last caption used of each table: index n carries the number n + 1.
TEST(ZD00CurveGroups, CaptionsCountFromOne) {
    EXPECT_EQ(g_strCurveGroupNames[0], "曲线组合1");
    EXPECT_EQ(g_strCurveGroupNames[19], "曲线组合20");
    EXPECT_EQ(g_strGroupNames[0], "组合1");
    EXPECT_EQ(g_strGroupNames[49], "组合50");
}

// ---- outputs --------------------------------------------------------------------------------

TEST_F(ZD00Pages, OutputsAreReadAndWrittenOneByOneThroughTheSelectRegister) {
    CJlyV32AoDlg ao;
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::ZD00), 70));
    // The ten registers of an output are the channel, the type and four floats of two registers
    // each: low, range, k and b. The last output is filled, so a loop that stops early would be
    // noticed.
    sim.SetItemRegs(70, 13, 71, pagetest::Concat({{97, 3}, FloatRegs(4.0f), FloatRegs(20.0f), FloatRegs(1.5f),
                                                   FloatRegs(-0.5f)}));
    sim.SetItemRegs(70, 2, 71, {98, 7});  // neither list holds these codes
    Open(ao);
    ASSERT_TRUE(headless::Click(ao, 1087));
    std::vector<Pdu> expected = {ModelCheckPdu(0)};
    // A read takes two requests per output, since the select has to name the output before
    // registers 71 to 80 show it. With the model check that makes 29.
    for (int o = 0; o < 14; ++o) {
        expected.push_back(SelectPdu(70, o));
        expected.push_back(ReadPdu(71, 10));
    }
    EXPECT_EQ(Pdus(), expected);
    const CJlyV32AoDlg::RowIds last = CJlyV32AoDlg::IdsOf(13);
    // The channel code counts from 0 here, so 97 is shown as 通道98 and 98 is the first code past
    // the list.
    EXPECT_EQ(Text(ao, last.channel), "通道98");
    EXPECT_EQ(Text(ao, last.type), "4～20mA");
    EXPECT_EQ(Text(ao, last.low), "4");
    EXPECT_EQ(Text(ao, last.range), "20");
    EXPECT_EQ(Text(ao, last.k), "1.5");
    EXPECT_EQ(Text(ao, last.b), "-0.5");
    EXPECT_EQ(Selection(ao, CJlyV32AoDlg::IdsOf(2).channel), -1);

    // Gives the other outputs a valid choice and leaves 2 and 13 as they were read, so that the
    // write can be checked for returning their registers unchanged.
    for (int o = 0; o < 14; ++o)
        if (o != 2 && o != 13) ao.m_Channel[o] = ao.m_Type[o] = 1;
    ao.UpdateData(FALSE);
    ASSERT_TRUE(headless::Pick(ao, CJlyV32AoDlg::IdsOf(4).channel, 50));
    ASSERT_TRUE(headless::Type(ao, CJlyV32AoDlg::IdsOf(4).range, "12.5"));
    ClearRequests();
    ASSERT_TRUE(headless::Click(ao, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    const auto pdus = Pdus();
    // The model check and one request per output. A write carries the select in register 70
    // together with the ten values, hence 11 registers.
    ASSERT_EQ(pdus.size(), 15u);
    for (int o = 0; o < 14; ++o) {
        EXPECT_EQ(Head(pdus[1 + o]), WriteHead(70, 11));
        EXPECT_EQ(pdus[1 + o][7], o);
    }
    // Output 13 was not edited, so its request must repeat exactly what was read, floats included,
    // although the values went through the controls' text.
    EXPECT_EQ(pdus[14], SelectWritePdu(70, 13, pagetest::Concat({{97, 3}, FloatRegs(4.0f), FloatRegs(20.0f),
                                                                FloatRegs(1.5f), FloatRegs(-0.5f)})));
    EXPECT_EQ(sim.GetItemRegs(70, 2, 71, 2), (Regs{98, 7})) << "codes the lists lack go back unchanged";
    EXPECT_EQ(sim.GetItemReg(70, 4, 71), 50);
    EXPECT_EQ(sim.GetItemFloat(70, 4, 75), 12.5f);
}

TEST_F(ZD00Pages, AFailedOutputEndsTheExchange) {
    CJlyV32AoDlg ao;
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::ZD00), 70));
    // The choices are made before the page is shown, so they need no UpdateData of their own.
    for (int o = 0; o < 14; ++o) ao.m_Channel[o] = ao.m_Type[o] = 1;
    Open(ao);
    sim::Fault f{sim::Fault::kException, 2};
    f.function = 16;
    // Outputs 0 to 4 pass and output 5 fails, so six writes go out after the model check and the
    // remaining eight outputs are not sent. The single message box shows that no success is
    // reported.
    f.skip = 5;
    sim.InjectFault(f);
    ASSERT_TRUE(headless::Click(ao, 1022));
    EXPECT_EQ(Pdus().size(), 1u + 6);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));

    // Nothing chosen stops the write before any request.
    ao.m_Type[9] = -1;
    // Brings the cleared choice into the control, which the write reads. Index 9 is named as
    // 输出通道10 in the message.
    ao.UpdateData(FALSE);
    ClearRequests();
    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::Click(ao, 1022));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择输出通道10输出类型"}));
}

// ---- system ---------------------------------------------------------------------------------

TEST_F(ZD00Pages, SystemBlockReadAndWrittenAsOne) {
    CJlyV32SysDlg sys;
    // The block is 15 registers: the language, seven for the name and seven single values. Of
    // 0x0101 just the low byte counts, giving language 1, and 0xFFFB is the signed value -5, read
    // as -0.5.
    sim.SetRegs(1, pagetest::Concat({{0x0101}, TextRegs("ABCDEFGHIJKLMN", 14), {0xFFFB, 2, 1, 0, 0x1234, 23, 59}}));
    Open(sys);
    ASSERT_TRUE(headless::Click(sys, 1087));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ReadPdu(1, 15)}));
    EXPECT_EQ(sys.m_Language, 1);
    // The field is filled with 14 letters and no terminating zero; the page keeps the first 13.
    EXPECT_EQ(sys.m_MachineName, "ABCDEFGHIJKLM");
    EXPECT_FLOAT_EQ(sys.m_ColdAdj, -0.5f);
    EXPECT_EQ(sys.m_TypeInt, 0x1234);
    EXPECT_EQ(Text(sys, CJlyV32SysDlg::kBurnModeId), "保持前值");
    EXPECT_EQ(Text(sys, CJlyV32SysDlg::kAlmEmailId), "开启");
    EXPECT_EQ(Text(sys, CJlyV32SysDlg::kTypeStartMinuteId), "59");

    ASSERT_TRUE(headless::Type(sys, CJlyV32SysDlg::kMachineNameId, "记录仪1"));
    // -0.05 is half a tenth below zero, which tests the rounding: away from zero it becomes -1, or
    // 0xFFFF, where cutting the fraction off would send 0.
    ASSERT_TRUE(headless::Type(sys, CJlyV32SysDlg::kColdAdjId, "-0.05"));
    ClearRequests();
    ASSERT_TRUE(headless::Click(sys, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    // The whole block goes out in one request. The language is sent as 1 though the register held
    // 0x0101, and 0x1234 returns with both its bytes, so the high byte is dropped for the list
    // code but not for this number.
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0),
                                        WritePdu(1, pagetest::Concat({{1}, TextRegs("记录仪1", 14),
                                                                      {0xFFFF, 2, 1, 0, 0x1234, 23, 59}}))}))
        << "-0.05 goes out as -1 tenth";

    // A list nothing chose stops the write.
    CJlyV32SysDlg fresh;
    sim.SetModel(IndexOf(TypeId::ZD00));
    Open(fresh);
    // No read was made, so the lists of this dialog are still unchosen; the message names the
    // language, the first register of the block.
    ASSERT_TRUE(headless::Click(fresh, 1022));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择语言选择"}));
}

// ---- serial ---------------------------------------------------------------------------------

TEST_F(ZD00Pages, SerialPagesExchangeTheirBlocks) {
    CJlyV32ComCfgDlg com;
    // The address takes the low byte, 0x11, which is 17. Parity is the fourth register, where 2
    // means even on this model.
    sim.SetRegs(120, {0x0111, 7, 3, 2, 1, 3});
    Open(com);
    EXPECT_EQ(com.m_nRegBase, 120);
    ASSERT_TRUE(headless::Click(com, 1087));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ReadPdu(120, 6)}));
    EXPECT_EQ(com.m_Address, 17);
    EXPECT_EQ(Text(com, CJlyV32ComCfgDlg::kBaudId), "115200");
    EXPECT_EQ(Text(com, CJlyV32ComCfgDlg::kParityId), "偶校验");
    EXPECT_EQ(Text(com, CJlyV32ComCfgDlg::kStopBitsId), "1.5位");
    EXPECT_EQ(Text(com, CJlyV32ComCfgDlg::kOrderId), "4-3 2-1");
    ASSERT_TRUE(headless::Type(com, CJlyV32ComCfgDlg::kAddressId, "254"));
    ASSERT_TRUE(headless::Pick(com, CJlyV32ComCfgDlg::kParityId, 1));
    ClearRequests();
    ASSERT_TRUE(headless::Click(com, 1022));
    // Of the registers that were read, just the address and the parity differ, 254 and 1; the
    // other four codes go back as they came.
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), WritePdu(120, {254, 7, 3, 1, 1, 3})}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));

    // One past the largest address the page accepts. The refusal comes after the model check and
    // before the write.
    ASSERT_TRUE(headless::Type(com, CJlyV32ComCfgDlg::kAddressId, "256"));
    ClearRequests();
    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::Click(com, 1022));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"设备地址超出范围(0～255)"}));
}

TEST_F(ZD00Pages, XT00SerialPageFromRegister150) {
    // Replaces the model chosen by the fixture, so that the model check of this page finds the
    // XT00.
    UseModel(TypeId::XT00);
    CJlyXB00NComDlg com;
    // Four registers without a device address. The code tables differ from the ZD00 page, so they
    // must not be shared: parity 2 is odd here and even there.
    sim.SetRegs(150, {5, 1, 2, 1});
    Open(com);
    ASSERT_TRUE(headless::Click(com, 1087));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ReadPdu(150, 4)}));
    EXPECT_EQ(Text(com, CJlyXB00NComDlg::kBaudId), "57600");
    EXPECT_EQ(Text(com, CJlyXB00NComDlg::kParityId), "奇校验") << "the XT00 codes odd parity as 2";
    ASSERT_TRUE(headless::Pick(com, CJlyXB00NComDlg::kBaudId, 2));
    ClearRequests();
    ASSERT_TRUE(headless::Click(com, 1022));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), WritePdu(150, {2, 1, 2, 1})}));
}

// ---- network --------------------------------------------------------------------------------

class ZD00NetPage : public ZD00Pages {
protected:
    void SetUp() override {
        ZD00Pages::SetUp();
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::ZD00), 143));
        // Thirteen registers from 130. An address takes two registers, high half first, so 0xC0A8
        // and 0x0164 make 0xC0A80164; the last register is the port.
        sim.SetRegs(130, {1, 0xC0A8, 0x0164, 0xFFFF, 0xFF00, 0xC0A8, 0x0101, 0, 0x0808, 0x0808, 0x0101, 0x0101, 8080});
        // The mailboxes lie behind a select in register 143, 16 registers or 32 bytes each, with
        // texts numbered from 1 to tell them apart.
        for (int i = 0; i < 3; ++i)
            sim.SetItemRegs(143, i, 144, TextRegs(CString::Formatted("to%d@example.com", i + 1).GetString(), 32));
        // The sender's area is read as one block of 32 + 32 + 24 = 88 bytes, or 44 registers. The
        // user name therefore starts at register 192.
        sim.SetRegs(160, pagetest::Concat({TextRegs("from@example.com", 32), TextRegs("smtp.example.com", 32),
                                           TextRegs("recorder", 24)}));
    }
    static std::vector<Pdu> ReadSequence() {
        std::vector<Pdu> out = {ModelCheckPdu(0), ReadPdu(130, 13)};
        for (int i = 0; i < 3; ++i) {
            out.push_back(SelectPdu(143, i));
            out.push_back(ReadPdu(144, 16));
        }
        out.push_back(ReadPdu(160, 44));
        return out;
    }
    // Asks the address control itself, so a value that reached the member but not the page would
    // be noticed. The variable starts at 0 because GetAddress hands the address back through its
    // argument.
    DWORD Shown(int id) {
        DWORD a = 0;
        static_cast<CIPAddressCtrl*>(net.GetDlgItem(id))->GetAddress(a);
        return a;
    }
    CJlyV32NetCfgDlg net;
};

TEST_F(ZD00NetPage, ReadsTheAddressBlockTheMailboxesAndTheSender) {
    Open(net);
    ASSERT_TRUE(headless::Click(net, 1087));
    EXPECT_EQ(Pdus(), ReadSequence());
    EXPECT_EQ(net.m_IP, 0xC0A80164u);
    EXPECT_EQ(net.m_NETMASK, 0xFFFFFF00u);
    EXPECT_EQ(net.m_DNS2, 0x01010101u);
    EXPECT_EQ(net.m_IPPort, 8080);
    EXPECT_EQ(net.m_ToMail[2], "to3@example.com");
    EXPECT_EQ(net.m_User, "recorder");
    EXPECT_EQ(Shown(CJlyV32NetCfgDlg::kIPId), 0xC0A80164u);
    EXPECT_EQ(Text(net, CJlyV32NetCfgDlg::kIPGetId), "自动获取");
    EXPECT_EQ(Text(net, CJlyV32NetCfgDlg::kToMailId + 1), "to2@example.com");
    EXPECT_EQ(Text(net, CJlyV32NetCfgDlg::kSmtpId), "smtp.example.com");
}

TEST_F(ZD00NetPage, AFailedMailboxSelectSkipsTheMailboxesOnlyOtherFailuresEndTheRead) {
    Open(net);
    sim::Fault select{sim::Fault::kException, 2};
    select.function = 16;
    // Mailbox 0's select is let through, so the failure comes in the middle of the loop: mailbox 2
    // is not tried, and the read goes straight on to the sender's block.
    select.skip = 1;  // mailbox 1's select fails
    sim.InjectFault(select);
    ASSERT_TRUE(headless::Click(net, 1087));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ReadPdu(130, 13), SelectPdu(143, 0), ReadPdu(144, 16),
                                        SelectPdu(143, 1), ReadPdu(160, 44)}));
    EXPECT_EQ(Text(net, CJlyV32NetCfgDlg::kUserId), "recorder") << "the read reached its end and is shown";
    EXPECT_EQ(net.m_ToMail[1], "");

    // A second dialog, because the first one's controls were already filled. Here they start
    // empty, so an empty mailbox control proves that the failed read did not refresh the page.
    CJlyV32NetCfgDlg other;
    Open(other);
    sim::Fault read{sim::Fault::kException, 2};
    read.function = 3;
    read.skip = 3;  // model check, address block, mailbox 0 pass; mailbox 1's read fails
    sim.InjectFault(read);
    ASSERT_TRUE(headless::Click(other, 1087));
    // The model check, the address block, select and read of mailbox 0, then select and failing
    // read of mailbox 1. The sender's block is not requested.
    EXPECT_EQ(Pdus().size(), 1u + 1 + 2 + 2);
    EXPECT_EQ(other.m_ToMail[0], "to1@example.com") << "members read keep their values";
    EXPECT_EQ(Text(other, CJlyV32NetCfgDlg::kToMailId), "") << "the controls are not refreshed";
}

TEST_F(ZD00NetPage, WritesTheThreeAreasWithTextsCutToTheirFields) {
    Open(net);
    ASSERT_TRUE(headless::Click(net, 1087));
    // Longer than both fields it is meant to test: 40 letters are cut to 31 plus a zero in the
    // 32-byte mailbox, and the 30 letters typed for the user to 23 plus a zero in 24 bytes.
    const std::string longMail(40, 'm');
    ASSERT_TRUE(headless::Type(net, CJlyV32NetCfgDlg::kToMailId, longMail.c_str()));
    ASSERT_TRUE(headless::Type(net, CJlyV32NetCfgDlg::kToMailId + 2, ""));
    ASSERT_TRUE(headless::Type(net, CJlyV32NetCfgDlg::kUserId, std::string(30, 'u').c_str()));
    ASSERT_TRUE(headless::Type(net, CJlyV32NetCfgDlg::kIPPortId, "502"));
    static_cast<CIPAddressCtrl*>(net.GetDlgItem(CJlyV32NetCfgDlg::kGatewayId))->SetAddress(10, 0, 0, 254);
    ClearRequests();
    ASSERT_TRUE(headless::Click(net, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    const auto pdus = Pdus();
    // The model check, the address block, three mailboxes and the sender's block. Each mailbox
    // carries its select in the same request, so a write needs three requests where the read needs
    // six.
    ASSERT_EQ(pdus.size(), 1u + 1 + 3 + 1);
    // The gateway set above appears as 0x0A00 and 0x00FE, and the port as 502; the other registers
    // return as they were read.
    EXPECT_EQ(pdus[1], WritePdu(130, {1, 0xC0A8, 0x0164, 0xFFFF, 0xFF00, 0x0A00, 0x00FE, 0, 0x0808, 0x0808, 0x0101,
                                      0x0101, 502}));
    EXPECT_EQ(pdus[2], SelectWritePdu(143, 0, TextRegs(std::string(31, 'm').c_str(), 32)));
    EXPECT_EQ(pdus[4], SelectWritePdu(143, 2, Regs(16, 0))) << "an empty mailbox is 32 zero bytes";
    EXPECT_EQ(Head(pdus[5]), WriteHead(160, 44));
    // Register 192 is 160 plus the 16 registers each of the sender and the mail server.
    EXPECT_EQ(RegsAsBytes(sim.GetRegs(192, 12)), std::string(23, 'u') + std::string(1, '\0'));
}

// ---- display --------------------------------------------------------------------------------

class ZD00DisplayPage : public ZD00Pages {
protected:
    // Bank 95, the six curves, is nested under the group selected in bank 93, so the curve setters
    // pass the group as the last argument. The channel code n * 4 + c + 1 makes values traceable:
    // group 19, curve 5 gives 82, the highest in use.
    void SetUp() override {
        ZD00Pages::SetUp();
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::ZD00), 93));
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::ZD00), 95));
        sim.SetRegs(90, {1, 2, 3});
        for (int n = 0; n < 20; ++n) {
            sim.SetItemReg(93, n, 94, static_cast<uint16_t>(n % 2));
            for (int c = 0; c < 6; ++c)
                sim.SetItemRegs(95, c, 96,
                                {static_cast<uint16_t>(c % 2), static_cast<uint16_t>(n * 4 + c + 1), 1,
                                 static_cast<uint16_t>(c)},
                                n);
        }
    }
    void ChooseAll() {
        dis.m_LedOffType = dis.m_LoopTime = dis.m_PowerOnDisp = 0;
        // Fills all twenty groups, including the fifteen that are not shown, since the write
        // checks and sends every page.
        for (V32GroupRec& g : dis.m_group) {
            g.GroupOnOff = 1;
            for (int c = 0; c < 6; ++c) g.CurveKind[c] = g.CurveChan[c] = g.CurveColor[c] = g.CurveOnOff[c] = 0;
        }
        // The controls show five groups at a time. They have to be refilled from the records,
        // because a page switch or a write takes them back into m_group and would overwrite the
        // choices just made.
        dis.ShowGroupPage(dis.m_nCurPage);
        dis.UpdateData(FALSE);
    }
    CJlyV32DisDlg dis;
};

TEST_F(ZD00DisplayPage, ReadsAllTwentyGroupsAndShowsTheCurrentPage) {
    Open(dis);
    EXPECT_EQ(Text(dis, CJlyV32DisDlg::kFrameIds[4]), "曲线组合5");
    ASSERT_TRUE(headless::Click(dis, 1087));
    const auto pdus = Pdus();
    // Each of the four pages costs one read of the display registers and, for each of its five
    // groups, 2 + 6 * 2 = 14 requests. That is 71 per page and 284 in all.
    ASSERT_EQ(pdus.size(), 1u + 284);
    EXPECT_EQ(pdus[1], ReadPdu(90, 3));
    EXPECT_EQ(pdus[2], SelectPdu(93, 0));
    EXPECT_EQ(pdus[3], ReadPdu(94, 1));
    EXPECT_EQ(pdus[4], SelectPdu(95, 0));
    EXPECT_EQ(pdus[5], ReadPdu(96, 4));
    // Skips the model check, three pages of 71, the last page's display registers and four groups
    // of 14.
    EXPECT_EQ(pdus[1 + 3 * 71 + 1 + 4 * 14], SelectPdu(93, 19)) << "the last group of the last page";
    EXPECT_EQ(dis.m_group[19].CurveChan[5], 82);
    EXPECT_EQ(dis.m_group[19].CurveColor[5], 5);
    EXPECT_EQ(dis.m_group[7].GroupOnOff, 1);
    const CJlyV32DisDlg::GroupIds g1 = CJlyV32DisDlg::IdsOf(1);
    EXPECT_EQ(Text(dis, CJlyV32DisDlg::kLoopTimeId), "15秒");
    EXPECT_EQ(Text(dis, g1.enable), "是");
    // Group 1, curve 0 holds 1 * 4 + 0 + 1 = 5. The curve's channel code counts from 1, with 0 for
    // 无, unlike the output page, where 97 stands for 通道98.
    EXPECT_EQ(Text(dis, g1.chan[0]), "通道5");
    EXPECT_EQ(Text(dis, g1.kind[1]), "数字");
    EXPECT_EQ(Text(dis, g1.color[5]), "棕色");
}

TEST_F(ZD00DisplayPage, GroupButtonsSwitchWithoutARequestAndKeepWhatWasEdited) {
    Open(dis);
    ChooseAll();
    const CJlyV32DisDlg::GroupIds g2 = CJlyV32DisDlg::IdsOf(2);
    ASSERT_TRUE(headless::Pick(dis, g2.chan[3], 98));
    // Buttons 1866 to 1869 show groups 1-5, 6-10, 11-15 and 16-20. Leaving a page has to take its
    // controls first, or the channel picked above would be lost.
    ASSERT_TRUE(headless::Click(dis, 1867));
    EXPECT_EQ(Text(dis, CJlyV32DisDlg::kFrameIds[0]), "曲线组合6");
    EXPECT_EQ(Text(dis, g2.chan[3]), "无");
    // The same control now belongs to another record: column 2 on the second page is index 5 + 2 =
    // 7, as checked at the end.
    ASSERT_TRUE(headless::Pick(dis, g2.color[0], 4));
    ASSERT_TRUE(headless::Click(dis, 1869));
    EXPECT_EQ(Text(dis, CJlyV32DisDlg::kFrameIds[4]), "曲线组合20");
    ASSERT_TRUE(headless::Click(dis, 1866));
    EXPECT_EQ(Text(dis, g2.chan[3]), "通道98");
    EXPECT_TRUE(Pdus().empty());
    EXPECT_EQ(dis.m_group[2].CurveChan[3], 98);
    EXPECT_EQ(dis.m_group[7].CurveColor[0], 4);
}

TEST_F(ZD00DisplayPage, WritesEveryPageWithTheShownGroupsTakenFirst) {
    Open(dis);
    ChooseAll();
    ASSERT_TRUE(headless::Click(dis, 1868));  // groups 11-15
    ASSERT_TRUE(headless::Pick(dis, CJlyV32DisDlg::IdsOf(4).chan[5], 42));
    ClearRequests();
    // The edit was made on the third page and no switch follows, so the write itself has to take
    // the shown groups. On this page the write button is 1023.
    ASSERT_TRUE(headless::Click(dis, 1023));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    const auto pdus = Pdus();
    // Per page one write of the display registers and, for each of five groups, one for the group
    // and six for its curves: 1 + 5 * 7 = 36, times four pages.
    ASSERT_EQ(pdus.size(), 1u + 144);
    EXPECT_EQ(pdus[1], WritePdu(90, {0, 0, 0}));
    EXPECT_EQ(pdus[2], SelectWritePdu(93, 0, {1}));
    EXPECT_EQ(pdus[3], SelectWritePdu(95, 0, {0, 0, 0, 0}));
    EXPECT_EQ(pdus[1 + 36], WritePdu(90, {0, 0, 0})) << "the display registers once per page";
    // Column 4 of the third page is index 10 + 4 = 14. The channel is the second of the curve's
    // four registers.
    EXPECT_EQ(sim.GetItemRegs(95, 5, 96, 4, 14), (Regs{0, 42, 0, 0}));
}

TEST_F(ZD00DisplayPage, AFailedReadKeepsWhatArrivedAndShowsIt) {
    Open(dis);
    sim::Fault f{sim::Fault::kException, 2};
    f.function = 3;
    // Counts just the reads, as selects use function 16: the model check, 36 per full page, one
    // for the fourth page's display registers and 7 per group. The next read, that of group 17's
    // switch, fails.
    f.skip = 1 + 3 * 36 + 1 + 2 * 7;  // reads of pages 1-3, then page 4's block and two groups
    sim.InjectFault(f);
    ASSERT_TRUE(headless::Click(dis, 1087));
    EXPECT_EQ(dis.m_group[16].CurveChan[5], 16 * 4 + 6);
    EXPECT_EQ(dis.m_group[17].GroupOnOff, -1) << "groups after the failure keep their values";
    EXPECT_EQ(dis.m_group[17].CurveChan[0], -1);
    // The page still shows its first five groups, and group 0, curve 0 was read as 0 * 4 + 0 + 1 =
    // 1.
    EXPECT_EQ(Text(dis, CJlyV32DisDlg::IdsOf(0).chan[0]), "通道1");
    EXPECT_TRUE(dis.GetDlgItem(1023)->IsWindowEnabled());

    // Nothing chosen anywhere stops the write before any request, naming the field.
    CJlyV32DisDlg fresh;
    Open(fresh);
    ASSERT_TRUE(headless::Click(fresh, 1023));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择关闭液晶显示"}));
}

}  // namespace
