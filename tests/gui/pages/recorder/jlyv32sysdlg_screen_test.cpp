// The ZD00 large recorder's sheet under X against the simulated recorder:
// a click on each tab shows its page, "读取" reads the instrument, the
// widgets show the values, an entry made in a widget goes out with "写入"
// and lands in the instrument's registers; the display page's group buttons
// switch the shown groups. Pictures are saved as zd00_<page>.ppm in the
// build tree's pictures folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "platform/fltk/fltkbackend.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/pagepdus.h"
#include "tests/sim/modelbanks.h"

namespace {

using Regs = std::vector<uint16_t>;
using pagetest::FloatRegs;
using pagetest::TextRegs;

// Turns a GBK literal into UTF-8, the encoding in which EditShows and ListShows are compared here.
// ShownGbk is compared with plain literals instead, and pure ASCII texts such as "-1.5" need no
// conversion because both encodings spell them alike.
std::string Utf8(const char* gbk) { return fltkui::GbkToUtf8(gbk); }

class ZD00PagesOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "zd00screen"; }
};

TEST_F(ZD00PagesOnScreen, EveryPageReadsEditsAndWrites) {
    sim::InstrumentSim& inst = Instrument(TypeId::ZD00);
    // Registers 1 to 15 in one run: 1 holds 1, the 14-byte name fills the seven registers 2 to 8,
    // 9 holds 0xFFF1, and 13 holds the 60 that the system page later replaces with 90.
    inst.SetRegs(1, pagetest::Concat({{1}, TextRegs("ZD00-炉温A", 14), {0xFFF1, 2, 1, 1, 60, 8, 30}}));
    // A bank is named by its select register; the registers after it belong to the item selected.
    // Each bank is added before its items are filled below.
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::ZD00), 93));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::ZD00), 95));
    inst.SetRegs(90, {4, 2, 1});
    for (int n = 0; n < 20; ++n) {
        inst.SetItemReg(93, n, 94, 1);
        // Bank 95 is nested: c picks the curve and the last argument n the group. Register 97 gets
        // n + c + 1, so group 2 starts with channel 2 (1 + 0 + 1) and group 20 ends with channel
        // 25 (19 + 5 + 1). Register 99 gets the colour index c.
        for (int c = 0; c < 6; ++c)
            inst.SetItemRegs(95, c, 96, {0, static_cast<uint16_t>(n + c + 1), 1, static_cast<uint16_t>(c)}, n);
    }
    inst.SetRegs(120, {17, 3, 3, 0, 0, 1});
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::ZD00), 143));
    inst.SetRegs(130, {0, 0xC0A8, 0x0164, 0xFFFF, 0xFF00, 0xC0A8, 0x0101, 0, 0x0808, 0x0808, 0, 0, 502});
    inst.SetItemRegs(143, 1, 144, TextRegs("duty@example.com", 32));
    inst.SetRegs(160, TextRegs("zd00@example.com", 32));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::ZD00), 70));
    // Output o gets channel value o + 10 in register 71, its type in 72 and four floats of two
    // registers each from 73 on. The channel value counts from zero here: output 13 holds 23 and
    // the page shows channel 24.
    for (int o = 0; o < 14; ++o)
        inst.SetItemRegs(70, o, 71, pagetest::Concat({{static_cast<uint16_t>(o + 10), 3}, FloatRegs(4.0f),
                                                      FloatRegs(20.0f), FloatRegs(1.0f), FloatRegs(0.0f)}));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::ZD00), 30));
    ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::ZD00), 55));
    // Channels counted from zero: 0 and 97 are checked on the first and the last input page, 100
    // and 105 as the first and the sixth digital input.
    for (int ch : {0, 13, 97, 100, 105}) {
        inst.SetItemRegs(30, ch, 31, TextRegs(CString::Formatted("TT-%d", ch + 1).GetString(), 14));
        // Register 38 is the signal type: 24 shows as "4-20mA" on the input pages, 0 as "DI" on
        // the digital page.
        inst.SetItemRegs(30, ch, 38, pagetest::Concat({{static_cast<uint16_t>(ch >= 100 ? 0 : 24)},
                                                       TextRegs("℃", 8), {1}, FloatRegs(0.0f), FloatRegs(100.0f)}));
        // Item 2 is the third alarm of channel ch. Its 3 in register 57 shows as "DO3" and its
        // 80.0 as the alarm value, which is why the checks below look at index 2.
        inst.SetItemRegs(55, 2, 56, pagetest::Concat({{1, 3}, FloatRegs(80.0f), FloatRegs(1.0f)}), ch);
    }

    ASSERT_TRUE(OpenSheet(TypeId::ZD00));
    CSetCfgSheet& s = Sheet();
    // Tabs 7 to 20 are the fourteen input pages of seven channels each, so the last one begins at
    // 13 * 7 + 1 = 92 and ends at 98.
    ExpectTabs(22, {{0, "系统组态"}, {2, "显示组态"}, {3, "串口组态"}, {4, "网络组态"}, {5, "模拟输出"},
                    {6, "数字输入"}, {7, "通道1-7"}, {20, "通道92-98"}});

    // System.
    CJlyV32SysDlg& sys = s.m_jlyV32SysDlg;
    ASSERT_TRUE(ShowTab(0, sys));
    ASSERT_TRUE(ClickButton(sys, 1087));
    EXPECT_EQ(EditShows(sys, CJlyV32SysDlg::kMachineNameId), Utf8("ZD00-炉温A"));
    // 0xFFF1 is -15 as a signed 16-bit value, and the page shows tenths.
    EXPECT_EQ(EditShows(sys, CJlyV32SysDlg::kColdAdjId), "-1.5");
    EXPECT_EQ(ListShows(sys, CJlyV32SysDlg::kBurnModeId), Utf8("保持前值"));
    EXPECT_EQ(ListShows(sys, CJlyV32SysDlg::kLanguageId), "English");
    ASSERT_TRUE(Enter(sys, CJlyV32SysDlg::kTypeIntId, "90"));
    WriteOk(sys);
    // The entry has to reach register 13, which held 60 until the write.
    EXPECT_EQ(inst.GetReg(13), 90);
    ExpectLabelsDraw(Picture("zd00_system.ppm", 1000), sys, 8);

    // Display: all twenty groups read, the group buttons switch without a request.
    CJlyV32DisDlg& dis = s.m_jlyV32DisDlg;
    ASSERT_TRUE(ShowTab(2, dis));
    ASSERT_TRUE(ClickButton(dis, 1087));
    EXPECT_EQ(ListShows(dis, CJlyV32DisDlg::kLoopTimeId), Utf8("15秒"));
    EXPECT_EQ(ListShows(dis, CJlyV32DisDlg::IdsOf(1).chan[0]), Utf8("通道2"));
    // Counted after the read, so that an equal count after the button shows the groups came from
    // what the page already held.
    const size_t before = inst.RequestCount();
    ASSERT_TRUE(ClickButton(dis, 1869));
    EXPECT_EQ(inst.RequestCount(), before);
    CString frame;
    dis.GetDlgItemText(CJlyV32DisDlg::kFrameIds[4], frame);
    EXPECT_EQ(frame, "曲线组合20");
    // The five group boxes now stand for groups 16 to 20, so box 4 is group 20 (item 19) and its
    // sixth curve shows 19 + 5 + 1 = 25.
    EXPECT_EQ(ListShows(dis, CJlyV32DisDlg::IdsOf(4).chan[5]), Utf8("通道25"));
    ASSERT_TRUE(Choose(dis, CJlyV32DisDlg::IdsOf(4).color[5], 1));
    // This page is written with button 1023, not with the default button of WriteOk.
    WriteOk(dis, 1023);
    // Outer item 19 and inner item 5 address the last curve of the last group. It held colour 5,
    // so 1 proves that the edit went to the group on show and not to group 5, whose box it shares.
    EXPECT_EQ(inst.GetItemReg(95, 5, 99, 19), 1);
    ExpectLabelsDraw(Picture("zd00_display.ppm", 1000), dis, 30);

    // Serial.
    CJlyV32ComCfgDlg& com = s.m_jlyV32ComCfgDlg;
    ASSERT_TRUE(ShowTab(3, com));
    ASSERT_TRUE(ClickButton(com, 1087));
    EXPECT_EQ(EditShows(com, CJlyV32ComCfgDlg::kAddressId), "17");
    EXPECT_EQ(ListShows(com, CJlyV32ComCfgDlg::kBaudId), "9600");
    EXPECT_EQ(ListShows(com, CJlyV32ComCfgDlg::kOrderId), "2-1 4-3");
    ASSERT_TRUE(Choose(com, CJlyV32ComCfgDlg::kBaudId, 7));
    WriteOk(com);
    // The whole block is compared: the baud index goes from 3 to 7 and the five other registers
    // must keep their values.
    EXPECT_EQ(inst.GetRegs(120, 6), (Regs{17, 7, 3, 0, 0, 1}));

    // Network.
    CJlyV32NetCfgDlg& net = s.m_jlyV32NetCfgDlg;
    ASSERT_TRUE(ShowTab(4, net));
    ASSERT_TRUE(ClickButton(net, 1087));
    EXPECT_EQ(ShownGbk(net, CJlyV32NetCfgDlg::kIPId), "192.168.1.100");
    EXPECT_EQ(ShownGbk(net, CJlyV32NetCfgDlg::kDns1Id), "8.8.8.8");
    EXPECT_EQ(EditShows(net, CJlyV32NetCfgDlg::kToMailId + 1), "duty@example.com");
    EXPECT_EQ(EditShows(net, CJlyV32NetCfgDlg::kIPPortId), "502");
    ASSERT_TRUE(Enter(net, CJlyV32NetCfgDlg::kSmtpId, "smtp.example.com"));
    ASSERT_TRUE(Choose(net, CJlyV32NetCfgDlg::kDNSGetId, 1));
    WriteOk(net);
    EXPECT_EQ(inst.GetReg(137), 1);
    // "smtp.example.com" is exactly 16 bytes, so these eight registers hold the text with no
    // padding to compare.
    EXPECT_EQ(inst.GetRegs(176, 8), TextRegs("smtp.example.com", 16));
    ExpectLabelsDraw(Picture("zd00_network.ppm", 1000), net, 12);

    // Outputs.
    CJlyV32AoDlg& ao = s.m_jlyV32AoDlg;
    ASSERT_TRUE(ShowTab(5, ao));
    ASSERT_TRUE(ClickButton(ao, 1087));
    EXPECT_EQ(ListShows(ao, CJlyV32AoDlg::IdsOf(13).channel), Utf8("通道24"));
    EXPECT_EQ(ListShows(ao, CJlyV32AoDlg::IdsOf(0).type), Utf8("4～20mA"));
    EXPECT_EQ(EditShows(ao, CJlyV32AoDlg::IdsOf(7).range), "20");
    ASSERT_TRUE(Enter(ao, CJlyV32AoDlg::IdsOf(13).low, "-2.5"));
    WriteOk(ao);
    // The low limit is the first float of the item, in registers 73 and 74.
    EXPECT_EQ(inst.GetItemRegs(70, 13, 73, 2), FloatRegs(-2.5f));
    ExpectLabelsDraw(Picture("zd00_outputs.ppm", 1000), ao, 14);

    // Digital inputs: 100 to 105.
    CJlyV32DiDlg& di = s.m_jlyV32DiDlg;
    ASSERT_TRUE(ShowTab(6, di));
    ASSERT_TRUE(ClickButton(di, 1087));
    EXPECT_EQ(EditShows(di, CJlyV32DiDlg::IdsOf(5).tag), "TT-106");
    EXPECT_EQ(ListShows(di, CJlyV32DiDlg::IdsOf(0).stype), "DI");
    EXPECT_EQ(ListShows(di, CJlyV32DiDlg::IdsOf(0).almNumber[2]), "DO3");
    // Types and alarm choices of all six inputs are set through the members, so that the write
    // carries known choices for the channels not filled above as well.
    for (int c = 0; c < 6; ++c) {
        di.m_SType[c] = 0;
        for (int k = 0; k < 4; ++k) di.m_AlmFunc[c][k] = di.m_AlmNumber[c][k] = 0;
    }
    // Copies the members into the widgets. It has to come before the entry below, since it would
    // otherwise put the old tag back over the typed one.
    di.UpdateData(FALSE);
    ASSERT_TRUE(Enter(di, CJlyV32DiDlg::IdsOf(2).tag, "门开关"));
    WriteOk(di);
    // The third column is channel 102, as the digital inputs start at 100. The six GBK bytes of
    // the tag are padded to 14, which makes seven registers.
    EXPECT_EQ(inst.GetItemRegs(30, 102, 31, 7), TextRegs("门开关", 14));
    ExpectLabelsDraw(Picture("zd00_digital.ppm", 1000), di, 20);

    // Inputs: the first and the last of the fourteen pages.
    for (int p : {0, 13}) {
        // Page p covers channels 7p + 1 to 7p + 7 and sits on tab 7 + p: tabs 7 and 20.
        SCOPED_TRACE(p);
        CJlyV32AiDlg& ai = s.m_jlyV32AiDlg[p];
        ASSERT_TRUE(ShowTab(7 + p, ai));
        ASSERT_TRUE(ClickButton(ai, 1087));
        EXPECT_EQ(StaticShows(ai, CJlyV32AiDlg::kTitleId + 6), Utf8(CString::Formatted("通道%d", 7 * p + 7)));
        // The first column of the first page and the last column of the last page are channels 0
        // and 97, both filled above; their tags read "TT-1" and "TT-98".
        const int c = p == 0 ? 0 : 6;
        EXPECT_EQ(EditShows(ai, CJlyV32AiDlg::IdsOf(c).tag), CString::Formatted("TT-%d", 7 * p + c + 1).GetString());
        EXPECT_EQ(ListShows(ai, CJlyV32AiDlg::IdsOf(c).stype), "4-20mA");
        EXPECT_EQ(EditShows(ai, CJlyV32AiDlg::IdsOf(c).range), "100");
        EXPECT_EQ(EditShows(ai, CJlyV32AiDlg::IdsOf(c).almValue[2]), "80");
        // As on the digital page, all seven columns get a known type and no alarms before the
        // write, and UpdateData(FALSE) runs before the filter is typed so that it can't undo the
        // entry.
        for (int i = 0; i < 7; ++i) {
            ai.m_SType[i] = 24;
            for (int k = 0; k < 4; ++k) ai.m_AlmFunc[i][k] = ai.m_AlmNumber[i][k] = 0;
        }
        ai.UpdateData(FALSE);
        ASSERT_TRUE(Enter(ai, CJlyV32AiDlg::IdsOf(c).filter, "1.5"));
        WriteOk(ai);
        // The filter is stored in tenths: 1.5 goes out as 15.
        EXPECT_EQ(inst.GetItemReg(30, 7 * p + c, 49), 15);
    }
    ExpectLabelsDraw(Picture("zd00_inputs.ppm", 1000), s.m_jlyV32AiDlg[13], 30);
}

}  // namespace
