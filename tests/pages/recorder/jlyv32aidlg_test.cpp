// The large recorder's input and digital-input pages against the simulator,
// whose channel bank (select 30, registers 31-54) holds an alarm bank
// (select 55, registers 56-61) per channel: request sequences, decoding into
// the columns, the write's requests and encodings, texts at and over their
// widths, the stop rules, refusals before anything is sent, codes kept;
// copy and paste between the sheet's input pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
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

// Fixture for both input pages. Bank 55 is nested under the channel selected in bank 30, so the
// simulator calls in the tests name the alarm level as the item and pass the channel as a trailing
// argument. GoogleTest builds a new fixture for each test, so the two dialogs carry no values from
// one test to the next.
class ZD00InputPages : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::ZD00);
        // A failed assertion here ends the set-up and keeps the test body from running; without
        // both banks the selects and the item setters below would have nothing to address.
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::ZD00), 30));
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::ZD00), 55));
    }

    // Gives the page its place by hand, before it is shown: page 13 gets first channel 91 and the
    // labels 通道92 to 通道98, since channel numbers count from 0 and labels from 1. The requests are
    // cleared at the end so that the lists checked by the tests begin with the button click.
    void ShowAi(int page) {
        ai.m_nFirstChan = 7 * page;
        for (int c = 0; c < 7; ++c) ai.m_strChanLabel[c] = CString::Formatted("通道%d", 7 * page + c + 1);
        Show(ai);
        ClearRequests();
    }

    // The requests of a read of channel numbers first .. first + count - 1.
    static std::vector<Pdu> ReadSequence(int first, int count) {
        // The model check goes out once per click, not once per channel. Each channel then costs 2
        // + 4 * 2 = 10 requests, so a page of seven channels makes 71.
        std::vector<Pdu> out = {ModelCheckPdu(0)};
        for (int ch = first; ch < first + count; ++ch) {
            // The select has to precede the read, because registers 31 to 54 show whichever
            // channel register 30 names, and registers 56 to 61 whichever level register 55 names
            // within that channel.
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
        // Sets the signal type and both alarm lists, since a list left at -1 makes the write
        // refuse. The numeric members and the texts are left as they are, so a test that depends
        // on them has to set them itself.
        for (int c = 0; c < chans; ++c) {
            page.m_SType[c] = 0;
            for (int k = 0; k < 4; ++k) page.m_AlmFunc[c][k] = page.m_AlmNumber[c][k] = 1;
        }
        // Copies the members into the controls. The write takes the controls back into the members
        // before it encodes them, so choices made in the members alone would be lost.
        page.UpdateData(FALSE);
    }

    CJlyV32AiDlg ai;
    CJlyV32DiDlg di;
};

TEST_F(ZD00InputPages, EachPageReadsItsSevenChannelsAndTheirAlarmLevels) {
    // Page 0 covers channels 0 to 6 and page 13 channels 91 to 97. On page 0 the column and the
    // channel number are equal, so a request that sent the column by mistake would show up only on
    // page 13.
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
    sim.SetItemRegs(30, ch, 31, TextRegs("ABCDEFGHIJKLMN", 14));
    // The low byte 0x18 is 24, which the signal list shows as 4-20mA.
    sim.SetItemReg(30, ch, 38, 0x0118);  // the high byte is not part of the code
    sim.SetItemRegs(30, ch, 39, TextRegs("m3/h", 8));
    sim.SetItemReg(30, ch, 43, 2);
    sim.SetItemFloat(30, ch, 44, -50.0f);
    sim.SetItemFloat(30, ch, 46, 1250.5f);
    sim.SetItemReg(30, ch, 48, 1);
    // Filter and cut-off travel as tenths in one register each. 25 becomes 2.5, and 0xFFFD has to
    // be read as the signed value -3 to give -0.3; taken as unsigned it would give 6553.3.
    sim.SetItemReg(30, ch, 49, 25);
    sim.SetItemReg(30, ch, 50, 0xFFFD);
    sim.SetItemFloat(30, ch, 51, 1.5f);
    sim.SetItemFloat(30, ch, 53, -0.25f);
    // Fills level 3, the last one, of channel 9. The six registers are one for the function, one
    // for the contact and two for each float, so a wrong offset or a missed level select would
    // show in the values below.
    sim.SetItemRegs(55, 3, 56, pagetest::Concat({{1, 20}, FloatRegs(900.0f), FloatRegs(2.5f)}), ch);

    ASSERT_TRUE(headless::Click(ai, 1087));
    EXPECT_EQ(ai.m_ChanName[2], "ABCDEFGHIJKLM") << "the first 13 bytes of the field";
    EXPECT_EQ(ai.m_SType[2], 24);
    EXPECT_EQ(ai.m_UnitName[2], "m3/h");
    EXPECT_EQ(ai.m_point[2], 2);
    // Floats that travel as their own bits are compared exactly. The two scaled from tenths use
    // EXPECT_FLOAT_EQ, because a value such as -0.3 has no exact binary form and depends on how
    // the division is done.
    EXPECT_EQ(ai.m_Low[2], -50.0f);
    EXPECT_EQ(ai.m_Range[2], 1250.5f);
    EXPECT_EQ(ai.m_SumFlag[2], 1);
    EXPECT_FLOAT_EQ(ai.m_FilterK[2], 2.5f);
    EXPECT_FLOAT_EQ(ai.m_CutOff[2], -0.3f);
    EXPECT_EQ(ai.m_k[2], 1.5f);
    EXPECT_EQ(ai.m_b[2], -0.25f);
    EXPECT_EQ(ai.m_AlmFunc[2][3], 1);
    EXPECT_EQ(ai.m_AlmNumber[2][3], 20);
    EXPECT_EQ(ai.m_AlmValue[2][3], 900.0f);
    EXPECT_EQ(ai.m_AlmDBand[2][3], 2.5f);

    const CV32ChanIds id = CJlyV32AiDlg::IdsOf(2);
    // The same channel is checked again through the controls, since a read must also refresh what
    // the page shows. The code 20 appears as DO20, and the floats appear without trailing zeros.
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
    const CV32ChanIds id = CJlyV32AiDlg::IdsOf(1);
    // Thirteen bytes is the longest tag that fits whole: the field has seven registers, or 14
    // bytes, and the last byte stays zero.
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
    // One model check and, for each of the seven channels, one channel write and four level
    // writes, 36 requests in all. Channel c therefore starts at index 1 + 5 * c, and its level k
    // is at 2 + 5 * c + k.
    ASSERT_EQ(pdus.size(), 1u + 7 * 5);
    for (int c = 0; c < 7; ++c) {
        const Pdu& chan = pdus[1 + 5 * c];
        // A write needs no separate select. The request starts at register 30 and carries the
        // channel number followed by the 24 channel registers, hence 25 registers or 50 bytes
        // after the 6 bytes of function, address, count and byte count.
        EXPECT_EQ(Head(chan), WriteHead(30, 25)) << c;
        ASSERT_EQ(chan.size(), 6u + 50);
        EXPECT_EQ(chan[6], 0);
        // Bytes 6 and 7 are the first register, high byte first, so they hold the channel number,
        // 91 to 97 on this page.
        EXPECT_EQ(chan[7], 91 + c);
        for (int k = 0; k < 4; ++k) {
            const Pdu& level = pdus[2 + 5 * c + k];
            EXPECT_EQ(Head(level), WriteHead(55, 7));
            ASSERT_EQ(level.size(), 6u + 14);
            EXPECT_EQ(level[7], k);
        }
    }
    // The edited column 1 of page 13 is channel 91 + 1.
    const int ch = 92;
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
    // Function 1 was set by ChooseAll; the contact, the value and the dead band are what was
    // picked and typed above.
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
    // A Chinese character takes two bytes here. 温度测量点ABCD has 14 bytes and loses just its D, while
    // cutting ABCD温度测量点 at 13 would split the last character, so 12 bytes go out. For the unit,
    // Nm3/温度 has 8 bytes, a cut at 7 would split 度, and 6 go out.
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
        // The texts are set in the members and copied to the controls, from which the write takes
        // them again.
        ai.UpdateData(FALSE);
        ASSERT_TRUE(headless::Click(ai, 1022));
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
        std::string tag(k.tagSent);
        // Pads the expected text with zeros to the full field. This also catches leftovers: the
        // third tag has 12 bytes and follows one of 13, so byte 12 must have been overwritten with
        // zero.
        tag.resize(14, '\0');
        std::string unit(k.unitSent);
        unit.resize(8, '\0');
        EXPECT_EQ(RegsAsBytes(sim.GetItemRegs(30, 0, 31, 7)), tag);
        EXPECT_EQ(RegsAsBytes(sim.GetItemRegs(30, 0, 39, 4)), unit);
        // Reading back proves that the shortened text is a whole string to the page too, with no
        // half character at its end.
        ASSERT_TRUE(headless::Click(ai, 1087));
        EXPECT_EQ(ai.m_ChanName[0], CString(k.tagSent));
        EXPECT_EQ(ai.m_UnitName[0], CString(k.unitSent));
    }
}

TEST_F(ZD00InputPages, AFailedChannelEndsTheReadAndAFailedLevelOnlyThatChannelsAlarms) {
    ShowAi(0);
    sim.SetItemRegs(30, 1, 31, TextRegs("CH2", 14));
    sim.SetItemFloat(55, 3, 58, 33.0f, 1);
    // A value the simulator does not hold, so that the check below can tell a kept member from one
    // that was read.
    ai.m_AlmValue[0][2] = -7.0f;
    // Channel 0's level-2 alarm read fails (model check, channel, levels 0 and 1 pass);
    // channel 2's select fails.
    sim::Fault level{sim::Fault::kException, 4};
    // Function 3 limits this fault to reads. The second fault is limited to function 16, the
    // selects, so each one counts its own requests and both can be placed independently.
    level.function = 3;
    level.skip = 4;
    sim.InjectFault(level);
    sim::Fault chan{sim::Fault::kException, 2};
    chan.function = 16;
    // Selects that pass first: channel 0 itself and its levels 0 to 2, as the level 2 failure
    // comes in the read after its select, then channel 1 and its four levels. That makes 9, and
    // the tenth is the select of channel 2.
    chan.skip = 1 + 3 + 1 + 4;
    sim.InjectFault(chan);
    ASSERT_TRUE(headless::Click(ai, 1087));

    const auto pdus = Pdus();
    // After the model check, channel 0 sends 8 requests, ending with the failed read of level 2 so
    // that level 3 is never asked for. Channel 1 sends its full 10, and channel 2 just the select
    // that fails.
    ASSERT_EQ(pdus.size(), 1u + 8 + 10 + 1);
    EXPECT_EQ(pdus[9], SelectPdu(30, 1)) << "after the failed level the read goes on with the next channel";
    EXPECT_EQ(pdus.back(), SelectPdu(30, 2));
    EXPECT_EQ(ai.m_AlmValue[0][2], -7.0f);
    EXPECT_EQ(ai.m_AlmValue[1][3], 33.0f);
    EXPECT_EQ(Text(ai, CJlyV32AiDlg::IdsOf(1).tag), "CH2") << "what was read is shown after a failure";
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4", "仪表返回异常码2"}));
    // Both buttons have to be usable again after a failure, or the user could not retry.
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
    // Channel 0 sends itself, level 0 and the failing level 1; its levels 2 and 3 are dropped. The
    // other six channels send five requests each, so channel 1 starts at index 4.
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
        std::function<void()> edit;
        const char* message;
    } cases[] = {
        {"signal type", [&] { ai.m_SType[3] = -1; }, "请选择通道18信号类型"},
        {"contact", [&] { ai.m_AlmNumber[0][1] = -1; }, "请选择通道15下限触点"},
        {"filter", [&] { ai.m_FilterK[6] = 25.6f; }, "通道21滤波系数超出范围(0.0～25.5)"},
        {"cut-off", [&] { ai.m_CutOff[0] = 3276.8f; }, "通道15小信号切除超出范围(-3276.8～3276.7)"},
    };
    // Page 2 starts at channel 14, so the number in a message is 14 + column + 1: column 3 gives
    // 通道18 and column 6 gives 通道21. The numeric limits follow from the encoding in tenths: 25.5 is
    // 255, and 3276.7 is 32767, the largest signed 16-bit value.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ChooseAll(ai, 7);
        // ChooseAll does not touch these two members, so the bad value of one case would otherwise
        // still be there in the next and stop the write with the wrong message.
        ai.m_FilterK[6] = ai.m_CutOff[0] = 1.0f;
        k.edit();
        ai.UpdateData(FALSE);
        headless::ClearMessageBoxes();
        ClearRequests();
        ASSERT_TRUE(headless::Click(ai, 1022));
        // The model check still goes out; the refusal comes before the first channel is written.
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
    EXPECT_EQ(Selection(di, id.stype), -1);
    EXPECT_EQ(Selection(di, id.almNumber[0]), -1);
    EXPECT_EQ(Text(di, CJlyV32DiDlg::IdsOf(5).tag), "门开关");
    EXPECT_EQ(Text(di, CJlyV32DiDlg::IdsOf(5).stype), "DI");

    ChooseAll(di, 6);
    // ChooseAll has just replaced the codes that were read, so the two unknown ones are put back.
    // With no matching entry the lists show no selection, and the write has to tell this from a
    // list nobody chose, which it refuses.
    di.m_SType[3] = 5;
    di.m_AlmNumber[3][0] = 19;
    di.UpdateData(FALSE);
    ASSERT_TRUE(headless::Pick(di, CJlyV32DiDlg::IdsOf(4).almNumber[3], 18));
    ClearRequests();
    ASSERT_TRUE(headless::Click(di, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    const auto pdus = Pdus();
    ASSERT_EQ(pdus.size(), 1u + 6 * 5);
    // The low byte of the select is enough, as 100 to 105 fit in it.
    for (int c = 0; c < 6; ++c) EXPECT_EQ(pdus[1 + 5 * c][7], 100 + c);
    EXPECT_EQ(sim.GetItemReg(30, 103, 38), 5) << "an unknown code goes back unchanged";
    EXPECT_EQ(sim.GetItemReg(55, 0, 57, 103), 19);
    EXPECT_EQ(sim.GetItemReg(55, 3, 57, 104), 18);
}

// "拷贝" names the page the sheet's copy source, "粘帖" on another input page takes the source's
// seven channels as they stand (its controls are taken when it is left) and sends nothing.
class ZD00InputCopyPaste : public ZD00InputPages {
protected:
    static constexpr int kFirstTab = 7;  // behind the seven pages before the inputs

    // Every member of every channel, from the source's column c and level k.
    static void ExpectSameChannels(const CJlyV32ChanPage& to, const CJlyV32ChanPage& from) {
        // Compares the members, not the controls, so codes without a list entry are covered as
        // well. The trace names the channel and the streamed k the level of a mismatch.
        for (int c = 0; c < CJlyV32AiDlg::kChans; ++c) {
            SCOPED_TRACE(c);
            EXPECT_EQ(to.m_ChanName[c], from.m_ChanName[c]);
            EXPECT_EQ(to.m_SType[c], from.m_SType[c]);
            EXPECT_EQ(to.m_UnitName[c], from.m_UnitName[c]);
            EXPECT_EQ(to.m_point[c], from.m_point[c]);
            EXPECT_EQ(to.m_Low[c], from.m_Low[c]);
            EXPECT_EQ(to.m_Range[c], from.m_Range[c]);
            EXPECT_EQ(to.m_FilterK[c], from.m_FilterK[c]);
            EXPECT_EQ(to.m_CutOff[c], from.m_CutOff[c]);
            EXPECT_EQ(to.m_SumFlag[c], from.m_SumFlag[c]);
            EXPECT_EQ(to.m_b[c], from.m_b[c]);
            EXPECT_EQ(to.m_k[c], from.m_k[c]);
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(to.m_AlmFunc[c][k], from.m_AlmFunc[c][k]) << k;
                EXPECT_EQ(to.m_AlmValue[c][k], from.m_AlmValue[c][k]) << k;
                EXPECT_EQ(to.m_AlmDBand[c][k], from.m_AlmDBand[c][k]) << k;
                EXPECT_EQ(to.m_AlmNumber[c][k], from.m_AlmNumber[c][k]) << k;
            }
        }
    }
};

TEST_F(ZD00InputCopyPaste, PasteHoldsTheCopiedPagesSevenChannelsAndSendsNothing) {
    CSetCfgSheet sheet("ZD00", &main, 0);
    ASSERT_TRUE(sheet.Create());
    CJlyV32AiDlg* pages = sheet.m_jlyV32AiDlg;
    // The input pages follow one another from tab 7, so page 1 is tab 8 and page 3 is tab 10; page
    // 3 starts at channel 21.
    CJlyV32AiDlg& src = pages[1];
    CJlyV32AiDlg& dst = pages[3];
    // Values differ by channel, and the alarm values by level as well, so that a paste that mixes
    // up columns or levels cannot pass. The contact 3 * c + k gives 20 for channel 6, level 2,
    // which is checked as DO20 below.
    for (int c = 0; c < 7; ++c) {
        src.m_ChanName[c] = CString::Formatted("SRC%d", c);
        src.m_SType[c] = c == 3 ? 40 : c;  // 40: a code the list lacks, kept through the take
        src.m_UnitName[c] = "m3/h";
        src.m_point[c] = c % 4;
        src.m_Low[c] = -1.5f - c;
        src.m_Range[c] = 100.25f + c;
        src.m_FilterK[c] = 0.5f + c;
        src.m_CutOff[c] = -0.5f;
        src.m_SumFlag[c] = 1;
        src.m_b[c] = 0.125f * c;
        src.m_k[c] = 1.5f;
        for (int k = 0; k < 4; ++k) {
            src.m_AlmFunc[c][k] = (c + k) % 2;
            src.m_AlmValue[c][k] = 10.0f * k + c;
            src.m_AlmDBand[c][k] = 0.5f * k;
            src.m_AlmNumber[c][k] = 3 * c + k;
        }
        dst.m_ChanName[c] = "old";
    }

    ASSERT_TRUE(headless::SelectTab(sheet, kFirstTab + 3));
    ASSERT_TRUE(headless::Click(dst, CJlyV32AiDlg::kPasteId));
    EXPECT_EQ(dst.m_ChanName[0], "old") << "nothing is pasted before a copy";
    EXPECT_EQ(dst.m_SType[0], -1);

    ASSERT_TRUE(headless::SelectTab(sheet, kFirstTab + 1));
    ASSERT_TRUE(headless::Click(src, CJlyV32AiDlg::kCopyId));
    const CV32ChanIds id6 = CJlyV32AiDlg::IdsOf(6);
    // Typed after the copy was made, and still expected in the target: the copy remembers the
    // page, not its values, so the paste sees the source as it is when the paste happens.
    ASSERT_TRUE(headless::Type(src, id6.tag, "typed"));
    ASSERT_TRUE(headless::Click(src, CJlyV32AiDlg::kPasteId));
    EXPECT_EQ(Text(src, id6.tag), "typed") << "a paste on the copied page itself changes nothing";

    ASSERT_TRUE(headless::SelectTab(sheet, kFirstTab + 3));
    ASSERT_TRUE(headless::Click(dst, CJlyV32AiDlg::kPasteId));
    EXPECT_EQ(src.m_ChanName[6], "typed");
    ExpectSameChannels(dst, src);
    EXPECT_EQ(Text(dst, id6.tag), "typed") << "the pasted values are shown";
    EXPECT_EQ(Text(dst, CJlyV32AiDlg::IdsOf(2).range), "102.25");
    EXPECT_EQ(Text(dst, CJlyV32AiDlg::IdsOf(6).almNumber[2]), "DO20");
    EXPECT_EQ(Selection(dst, CJlyV32AiDlg::IdsOf(3).stype), -1);
    EXPECT_EQ(dst.m_nFirstChan, 21) << "the page keeps its own channels";
    EXPECT_TRUE(sim.Requests().empty()) << "copy and paste send nothing";
    sheet.DestroyWindow();
}

TEST_F(ZD00InputCopyPaste, AWriteAfterPasteSendsThePastedChannels) {
    CSetCfgSheet sheet("ZD00", &main, 0);
    ASSERT_TRUE(sheet.Create());
    CJlyV32AiDlg& src = sheet.m_jlyV32AiDlg[1];  // channels 7 to 13
    CJlyV32AiDlg& dst = sheet.m_jlyV32AiDlg[3];  // channels 21 to 27
    for (int c = 0; c < 7; ++c) {
        const int ch = 7 + c;
        sim.SetItemRegs(30, ch, 31, TextRegs(CString::Formatted("S%d", ch).GetString(), 14));
        // These registers are set in the simulator, not in the members, so the values pass through
        // a read, the paste and a write before they are compared.
        sim.SetItemReg(30, ch, 38, c == 2 ? 40 : c);  // 40: no such signal type
        sim.SetItemRegs(30, ch, 39, TextRegs("kPa", 8));
        sim.SetItemReg(30, ch, 43, c % 4);
        sim.SetItemFloat(30, ch, 44, -10.0f * c);
        sim.SetItemFloat(30, ch, 46, 500.5f + c);
        sim.SetItemReg(30, ch, 48, 1);
        sim.SetItemReg(30, ch, 49, 20 + c);
        // These are the tenths -16 to -10, that is -1.6 to -1.0. They have to come back as the
        // same registers after the conversion to float and through the control's text.
        sim.SetItemReg(30, ch, 50, 0xFFF0 + c);
        sim.SetItemFloat(30, ch, 51, 1.25f);
        sim.SetItemFloat(30, ch, 53, 0.75f * c);
        for (int k = 0; k < 4; ++k)
            sim.SetItemRegs(55, k, 56,
                            pagetest::Concat({{static_cast<uint16_t>(k % 2), static_cast<uint16_t>(c == 4 ? 30 : k + c)},
                                              FloatRegs(90.0f + k + c), FloatRegs(0.5f * k)}),
                            ch);
        // The target's own channels hold other values, its signal one its list lacks too.
        sim.SetItemReg(30, 21 + c, 38, 50);
        // The decimal places equal the source's on purpose: for channel 5 both are 1, so the paste
        // does not change the member and cannot rely on a difference to drop the code noted below.
        sim.SetItemReg(30, 21 + c, 43, c % 4);
        sim.SetItemFloat(30, 21 + c, 46, -1.0f);
    }
    ASSERT_TRUE(headless::SelectTab(sheet, kFirstTab + 3));
    ASSERT_TRUE(headless::Click(dst, 1087));
    ASSERT_EQ(dst.m_SType[0], 50);
    // A code a read kept beside the target's member (as a list with codes keeps one its
    // entry cannot give back) does not outlive the paste, even where the value pasted is alike.
    ASSERT_EQ(dst.m_point[5], 1);
    // Note ties the register code 9 to this member. If the paste left it there, channel 26 would
    // be written with 9 in register 43 instead of 1.
    dst.Snapshot().Note(dst.m_point[5], 9);
    ASSERT_TRUE(headless::SelectTab(sheet, kFirstTab + 1));
    ASSERT_TRUE(headless::Click(src, 1087));
    ASSERT_TRUE(headless::Click(src, CJlyV32AiDlg::kCopyId));
    ASSERT_TRUE(headless::SelectTab(sheet, kFirstTab + 3));
    // The read of the source page has sent requests, so they are cleared to leave the paste alone
    // on the record.
    ClearRequests();
    ASSERT_TRUE(headless::Click(dst, CJlyV32AiDlg::kPasteId));
    EXPECT_TRUE(sim.Requests().empty());

    ASSERT_TRUE(headless::Click(dst, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    for (int c = 0; c < 7; ++c) {
        SCOPED_TRACE(c);
        // Compares the simulator's registers of source and target directly, all 24 per channel, so
        // that no expected encoding has to be repeated here.
        EXPECT_EQ(sim.GetItemRegs(30, 21 + c, 31, 24), sim.GetItemRegs(30, 7 + c, 31, 24));
        for (int k = 0; k < 4; ++k) EXPECT_EQ(sim.GetItemRegs(55, k, 56, 6, 21 + c), sim.GetItemRegs(55, k, 56, 6, 7 + c));
    }
    EXPECT_EQ(sim.GetItemReg(30, 23, 38), 40) << "the source's code, not the one the target read";
    // Channel 25 is the target of column 4, whose contacts were all set to 30.
    EXPECT_EQ(sim.GetItemReg(55, 1, 57, 25), 30);
    EXPECT_EQ(sim.GetItemReg(30, 26, 43), 1);

    // A code kept beside the source's member goes out from the target as the source would send it.
    src.Snapshot().Note(src.m_AlmFunc[0][0], 7);
    // No new copy is needed, since the source page stays named. The member itself holds 0, so
    // register 56 can become 7 only if the paste carries the noted code along with the value.
    ASSERT_TRUE(headless::Click(dst, CJlyV32AiDlg::kPasteId));
    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::Click(dst, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetItemReg(55, 0, 56, 21), 7);
    sheet.DestroyWindow();
}

}  // namespace
