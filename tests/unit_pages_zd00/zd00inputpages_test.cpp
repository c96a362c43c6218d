// The large recorder's input and digital-input pages against the simulator,
// whose channel bank (select 30, registers 31-54) holds an alarm bank
// (select 55, registers 56-61) per channel: request sequences, decoding into
// the columns, the write's requests and encodings, texts at and over their
// widths, the stop rules, refusals before anything is sent, codes kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/recorder/jlyv32aidlg.h"
#include "pages/recorder/jlyv32didlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/sim/modelbanks.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;
using pagetest::FloatRegs;
using pagetest::Head;
using pagetest::SelectPdu;
using pagetest::TextRegs;
using pagetest::WriteHead;

using pagetest::RegsAsBytes;

// The tests drive the real pages through their buttons (1087 reads, 1022 writes) and check three
// things: the requests sent, the simulator's registers, and what the page's members, controls and
// message boxes hold. Columns are counted from 0 within a page, so a column plus the page's first
// channel gives the channel number used as the select value.
class ZD00InputPages : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(42);
        // Both banks have to be added after the model is chosen and before a test sets or reads an
        // item in them. An alarm item needs two numbers, its level and the channel that owns it,
        // which is why the calls on bank 55 end with a channel argument.
        ASSERT_TRUE(sim::AddModelBank(sim, 42, 30));
        ASSERT_TRUE(sim::AddModelBank(sim, 42, 55));
    }

    // Opens analog page number page with its channel range and labels set beforehand. Channels
    // count from 0 and labels from 1: page 13 starts at channel 91, whose label is 通道92. The
    // requests are cleared last, so Pdus() afterwards holds just what the test's own clicks cause.
    void ShowAi(int page) {
        ai.m_nFirstChan = 7 * page;
        for (int c = 0; c < 7; ++c) ai.m_strChanLabel[c] = CString::Formatted("通道%d", 7 * page + c + 1);
        Show(ai);
        ClearRequests();
    }

    // The requests of a read of channel numbers first .. first + count - 1.
    static std::vector<Pdu> ReadSequence(int first, int count) {
        // One model check comes first, then ten requests per channel: select and read the channel,
        // then select and read each of its four levels. Seven channels therefore give 71 requests.
        // Each select must come right before its read, because the register addresses are the same
        // for every item and the select decides which one answers.
        std::vector<Pdu> out = {ModelCheckPdu(0)};
        for (int ch = first; ch < first + count; ++ch) {
            out.push_back(SelectPdu(30, ch));
            out.push_back(ReadPdu(31, 24));
            for (int k = 0; k < 4; ++k) {
                out.push_back(SelectPdu(55, k));
                out.push_back(ReadPdu(56, 6));
            }
        }
        return out;
    }

    // Every list of a page chosen so that a write can go out.
    static void ChooseAll(CJlyV32ChanPage& page, int chans) {
        // A type or contact of -1 makes the page refuse the write, so tests call this before any
        // write that should succeed.
        for (int c = 0; c < chans; ++c) {
            page.m_SType[c] = 0;
            for (int k = 0; k < 4; ++k) page.m_AlmFunc[c][k] = page.m_AlmNumber[c][k] = 1;
        }
        // Moves the members into the controls. A write takes its values from the controls, so a
        // member changed without this step would not be sent.
        page.UpdateData(FALSE);
    }

    CJlyV32AiDlg ai;
    CJlyV32DiDlg di;
};

TEST_F(ZD00InputPages, EachPageReadsItsSevenChannelsAndTheirAlarmLevels) {
    // Page 0 covers channels 0 to 6 and page 13 covers channels 91 to 97.
    for (int page : {0, 13}) {
        SCOPED_TRACE(page);
        ShowAi(page);
        ASSERT_TRUE(headless::Click(ai, 1087));
        EXPECT_EQ(Pdus(), ReadSequence(7 * page, 7));
        EXPECT_TRUE(Boxes().empty());
        if (page == 0) {
            EXPECT_EQ(Text(ai, CJlyV32AiDlg::kTitleId + 6), "通道7");
        }
    }
}

TEST_F(ZD00InputPages, DecodesAChannelIntoItsColumn) {
    ShowAi(1);
    const int ch = 9;  // column 2
    // Fourteen characters fill all seven registers and leave no terminating zero, so the page has
    // to limit the length itself.
    sim.SetItemRegs(30, ch, 31, TextRegs("ABCDEFGHIJKLMN", 14));
    // The low byte 0x18 is 24, the type expected below.
    sim.SetItemReg(30, ch, 38, 0x0118);  // the high byte is not part of the code
    sim.SetItemRegs(30, ch, 39, TextRegs("m3/h", 8));
    sim.SetItemReg(30, ch, 43, 2);
    sim.SetItemFloat(30, ch, 44, -50.0f);
    sim.SetItemFloat(30, ch, 46, 1250.5f);
    sim.SetItemReg(30, ch, 48, 1);
    // Filter and cut-off are held as whole tenths: 25 means 2.5, and 0xFFFD is -3 as a signed
    // 16-bit number, meaning -0.3.
    sim.SetItemReg(30, ch, 49, 25);
    sim.SetItemReg(30, ch, 50, 0xFFFD);
    sim.SetItemFloat(30, ch, 51, 1.5f);
    sim.SetItemFloat(30, ch, 53, -0.25f);
    // The six registers of a level are function, contact number, then two each for the value and
    // the dead band. This is level 3 of channel 9.
    sim.SetItemRegs(55, 3, 56, pagetest::Concat({{1, 20}, FloatRegs(900.0f), FloatRegs(2.5f)}), ch);

    ASSERT_TRUE(headless::Click(ai, 1087));
    EXPECT_EQ(ai.m_ChanName[2], "ABCDEFGHIJKLM") << "the first 13 bytes of the field";
    EXPECT_EQ(ai.m_SType[2], 24);
    EXPECT_EQ(ai.m_UnitName[2], "m3/h");
    EXPECT_EQ(ai.m_point[2], 2);
    EXPECT_EQ(ai.m_Low[2], -50.0f);
    EXPECT_EQ(ai.m_Range[2], 1250.5f);
    EXPECT_EQ(ai.m_SumFlag[2], 1);
    EXPECT_FLOAT_EQ(ai.m_FilterK[2], 2.5f);
    // Scaling by tenths can leave a rounding difference, so the scaled fields are compared with a
    // tolerance. The low, range, k and b values arrive as floats and must match exactly.
    EXPECT_FLOAT_EQ(ai.m_CutOff[2], -0.3f);
    EXPECT_EQ(ai.m_k[2], 1.5f);
    EXPECT_EQ(ai.m_b[2], -0.25f);
    EXPECT_EQ(ai.m_AlmFunc[2][3], 1);
    EXPECT_EQ(ai.m_AlmNumber[2][3], 20);
    EXPECT_EQ(ai.m_AlmValue[2][3], 900.0f);
    EXPECT_EQ(ai.m_AlmDBand[2][3], 2.5f);

    // The same values are checked again as the user sees them, which covers the step from members
    // to controls and the texts the lists give for the codes.
    const CV32ChanIds id = CJlyV32AiDlg::IdsOf(2);
    EXPECT_EQ(Text(ai, id.tag), "ABCDEFGHIJKLM");
    EXPECT_EQ(Text(ai, id.stype), "4-20mA");
    EXPECT_EQ(Text(ai, id.unit), "m3/h");
    EXPECT_EQ(Text(ai, id.range), "1250.5");
    EXPECT_EQ(Text(ai, id.cutOff), "-0.3");
    EXPECT_EQ(Text(ai, id.sum), "开");
    EXPECT_EQ(Text(ai, id.almNumber[3]), "DO20");
    EXPECT_EQ(Text(ai, id.almValue[3]), "900");
}

TEST_F(ZD00InputPages, WritesEachChannelInOneRequestAndThenItsFourLevels) {
    ShowAi(13);
    ChooseAll(ai, 7);
    // Column 1 of page 13 is channel 92. The other columns keep what ChooseAll gave them.
    const CV32ChanIds id = CJlyV32AiDlg::IdsOf(1);
    ASSERT_TRUE(headless::Type(ai, id.tag, "ABCDEFGHIJKLM"));
    ASSERT_TRUE(headless::Type(ai, id.unit, "kPa"));
    ASSERT_TRUE(headless::Pick(ai, id.point, 3));
    ASSERT_TRUE(headless::Type(ai, id.low, "-1.5"));
    ASSERT_TRUE(headless::Type(ai, id.range, "100"));
    ASSERT_TRUE(headless::Type(ai, id.filter, "2.57"));
    ASSERT_TRUE(headless::Type(ai, id.cutOff, "-0.25"));
    ASSERT_TRUE(headless::Type(ai, id.shiftRatio, "1.01"));
    ASSERT_TRUE(headless::Type(ai, id.shiftZero, "0.5"));
    ASSERT_TRUE(headless::Pick(ai, id.almNumber[2], 17));
    ASSERT_TRUE(headless::Type(ai, id.almValue[2], "95.5"));
    ASSERT_TRUE(headless::Type(ai, id.almDBand[2], "0.5"));
    ASSERT_TRUE(headless::Click(ai, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));

    const auto pdus = Pdus();
    // One model check plus five writes for each of seven channels makes 36 requests.
    ASSERT_EQ(pdus.size(), 1u + 7 * 5);
    for (int c = 0; c < 7; ++c) {
        // Channel c's own write is at index 1 + 5c and its level k at 2 + 5c + k, so the last one,
        // channel 6 level 3, is at index 35.
        const Pdu& chan = pdus[1 + 5 * c];
        EXPECT_EQ(Head(chan), WriteHead(30, 25)) << c;
        // Six header bytes, then 25 registers of two bytes: the select and the channel's 24
        // registers. Sending the select in the same request as the data ties the data to its
        // channel.
        ASSERT_EQ(chan.size(), 6u + 50);
        // Bytes 6 and 7 are the high and low halves of the select value, here 91 to 97.
        EXPECT_EQ(chan[6], 0);
        EXPECT_EQ(chan[7], 91 + c);
        for (int k = 0; k < 4; ++k) {
            const Pdu& level = pdus[2 + 5 * c + k];
            EXPECT_EQ(Head(level), WriteHead(55, 7));
            ASSERT_EQ(level.size(), 6u + 14);
            EXPECT_EQ(level[7], k);
        }
    }
    const int ch = 92;
    // The length is given explicitly because the expected bytes contain zeros, at which a plain C
    // string would end.
    EXPECT_EQ(RegsAsBytes(sim.GetItemRegs(30, ch, 31, 7)), std::string("ABCDEFGHIJKLM\0", 14))
        << "13 bytes and the terminating zero";
    EXPECT_EQ(sim.GetItemReg(30, ch, 38), 0);
    EXPECT_EQ(RegsAsBytes(sim.GetItemRegs(30, ch, 39, 4)), std::string("kPa\0\0\0\0\0", 8));
    EXPECT_EQ(sim.GetItemReg(30, ch, 43), 3);
    EXPECT_EQ(sim.GetItemFloat(30, ch, 44), -1.5f);
    EXPECT_EQ(sim.GetItemFloat(30, ch, 46), 100.0f);
    EXPECT_EQ(sim.GetItemReg(30, ch, 48), 0) << "a totalising switch nothing set goes out as off";
    EXPECT_EQ(sim.GetItemReg(30, ch, 49), 26) << "2.57 rounds to 26 tenths";
    EXPECT_EQ(sim.GetItemReg(30, ch, 50), 0xFFFD) << "-0.25 rounds away from zero";
    EXPECT_EQ(sim.GetItemFloat(30, ch, 51), 1.01f);
    EXPECT_EQ(sim.GetItemFloat(30, ch, 53), 0.5f);
    // Function 1 comes from ChooseAll; the contact, value and dead band were entered above.
    EXPECT_EQ(sim.GetItemRegs(55, 2, 56, 6, ch), pagetest::Concat({{1, 17}, FloatRegs(95.5f), FloatRegs(0.5f)}));
}

TEST_F(ZD00InputPages, TextsGoOutCutAtAWholeCharacterAndReadBackAsSent) {
    ShowAi(0);
    ChooseAll(ai, 7);
    struct Case {
        const char* tag;
        const char* unit;
        const char* tagSent;   // 13 bytes and a zero
        const char* unitSent;  // 7 bytes and a zero
    };
    // A Chinese character takes two bytes. 温度测量点ABCD is 14 bytes and loses just its D, but in
    // ABCD温度测量点 the cut at 13 would split 点, so the whole character goes and 12 bytes remain.
    // Likewise Nm3/温度 is 8 bytes and shrinks to 6, not 7.
    const Case cases[] = {
        {"ABCDEFGHIJKLMN", "Nm3/h/s/", "ABCDEFGHIJKLM", "Nm3/h/s"},
        {"温度测量点ABCD", "Kg温度A", "温度测量点ABC", "Kg温度A"},
        {"ABCD温度测量点", "Nm3/温度", "ABCD温度测量", "Nm3/温"},  // a character across the cut stays out
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.tag);
        headless::ClearMessageBoxes();
        ai.m_ChanName[0] = k.tag;
        ai.m_UnitName[0] = k.unit;
        ai.UpdateData(FALSE);
        ASSERT_TRUE(headless::Click(ai, 1022));
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
        std::string tag(k.tagSent);
        // Padding to the full field width means the bytes after a shortened text must be zero, so
        // nothing of an earlier, longer text may remain in the registers.
        tag.resize(14, '\0');
        std::string unit(k.unitSent);
        unit.resize(8, '\0');
        EXPECT_EQ(RegsAsBytes(sim.GetItemRegs(30, 0, 31, 7)), tag);
        EXPECT_EQ(RegsAsBytes(sim.GetItemRegs(30, 0, 39, 4)), unit);
        ASSERT_TRUE(headless::Click(ai, 1087));
        EXPECT_EQ(ai.m_ChanName[0], CString(k.tagSent));
        EXPECT_EQ(ai.m_UnitName[0], CString(k.unitSent));
    }
}

TEST_F(ZD00InputPages, AFailedChannelEndsTheReadAndAFailedLevelOnlyThatChannelsAlarms) {
    ShowAi(0);
    sim.SetItemRegs(30, 1, 31, TextRegs("CH2", 14));
    sim.SetItemFloat(55, 3, 58, 33.0f, 1);
    // A marker that must survive, since the read of this level fails.
    ai.m_AlmValue[0][2] = -7.0f;
    // Channel 0's level-2 alarm read fails (model check, channel, levels 0 and 1 pass);
    // channel 2's select fails.
    sim::Fault level{sim::Fault::kException, 4};
    // Function 3 is a register read, so the selects, which are writes, do not use up the skip
    // count.
    level.function = 3;
    level.skip = 4;
    sim.InjectFault(level);
    sim::Fault chan{sim::Fault::kException, 2};
    chan.function = 16;
    // Counts selects: channel 0, its levels 0 to 2, channel 1, its four levels. Level 3 of channel
    // 0 is missing from the sum because the failed level 2 ends that channel's alarms.
    chan.skip = 1 + 3 + 1 + 4;
    sim.InjectFault(chan);
    ASSERT_TRUE(headless::Click(ai, 1087));

    const auto pdus = Pdus();
    // Model check, eight requests for channel 0 (itself and levels 0 to 2), ten for channel 1, and
    // the failed select of channel 2: 20 in all.
    ASSERT_EQ(pdus.size(), 1u + 8 + 10 + 1);
    EXPECT_EQ(pdus[9], SelectPdu(30, 1)) << "after the failed level the read goes on with the next channel";
    EXPECT_EQ(pdus.back(), SelectPdu(30, 2));
    EXPECT_EQ(ai.m_AlmValue[0][2], -7.0f);
    EXPECT_EQ(ai.m_AlmValue[1][3], 33.0f);
    EXPECT_EQ(Text(ai, CJlyV32AiDlg::IdsOf(1).tag), "CH2") << "what was read is shown after a failure";
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4", "仪表返回异常码2"}));
    EXPECT_TRUE(ai.GetDlgItem(1087)->IsWindowEnabled());
    EXPECT_TRUE(ai.GetDlgItem(1022)->IsWindowEnabled());
}

TEST_F(ZD00InputPages, AFailedLevelWriteGoesOnWithTheNextChannelWithoutSuccess) {
    ShowAi(0);
    ChooseAll(ai, 7);
    sim::Fault level{sim::Fault::kException, 3};
    level.function = 16;
    level.skip = 2;  // channel 0 and its level 0
    sim.InjectFault(level);
    ASSERT_TRUE(headless::Click(ai, 1022));
    auto pdus = Pdus();
    // Channel 0 stops after three requests, its own and levels 0 and 1; the other six channels
    // send five each. Index 4 is therefore channel 1's write.
    ASSERT_EQ(pdus.size(), 1u + 3 + 6 * 5);
    EXPECT_EQ(Head(pdus[4]), WriteHead(30, 25));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码3"}));

    headless::ClearMessageBoxes();
    ClearRequests();
    sim::Fault chan{sim::Fault::kException, 2};
    chan.function = 16;
    chan.skip = 5;  // channel 0 and its four levels
    sim.InjectFault(chan);
    ASSERT_TRUE(headless::Click(ai, 1022));
    EXPECT_EQ(Pdus().size(), 1u + 5 + 1) << "a failed channel ends the write";
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
}

TEST_F(ZD00InputPages, WhatCannotGoOutStopsTheWriteBeforeAnyRequest) {
    ShowAi(2);
    struct Case {
        const char* name;
        // The edit is kept as a function because it must run after the loop has reset the page,
        // not when the table is built.
        std::function<void()> edit;
        const char* message;
    } cases[] = {
        {"signal type", [&] { ai.m_SType[3] = -1; }, "请选择通道18信号类型"},
        {"contact", [&] { ai.m_AlmNumber[0][1] = -1; }, "请选择通道15下限触点"},
        {"filter", [&] { ai.m_FilterK[6] = 25.6f; }, "通道21滤波系数超出范围(0.0～25.5)"},
        {"cut-off", [&] { ai.m_CutOff[0] = 3276.8f; }, "通道15小信号切除超出范围(-3276.8～3276.7)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Restores valid lists, and the next line valid numbers, so that each case has a single
        // thing wrong and its message cannot come from the case before.
        ChooseAll(ai, 7);
        ai.m_FilterK[6] = ai.m_CutOff[0] = 1.0f;
        k.edit();
        ai.UpdateData(FALSE);
        headless::ClearMessageBoxes();
        ClearRequests();
        ASSERT_TRUE(headless::Click(ai, 1022));
        // The model check still goes out; no channel or level write may follow it.
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
        EXPECT_EQ(Boxes(), (std::vector<CString>{k.message}));
    }
}

TEST_F(ZD00InputPages, DigitalInputsAreChannels100To105AndKeepCodesTheirListsLack) {
    Show(di);
    ClearRequests();
    sim.SetItemReg(30, 103, 38, 5);           // no such signal type
    sim.SetItemRegs(55, 0, 56, {1, 19}, 103);  // no such contact
    sim.SetItemRegs(30, 105, 31, TextRegs("门开关", 14));
    ASSERT_TRUE(headless::Click(di, 1087));
    EXPECT_EQ(Pdus(), ReadSequence(100, 6));
    const CV32ChanIds id = CJlyV32DiDlg::IdsOf(3);
    // A code the list lacks leaves the list with no selection.
    EXPECT_EQ(Selection(di, id.stype), -1);
    EXPECT_EQ(Selection(di, id.almNumber[0]), -1);
    EXPECT_EQ(Text(di, CJlyV32DiDlg::IdsOf(5).tag), "门开关");
    EXPECT_EQ(Text(di, CJlyV32DiDlg::IdsOf(5).stype), "DI");

    // This overwrites the codes just read, so the two unknown ones are put back into the members
    // below. Unlike -1, they must not block the write.
    ChooseAll(di, 6);
    di.m_SType[3] = 5;
    di.m_AlmNumber[3][0] = 19;
    di.UpdateData(FALSE);
    ASSERT_TRUE(headless::Pick(di, CJlyV32DiDlg::IdsOf(4).almNumber[3], 18));
    ClearRequests();
    ASSERT_TRUE(headless::Click(di, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    const auto pdus = Pdus();
    ASSERT_EQ(pdus.size(), 1u + 6 * 5);
    // Byte 7 is the low half of the select value, so the columns must go out as channels 100 to
    // 105 in order.
    for (int c = 0; c < 6; ++c) EXPECT_EQ(pdus[1 + 5 * c][7], 100 + c);
    EXPECT_EQ(sim.GetItemReg(30, 103, 38), 5) << "an unknown code goes back unchanged";
    EXPECT_EQ(sim.GetItemReg(55, 0, 57, 103), 19);
    EXPECT_EQ(sim.GetItemReg(55, 3, 57, 104), 18);
}

}  // namespace
