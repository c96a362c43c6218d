// The V16 recorder input page against the simulator, whose channel bank
// (select register R, 20 registers behind it) holds an alarm bank (select A,
// 6 registers) per channel: the request sequences of reads and writes, full
// and part-used pages, the stop rules when a channel or an alarm level
// fails, texts at and over their byte widths, scaled values and their
// limits, lists per model, codes kept, and copy and paste on the sheet.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/setcfgsheet.h"
#include "core/types/typerow.h"
#include "pages/recorder/jlyv16aidlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/sim/modelbanks.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Page = CJlyV16AiDlg;

using pagetest::Head;
using pagetest::SelectPdu;
using pagetest::TextRegs;
using pagetest::WriteHead;

using pagetest::RegsAsBytes;

// The registers lie in two nested banks. Writing a channel number to R makes R+1 to R+20 show that
// channel, and writing a level to A makes A+1 to A+6 show one alarm level of the channel selected
// at the moment. A is R+21: 14 gives 35 and 100 gives 121.
class V16InputPage : public PageSimTest {
protected:
    // The select banks of a model's register map and the page set up as the sheet would.
    void Prepare(TypeId model, int firstChan, int chanCount, int doCount = 18) {
        // The simulator gets its banks and the page its members before Show creates the page,
        // because titles, lists and enabled columns are set up from them at that point. The
        // channel numbers count from 0 and the titles from 1, so a first channel of 6 gives "通道7"
        // in column 0.
        UseModel(model);
        R = Page::ChanSelRegOf(TypeRowOf(model));
        A = R + 21;
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(model), static_cast<uint16_t>(A)));  // and the channel select
        page.m_nFirstChan = firstChan;
        page.m_nChanCount = chanCount;
        page.m_nDoCount = doCount;
        for (int c = 0; c < 6; ++c) page.m_strChanLabel[c] = CString::Formatted("通道%d", firstChan + c + 1);
        Show(page);
        ClearRequests();
    }

    // The requests of a read of channels first .. first+count-1.
    std::vector<Pdu> ReadSequence(int first, int count) const {
        // A read takes one model check and ten requests per channel: two for the channel and two
        // for each of its four levels, 61 for a full page of six. Each select stands directly
        // before the read it serves, since the registers behind a select show whatever was chosen
        // last.
        std::vector<Pdu> out = {ModelCheckPdu(0)};
        for (int ch = first; ch < first + count; ++ch) {
            out.push_back(SelectPdu(R, ch));
            out.push_back(ReadPdu(R + 1, 20));
            for (int L = 0; L < 4; ++L) {
                out.push_back(SelectPdu(A, L));
                out.push_back(ReadPdu(A + 1, 6));
            }
        }
        return out;
    }

    // Fills every list of the page's columns so that a write can go out.
    void ChooseAll() {
        // A list that still holds -1 stops the write with a message, so each list gets a code
        // here. Level L is given relay L, which lets a test tell the levels apart.
        // UpdateData(FALSE) then moves the members into the controls, from which the write takes
        // its values.
        for (int c = 0; c < page.m_nChanCount; ++c) {
            page.m_SType[c] = 24;
            page.m_SumFlag[c] = 0;
            for (int L = 0; L < 4; ++L) {
                page.m_AlmFunc[c][L] = 1;
                page.m_AlmNumber[c][L] = L;
            }
        }
        page.UpdateData(FALSE);
    }

    // The registers of an XD00. Prepare replaces both with those of the model it is given.
    int R = 14;
    int A = 35;
    Page page;
};

// The row of one sequence run. The register is written out as a number because the fixture gets R
// from the page's own function and could not reveal a wrong result of it.
struct SequenceCase {
    const char* name;
    TypeId model;
    int firstChan, chanCount, reg;
};

class V16InputSequence : public V16InputPage, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(V16InputSequence, ReadsEveryChannelInUseAndItsFourAlarmLevelsThroughTheSelectRegisters) {
    const SequenceCase& k = GetParam();
    Prepare(k.model, k.firstChan, k.chanCount);
    // The expected sequence is built from R and A, so both registers of the page are checked
    // against the table first. If they were wrong, the comparison of the requests would mean
    // little.
    ASSERT_EQ(page.m_nChanSelReg, k.reg);
    ASSERT_EQ(page.m_nAlmSelReg, k.reg + 21);
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Pdus(), ReadSequence(k.firstChan, k.chanCount));
    EXPECT_TRUE(Boxes().empty());
}

// A full XD00 page, XR00F's channel block at 100, a part-used XD00C page, an ultra-thin one.
INSTANTIATE_TEST_SUITE_P(Pages, V16InputSequence,
                         ::testing::Values(SequenceCase{"XD00_2", TypeId::XD00, 6, 6, 14},
                                           SequenceCase{"XR00F_1", TypeId::XR00F, 0, 6, 100},
                                           SequenceCase{"XD00C_6", TypeId::XD00C, 30, 2, 14},
                                           SequenceCase{"VH10_2", TypeId::VH10, 6, 4, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(V16InputPage, DecodesAChannelAndItsAlarmsIntoItsColumn) {
    Prepare(TypeId::XD00, 6, 6);
    // The page starts at channel 6, so column 1 is channel 7. The block fills registers 15 to 34
    // without a gap. A text takes a register for two bytes and a float takes two registers: the
    // tag is at 15 to 18, the unit at 20 to 22, Low at 24 and Range at 26.
    const int ch = 7;  // column 1
    sim.SetItemRegs(14, ch, 15, TextRegs("TT-101", 8));
    sim.SetItemReg(14, ch, 19, 14);
    sim.SetItemRegs(14, ch, 20, TextRegs("m3/h", 6));
    sim.SetItemReg(14, ch, 23, 2);
    sim.SetItemFloat(14, ch, 24, -50.0f);
    sim.SetItemFloat(14, ch, 26, 1250.5f);
    sim.SetItemReg(14, ch, 28, 1);
    // The filter is in tenths as well, 25 for 2.5.
    sim.SetItemReg(14, ch, 29, 25);
    sim.SetItemReg(14, ch, 30, 0xFFF3);  // -13: -1.3 %
    sim.SetItemFloat(14, ch, 31, 1.5f);
    sim.SetItemFloat(14, ch, 33, -0.25f);
    // Level 2 of channel 7. The last argument names the channel, because each channel has four
    // levels of its own. Register 36 is the function, 37 the relay, 38 the value and 40 the dead
    // band, the last two being floats of two registers.
    sim.SetItemRegs(35, 2, 36, {0x0001, 0x0003}, ch);
    sim.SetItemFloat(35, 2, 38, 900.0f, ch);
    sim.SetItemFloat(35, 2, 40, 2.5f, ch);

    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(page.m_ChanName[1], "TT-101");
    EXPECT_EQ(page.m_SType[1], 14);
    EXPECT_EQ(page.m_UnitName[1], "m3/h");
    EXPECT_EQ(page.m_point[1], 2);
    EXPECT_EQ(page.m_Low[1], -50.0f);
    EXPECT_EQ(page.m_Range[1], 1250.5f);
    EXPECT_EQ(page.m_SumFlag[1], 1);
    // The two values that come from tenths are compared with a small tolerance, as dividing by ten
    // may round. The others arrive as floats and have to match exactly.
    EXPECT_FLOAT_EQ(page.m_FilterK[1], 2.5f);
    EXPECT_FLOAT_EQ(page.m_CutOff[1], -1.3f);
    EXPECT_EQ(page.m_k[1], 1.5f);
    EXPECT_EQ(page.m_b[1], -0.25f);
    EXPECT_EQ(page.m_AlmFunc[1][2], 1);
    EXPECT_EQ(page.m_AlmNumber[1][2], 3);
    EXPECT_EQ(page.m_AlmValue[1][2], 900.0f);
    EXPECT_EQ(page.m_AlmDBand[1][2], 2.5f);

    EXPECT_EQ(Text(page, Page::kTagId + 1), "TT-101");
    EXPECT_EQ(Selection(page, Page::kSTypeId + 1), 14);
    EXPECT_EQ(Text(page, Page::kUnitId + 1), "m3/h");
    EXPECT_EQ(Text(page, Page::kRangeId + 1), "1250.5");
    EXPECT_EQ(Text(page, Page::kCutOffId + 1), "-1.3");
    EXPECT_EQ(Text(page, Page::kShiftRatioId + 1), "1.5");
    EXPECT_EQ(Text(page, Page::kShiftZeroId + 1), "-0.25");
    // The alarm controls are numbered in steps of ten per level, so the control of level L in
    // column c is the base plus 10 x L + c. Here 20 + 1 is level 2 in column 1. Entry 3 is "DO03"
    // because entry 0 stands for no relay.
    EXPECT_EQ(Selection(page, Page::kAlmNumberId + 20 + 1), 3);
    EXPECT_EQ(Text(page, Page::kAlmNumberId + 20 + 1), "DO03");
    EXPECT_EQ(Text(page, Page::kAlmValueId + 20 + 1), "900");
}

TEST_F(V16InputPage, WritesEachChannelWithItsSelectAndThenItsFourAlarmLevels) {
    Prepare(TypeId::XD00, 6, 6);
    ChooseAll();
    ASSERT_TRUE(headless::Type(page, Page::kTagId + 2, "PT-7"));
    ASSERT_TRUE(headless::Type(page, Page::kUnitId + 2, "kPa"));
    ASSERT_TRUE(headless::Pick(page, Page::kPointId + 2, 1));
    ASSERT_TRUE(headless::Type(page, Page::kLowId + 2, "-1.5"));
    ASSERT_TRUE(headless::Type(page, Page::kRangeId + 2, "100"));
    ASSERT_TRUE(headless::Type(page, Page::kFilterId + 2, "2.57"));
    ASSERT_TRUE(headless::Type(page, Page::kCutOffId + 2, "-1.25"));
    ASSERT_TRUE(headless::Type(page, Page::kShiftRatioId + 2, "1.01"));
    ASSERT_TRUE(headless::Type(page, Page::kShiftZeroId + 2, "0.5"));
    // 30 + 2 is level 3 in column 2.
    ASSERT_TRUE(headless::Type(page, Page::kAlmValueId + 30 + 2, "95.5"));
    ASSERT_TRUE(headless::Type(page, Page::kAlmDBandId + 30 + 2, "0.5"));
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));

    const auto pdus = Pdus();
    // One model check, and for each of six channels one request for the channel and four for its
    // alarms, 31 in all. A read needs ten requests per channel because there the select is sent on
    // its own.
    ASSERT_EQ(pdus.size(), 1u + 6 * 5);
    EXPECT_EQ(pdus[0], ModelCheckPdu(0));
    for (int c = 0; c < 6; ++c) {
        // The five requests of column c start at 1 + 5 x c: the channel first, its levels 0 to 3
        // behind it. The channel has to come first, as its select decides whose alarm levels the
        // next four requests reach.
        const Pdu& chan = pdus[1 + 5 * c];
        EXPECT_EQ(Head(chan), WriteHead(14, 21)) << c;
        // Six bytes of head, namely the function, the start, the register count and the byte
        // count, and then 21 registers of two bytes. The first of these is the select register, so
        // bytes 6 and 7 carry the channel number, high byte first.
        ASSERT_EQ(chan.size(), 6u + 42);
        EXPECT_EQ(chan[6], 0);
        EXPECT_EQ(chan[7], 6 + c) << "the channel travels in the select register";
        for (int L = 0; L < 4; ++L) {
            const Pdu& alarm = pdus[2 + 5 * c + L];
            EXPECT_EQ(Head(alarm), WriteHead(35, 7)) << c << " " << L;
            // The alarm request is built in the same way: the level in the select register at 35
            // and six registers behind it, 14 bytes of data.
            ASSERT_EQ(alarm.size(), 6u + 14);
            EXPECT_EQ(alarm[7], L);
        }
    }
    // Column 2 is instrument channel 8.
    EXPECT_EQ(RegsAsBytes(sim.GetItemRegs(14, 8, 15, 4)), std::string("PT-7\0\0\0\0", 8));
    EXPECT_EQ(sim.GetItemReg(14, 8, 19), 24);
    EXPECT_EQ(RegsAsBytes(sim.GetItemRegs(14, 8, 20, 3)), std::string("kPa\0\0\0", 6));
    EXPECT_EQ(sim.GetItemReg(14, 8, 23), 1);
    EXPECT_EQ(sim.GetItemFloat(14, 8, 24), -1.5f);
    EXPECT_EQ(sim.GetItemFloat(14, 8, 26), 100.0f);
    EXPECT_EQ(sim.GetItemReg(14, 8, 28), 0);
    EXPECT_EQ(sim.GetItemReg(14, 8, 29), 26) << "2.57 rounds to 2.6";
    EXPECT_EQ(sim.GetItemReg(14, 8, 30), 0xFFF3) << "-1.25 rounds away from zero";
    EXPECT_EQ(sim.GetItemFloat(14, 8, 31), 1.01f);
    EXPECT_EQ(sim.GetItemFloat(14, 8, 33), 0.5f);
    // ChooseAll gave level 3 function 1 and relay 3. The typed value and dead band are the two
    // floats behind them.
    EXPECT_EQ(sim.GetItemRegs(35, 3, 36, 2, 8), (std::vector<uint16_t>{1, 3}));
    EXPECT_EQ(sim.GetItemFloat(35, 3, 38, 8), 95.5f);
    EXPECT_EQ(sim.GetItemFloat(35, 3, 40, 8), 0.5f);
    EXPECT_EQ(sim.GetItemFloat(35, 3, 38, 9), 0.0f) << "channel 9's alarms are its own";
}

TEST_F(V16InputPage, PartUsedPageExchangesOnlyItsColumnsAndDisablesTheRest) {
    // Channels 30 and 31 on the last page of an instrument with 32 channels; four of the six
    // columns have no channel.
    Prepare(TypeId::XD00C, 30, 2, 12);
    for (int c = 0; c < 6; ++c) {
        const bool used = c < 2;
        SCOPED_TRACE(c);
        // The title is set for columns out of use as well: column 5 reads "通道36" and is merely
        // disabled.
        EXPECT_EQ(Text(page, Page::kTitleId + c), CString::Formatted("通道%d", 31 + c));
        for (int id : std::vector<int>{Page::kTitleId, Page::kTagId, Page::kSTypeId, Page::kUnitId, Page::kRangeId,
                       Page::kCutOffId, Page::kPercentId, Page::kShiftZeroId, Page::kAlmFuncId + 30,
                       Page::kAlmNumberId + 30}) {
            ASSERT_NE(page.GetDlgItem(id + c), nullptr) << id;
            EXPECT_EQ(page.GetDlgItem(id + c)->IsWindowEnabled() != FALSE, used) << id;
        }
        EXPECT_FALSE(page.GetDlgItem(Page::kSumId + c)->IsWindowEnabled()) << "totalising only on XR00F";
    }
    ChooseAll();
    ASSERT_TRUE(headless::Click(page, 1022));
    const auto pdus = Pdus();
    ASSERT_EQ(pdus.size(), 1u + 2 * 5);
    // With five requests per channel, the two channel requests are at indexes 1 and 6. Byte 7 is
    // the low byte of the select register.
    EXPECT_EQ(pdus[1][7], 30);
    EXPECT_EQ(pdus[6][7], 31);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
}

TEST_F(V16InputPage, AFailedChannelEndsTheReadAndAFailedAlarmLevelOnlyThatChannelsAlarms) {
    Prepare(TypeId::XD00, 0, 6);
    sim.SetItemRegs(14, 0, 15, TextRegs("CH1", 8));
    sim.SetItemRegs(14, 1, 15, TextRegs("CH2", 8));
    sim.SetItemRegs(14, 2, 15, TextRegs("CH3", 8));
    sim.SetItemFloat(35, 1, 38, 11.0f, 0);
    sim.SetItemFloat(35, 2, 38, 12.0f, 0);
    sim.SetItemFloat(35, 2, 38, 22.0f, 1);
    // A value the simulator does not hold for this level, which has 12.0 there. After the failed
    // read it tells a value that was kept from one that was read or reset to 0.
    page.m_AlmValue[0][2] = -7.0f;

    // Requests of a read: model check, then per channel 2 + 4 x 2. Channel 0's level-2 alarm
    // read (the 8th request) fails; channel 2's select (the 22nd) fails.
    sim::Fault alarm{sim::Fault::kException, 4};
    alarm.function = 3;
    alarm.skip = 4;  // model check, channel block, alarm blocks of levels 0 and 1
    sim.InjectFault(alarm);
    sim::Fault chan{sim::Fault::kException, 2};
    chan.function = 16;
    chan.skip = 1 + 3 + 1 + 4;  // channel 0: select + 3 level selects; channel 1: select + 4
    sim.InjectFault(chan);
    ASSERT_TRUE(headless::Click(page, 1087));

    const auto pdus = Pdus();
    // The model check, eight requests for channel 0 up to the alarm read that fails, the full ten
    // for channel 1, and the one refused select of channel 2. Level 3 of channel 0 is not asked
    // for, and neither is anything from channel 3 on.
    ASSERT_EQ(pdus.size(), 1u + 8 + 10 + 1);
    EXPECT_EQ(pdus[9], SelectPdu(14, 1)) << "after the failed level the read goes on with the next channel";
    EXPECT_EQ(pdus.back(), SelectPdu(14, 2));
    EXPECT_EQ(page.m_ChanName[0], "CH1");
    EXPECT_EQ(page.m_AlmValue[0][1], 11.0f);
    EXPECT_EQ(page.m_AlmValue[0][2], -7.0f) << "the failed level keeps what it had";
    EXPECT_EQ(page.m_ChanName[1], "CH2");
    EXPECT_EQ(page.m_AlmValue[1][2], 22.0f);
    EXPECT_EQ(page.m_ChanName[2], "");
    EXPECT_EQ(Text(page, Page::kTagId + 1), "CH2") << "what was read is shown after a failure";
    // Each failure shows its own message and the read goes on after the first, so the boxes appear
    // in the order in which the requests failed.
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4", "仪表返回异常码2"}));
}

TEST_F(V16InputPage, AFailedAlarmWriteSkipsThatChannelsLevelsAndNoSuccessIsShown) {
    Prepare(TypeId::XD00, 0, 3);
    ChooseAll();
    // Requests: model check, then per channel 1 + 4. Channel 0's level-1 write fails.
    sim::Fault level{sim::Fault::kException, 3};
    level.function = 16;
    // The model check is a read and does not count as function 16. The two writes that pass are
    // channel 0 and its level 0, and level 1 is the one refused.
    level.skip = 2;
    sim.InjectFault(level);
    ASSERT_TRUE(headless::Click(page, 1022));
    auto pdus = Pdus();
    // Channel 0 has three requests, itself, level 0 and the refused level 1, while channels 1 and
    // 2 have their full five. Levels 2 and 3 of channel 0 are left out.
    ASSERT_EQ(pdus.size(), 1u + 3 + 5 + 5);
    EXPECT_EQ(Head(pdus[4]), WriteHead(14, 21)) << "channel 1 follows the failed level";
    // The write ran on to its end, but the error stays the only message: one failed level is
    // enough to withhold the success text.
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码3"}));

    // A failed channel write ends the write.
    headless::ClearMessageBoxes();
    ClearRequests();
    sim::Fault chan{sim::Fault::kException, 2};
    chan.function = 16;
    chan.skip = 5;  // channel 0 and its four levels
    sim.InjectFault(chan);
    ASSERT_TRUE(headless::Click(page, 1022));
    pdus = Pdus();
    // The model check, the five requests of channel 0 and the refused one of channel 1. Neither
    // the alarms of channel 1 nor channel 2 follow, because a level written after a refused select
    // would land in the wrong channel.
    EXPECT_EQ(pdus.size(), 1u + 5 + 1);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
}

TEST_F(V16InputPage, TextsGoOutAtTheirWidthsCutAtAWholeCharacter) {
    Prepare(TypeId::XD00, 0, 1);
    ChooseAll();
    struct Case {
        const char* tag;
        const char* unit;
        const char* tagSent;  // 8 bytes
        const char* unitSent; // 6 bytes
    };
    // The tag is 8 bytes wide and the unit 6. In the last row "ABC" and two characters make 7
    // bytes and a third would need 9, so the eighth byte goes out as NUL. In the same way "Nm3"
    // and one character fill 5 bytes of 6.
    const Case cases[] = {
        {"ABCDEFGH", "m3/h%A", "ABCDEFGH", "m3/h%A"},              // exactly the width: no NUL
        {"ABCDEFGHIJ", "Nm3/h/s", "ABCDEFGH", "Nm3/h/"},           // longer: cut
        {"温度测量点", "Kg温度", "温度测量", "Kg温度"},              // double-byte, at the width
        {"ABC温度测量", "Nm3温度", "ABC温度\0", "Nm3温\0"},          // a character across the cut stays out
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.tag);
        ClearRequests();
        headless::ClearMessageBoxes();
        // As a loaded file leaves them: in the members, beyond what the edit takes.
        page.m_ChanName[0] = k.tag;
        page.m_UnitName[0] = k.unit;
        page.UpdateData(FALSE);
        ASSERT_TRUE(headless::Click(page, 1022));
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
        // The length is given explicitly because the expected text may end in a NUL, which has to
        // be compared as well.
        EXPECT_EQ(RegsAsBytes(sim.GetItemRegs(14, 0, 15, 4)), std::string(k.tagSent, 8));
        EXPECT_EQ(RegsAsBytes(sim.GetItemRegs(14, 0, 20, 3)), std::string(k.unitSent, 6));
        ASSERT_TRUE(headless::Click(page, 1087));
        // Reading back ends at the width or at the first NUL, so the page now holds the shortened
        // text in place of the longer one it was given.
        EXPECT_EQ(page.m_ChanName[0], CString(k.tagSent));
        EXPECT_EQ(page.m_UnitName[0], CString(k.unitSent));
    }
    // Typing stops at the width too, before a character that would not fit.
    ASSERT_TRUE(headless::Type(page, Page::kTagId, "AB温度测量"));
    // "AB" and three characters are exactly 8 bytes. The fourth character would need 10.
    EXPECT_EQ(Text(page, Page::kTagId), "AB温度测");
}

TEST_F(V16InputPage, ValuesThatDoNotFitAndListsNeverChosenStopTheWriteBeforeAnyRequest) {
    Prepare(TypeId::XD00, 0, 2);
    struct Case {
        int ctrl;
        const char* text;
        const char* message;
    };
    // The filter is sent as tenths from 0 to 255 and the cut-off as signed tenths, so each text is
    // one tenth past a limit. The message names the channel, and the rows alternate between the
    // columns so that a fixed name would be noticed.
    const Case cases[] = {
        {Page::kFilterId + 1, "25.6", "通道2滤波系数超出范围(0.0～25.5)"},
        {Page::kFilterId, "-0.1", "通道1滤波系数超出范围(0.0～25.5)"},
        {Page::kCutOffId + 1, "3276.8", "通道2小信号切除超出范围(-3276.8～3276.7)"},
        {Page::kCutOffId, "-3276.9", "通道1小信号切除超出范围(-3276.8～3276.7)"},
    };
    ChooseAll();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        ClearRequests();
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Type(page, k.ctrl, k.text));
        ASSERT_TRUE(headless::Click(page, 1022));
        EXPECT_EQ(Boxes(), (std::vector<CString>{k.message}));
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
        // Puts a valid number back, or the next row would be stopped by this control and not by
        // its own.
        ASSERT_TRUE(headless::Type(page, k.ctrl, "0"));
    }
    // The largest values that fit go out.
    ASSERT_TRUE(headless::Type(page, Page::kFilterId, "25.5"));
    ASSERT_TRUE(headless::Type(page, Page::kCutOffId, "-3276.8"));
    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    // 25.5 is 255 tenths and -3276.8 is -32768, which is 0x8000 in the register.
    EXPECT_EQ(sim.GetItemReg(14, 0, 29), 255);
    EXPECT_EQ(sim.GetItemReg(14, 0, 30), 0x8000);

    // A text that is no number ends the handler.
    headless::ClearMessageBoxes();
    ClearRequests();
    // The middle character is the letter O, so the text is not a number. The valid text has to be
    // restored afterwards, as the next part expects to be stopped by a list and by nothing before
    // it.
    ASSERT_TRUE(headless::Type(page, Page::kRangeId, "1O0"));
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
    ASSERT_EQ(Boxes().size(), 1u);
    ASSERT_TRUE(headless::Type(page, Page::kRangeId, "100"));

    // A list never read nor chosen.
    headless::ClearMessageBoxes();
    ClearRequests();
    // The -1 reaches the control through UpdateData and leaves the list with no selection. The
    // write then asks for that choice by channel and level, and nothing but the model check has
    // gone out.
    page.m_AlmFunc[1][3] = -1;
    page.UpdateData(FALSE);
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择通道2上上限功能"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
}

// Totalising can be chosen on the XR00F only: elsewhere the disabled list starts at "关", so it
// never stops a write the operator could not mend; the XR00F's list starts with nothing chosen.
struct SumFlagCase {
    const char* name;
    TypeId model;
    int sumFlag;
    bool enabled;
};

// Reuses the register set-up of the input page fixture and runs it once per model.
class V16InputSumFlag : public V16InputPage, public ::testing::WithParamInterface<SumFlagCase> {};

TEST_P(V16InputSumFlag, DisabledTotalisingStartsOffAndNeverStopsAWrite) {
    const SumFlagCase& k = GetParam();
    Prepare(k.model, 0, 2);
    // Checked before any read, so this is the value the page itself starts with: 0 where the list
    // is disabled, -1 where it can be used.
    EXPECT_EQ(page.m_SumFlag[0], k.sumFlag);
    EXPECT_EQ(page.GetDlgItem(Page::kSumId)->IsWindowEnabled() != FALSE, k.enabled);
    if (!k.enabled) {
        for (int c = 0; c < 2; ++c) {
            page.m_SType[c] = 24;
            // Code 0 is a valid choice in both alarm lists. With the signal type set as well, the
            // totalising list is the one list this test has not chosen, and the write still has to
            // go out.
            for (int L = 0; L < 4; ++L) page.m_AlmFunc[c][L] = page.m_AlmNumber[c][L] = 0;
        }
        page.UpdateData(FALSE);
        ASSERT_TRUE(headless::Click(page, 1022));
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
        // The flag is the fourteenth register behind the select, 28 when R is 14 and 114 when R is
        // 100. Channel 1 is the second of the two columns.
        EXPECT_EQ(sim.GetItemReg(static_cast<uint16_t>(R), 1, static_cast<uint16_t>(R + 14)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Models, V16InputSumFlag,
                         ::testing::Values(SumFlagCase{"XD00", TypeId::XD00, 0, false},
                                           SumFlagCase{"VH10", TypeId::VH10, 0, false},
                                           SumFlagCase{"XR00F", TypeId::XR00F, -1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(V16InputPage, CodesNoListHoldsShowNothingAndGoBackUnchanged) {
    // Five relays give a list of six entries, the empty one and DO01 to DO05, so relay code 7 has
    // no entry to show.
    Prepare(TypeId::VH60, 0, 2, 5);
    // The simulator keeps this type's id at 39 only.
    sim.SetReg(0, sim::InstrumentSim::ModelIdValue(IndexOf(TypeId::VH60)));
    sim.SetItemReg(100, 0, 105, 40);                    // signal type beyond the 32 entries
    sim.SetItemRegs(121, 0, 122, {0x0001, 0x0007}, 0);  // contact DO07 of five relays
    for (int L = 1; L < 4; ++L) sim.SetItemRegs(121, L, 122, {0x0001, 0x0001}, 0);
    for (int L = 0; L < 4; ++L) sim.SetItemRegs(121, L, 122, {0x0000, 0x0002}, 1);
    sim.SetItemReg(100, 1, 105, 3);
    ASSERT_TRUE(headless::Click(page, 1087));
    // Nothing is selected for either code, yet both stay in the members, and the write below sends
    // them from there. A list without a selection stops a write just when its member holds no code
    // either.
    EXPECT_EQ(Selection(page, Page::kSTypeId), -1);
    EXPECT_EQ(Selection(page, Page::kAlmNumberId), -1);
    CComboBox& contacts = page.m_cbAlmNumber[0][0];
    ASSERT_EQ(contacts.GetCount(), 6);
    CString last;
    contacts.GetLBText(5, last);
    EXPECT_EQ(last, "DO05");

    // The two unusual codes are overwritten in the simulator before the write. If they are found
    // there again afterwards, the page has sent them.
    sim.SetItemReg(100, 0, 105, 0);
    sim.SetItemRegs(121, 0, 122, {0x0000, 0x0000}, 0);
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetItemReg(100, 0, 105), 40);
    EXPECT_EQ(sim.GetItemRegs(121, 0, 122, 2, 0), (std::vector<uint16_t>{1, 7}));
}

TEST_F(V16InputPage, EachModelGetsItsListsAndRegisters) {
    struct Case {
        TypeId model;
        int reg;
        int signals;
        int units;
        int entry;
        const char* text;  // signal entry `entry`
        bool totalising;
    };
    const Case cases[] = {
        {TypeId::XD00, 14, 34, 48, 29, "√0-10mA", false}, {TypeId::XP00, 14, 31, 52, 29, "PI", false},
        {TypeId::XR00F, 100, 31, 52, 30, "无", true}, {TypeId::NZ10, 14, 34, 48, 27, "Rsved", false},
        {TypeId::VB60, 100, 32, 52, 29, "PI1", false}, {TypeId::VH60, 100, 32, 52, 31, "无", false},
        {TypeId::VE10, 100, 34, 48, 33, "无", false}, {TypeId::GA00T, 100, 34, 48, 26, "1-5V", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(IndexOf(k.model));
        UseModel(k.model);
        // Each model gets a new page, since the lists and registers are set up when the page is
        // created. The page is declared before its sheet and so outlives it.
        Page p;
        p.SetMainDlg(&main);
        CPropertySheet sheet("参数设置");
        sheet.AddPage(&p);
        ASSERT_TRUE(sheet.Create());
        EXPECT_EQ(p.m_nChanSelReg, k.reg);
        EXPECT_EQ(p.m_nAlmSelReg, k.reg + 21);
        // The first and the last column stand for the six, which get their lists in the same way.
        for (int c : {0, 5}) {
            EXPECT_EQ(p.m_cbSType[c].GetCount(), k.signals);
            EXPECT_EQ(p.m_cbUnit[c].GetCount(), k.units);
            CString text;
            p.m_cbSType[c].GetLBText(k.entry, text);
            EXPECT_EQ(text, k.text);
            EXPECT_EQ(p.GetDlgItem(Page::kSumId + c)->IsWindowEnabled() != FALSE, k.totalising);
        }
        sheet.DestroyWindow();
    }
}

// Copy and paste go through the sheet: "拷贝" names this page the source, "粘帖" takes the
// source's columns as they stand into this page's columns in use.
class V16InputCopyPaste : public PageSimTest {};

TEST_F(V16InputCopyPaste, PasteTakesTheCopiedPagesColumnsIntoThisPagesColumnsInUse) {
    UseModel(TypeId::XD00C);  // six pages, the last with two channels
    main.m_strVersion = "V1.00";
    // The copy source is kept by the sheet and not by a page, so this test opens the whole
    // settings sheet in place of the single page used by the fixture above.
    CSetCfgSheet sheet("XD00C", &main, 0);
    ASSERT_TRUE(sheet.Create());
    CJlyV16AiDlg* pages = sheet.m_jlyV16AiDlg;
    const int firstTab = 5;  // behind the system page and the recorder group
    // Where it can, a value depends on the column and the level, so a paste that mixes up either
    // of them is noticed: the alarm value is 10 x L + c. The values go straight into the members,
    // which is what a paste reads.
    for (int c = 0; c < 6; ++c) {
        pages[2].m_ChanName[c] = CString::Formatted("S%d", c);
        pages[2].m_SType[c] = c;
        pages[2].m_UnitName[c] = "℃";
        pages[2].m_point[c] = 1;
        pages[2].m_Range[c] = 100.0f + c;
        pages[2].m_Low[c] = -1.0f;
        pages[2].m_SumFlag[c] = 1;
        pages[2].m_FilterK[c] = 0.5f;
        pages[2].m_CutOff[c] = 1.5f;
        pages[2].m_k[c] = 2.0f;
        pages[2].m_b[c] = 3.0f;
        for (int L = 0; L < 4; ++L) {
            pages[2].m_AlmFunc[c][L] = 1;
            pages[2].m_AlmNumber[c][L] = L + 1;
            pages[2].m_AlmValue[c][L] = 10.0f * L + c;
            pages[2].m_AlmDBand[c][L] = 0.5f * L;
        }
        pages[0].m_ChanName[c] = CString::Formatted("P0-%d", c);
        pages[5].m_ChanName[c] = "old";
    }
    // Before any copy the first page is the source.
    ASSERT_TRUE(headless::SelectTab(sheet, firstTab + 5));
    ASSERT_TRUE(headless::Click(pages[5], Page::kPasteId));
    // Page 5 has channels 30 and 31, so a paste fills its columns 0 and 1 and leaves column 2
    // alone.
    EXPECT_EQ(pages[5].m_ChanName[1], "P0-1");
    EXPECT_EQ(pages[5].m_ChanName[2], "old");

    ASSERT_TRUE(headless::SelectTab(sheet, firstTab + 2));
    ASSERT_TRUE(headless::Click(pages[2], Page::kCopyId));
    // The index of the page among the input pages, not the number of its tab, which is 7.
    EXPECT_EQ(sheet.m_nCopySource, 2);
    ASSERT_TRUE(headless::SelectTab(sheet, firstTab + 5));
    ASSERT_TRUE(headless::Click(pages[5], Page::kPasteId));
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(pages[5].m_ChanName[c], pages[2].m_ChanName[c]);
        EXPECT_EQ(pages[5].m_SType[c], c);
        EXPECT_EQ(pages[5].m_UnitName[c], "℃");
        EXPECT_EQ(pages[5].m_point[c], 1);
        EXPECT_EQ(pages[5].m_Range[c], 100.0f + c);
        EXPECT_EQ(pages[5].m_Low[c], -1.0f);
        EXPECT_EQ(pages[5].m_SumFlag[c], 1);
        EXPECT_EQ(pages[5].m_FilterK[c], 0.5f);
        EXPECT_EQ(pages[5].m_CutOff[c], 1.5f);
        EXPECT_EQ(pages[5].m_k[c], 2.0f);
        EXPECT_EQ(pages[5].m_b[c], 3.0f);
        for (int L = 0; L < 4; ++L) {
            EXPECT_EQ(pages[5].m_AlmFunc[c][L], 1);
            EXPECT_EQ(pages[5].m_AlmNumber[c][L], L + 1);
            EXPECT_EQ(pages[5].m_AlmValue[c][L], 10.0f * L + c);
            EXPECT_EQ(pages[5].m_AlmDBand[c][L], 0.5f * L);
        }
    }
    EXPECT_EQ(pages[5].m_ChanName[2], "old") << "columns out of use are not pasted";
    EXPECT_EQ(Text(pages[5], Page::kTagId + 1), "S1") << "the pasted values are shown";
    // Level 3 in column 1: 10 x 3 + 1.
    EXPECT_EQ(Text(pages[5], Page::kAlmValueId + 30 + 1), "31");
    EXPECT_TRUE(sim.Requests().empty()) << "copy and paste send nothing";

    // What the operator typed on the source counts once the source page is left.
    ASSERT_TRUE(headless::SelectTab(sheet, firstTab + 2));
    ASSERT_TRUE(headless::Type(pages[2], Page::kTagId, "typed"));
    // Changing the tab moves the typed text from the control into the member of page 2. The paste
    // reads that member, so without leaving the page first it would find the old "S0".
    ASSERT_TRUE(headless::SelectTab(sheet, firstTab + 3));
    // Copy was not clicked again. The sheet remembers the page and not its values, so the paste
    // takes what page 2 holds now, including the text typed since.
    ASSERT_TRUE(headless::Click(pages[3], Page::kPasteId));
    EXPECT_EQ(pages[3].m_ChanName[0], "typed");
    // Page 3 has six channels, so here the last column is pasted too.
    EXPECT_EQ(pages[3].m_ChanName[5], "S5");
    sheet.DestroyWindow();
}

}  // namespace
