// The board's control page: every loop read and written in the thirteen
// parameter blocks and the two board-wide blocks, exactly in that order, on
// both links; loops switched without a request; a failure part-way through;
// a round trip that leaves every register as it was; the checks that stop a
// write before it goes out; one loop's window; the alarm-enable word.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/types/typerow.h"
#include "pages/controller/etherpidctrldlg.h"
#include "platform/dlgtemplate.h"
#include "platform/headless.h"
#include "tests/pages/controller/etherpidfixture.h"

namespace {

using namespace etherpid;

// The board's parameter layout as its register map gives it: runs of fourteen values, loop m
// at start + m (one register) or start + 2m (floats).
enum Kind { kLow, kTenths, kWord, kFloat, kAlarmWord };
// The kind settles the width of a run: fourteen loops take 28 registers when it is kFloat and 14
// for the other kinds, so each start below is the one before it plus 14 or 28.
struct Run {
    int start;
    Kind kind;
};
// The runs follow one another without a gap from 4000 up to 4979, then go on from 5020 to 5075. A
// wrong kind here would shift BoardImage's values inside a block, and the comparisons of the
// decoded fields would no longer match.
const Run kRuns[] = {
    {4000, kLow}, {4014, kLow}, {4028, kFloat}, {4056, kFloat}, {4084, kTenths}, {4098, kTenths}, {4112, kFloat},
    {4140, kFloat}, {4168, kFloat}, {4196, kFloat}, {4224, kFloat}, {4252, kLow}, {4266, kLow}, {4280, kLow},
    {4294, kLow}, {4308, kWord}, {4322, kWord}, {4336, kLow}, {4350, kLow}, {4364, kLow}, {4378, kLow},
    {4392, kFloat}, {4420, kFloat}, {4448, kLow}, {4462, kLow}, {4476, kLow}, {4490, kFloat}, {4518, kFloat},
    {4546, kLow}, {4560, kLow}, {4574, kLow}, {4588, kFloat}, {4616, kFloat}, {4644, kLow}, {4658, kLow},
    {4672, kLow}, {4686, kFloat}, {4714, kFloat}, {4742, kAlarmWord}, {4756, kFloat}, {4784, kWord},
    {4798, kWord}, {4812, kFloat}, {4840, kFloat}, {4868, kFloat}, {4896, kFloat}, {4924, kFloat},
    {4952, kFloat}, {5020, kFloat}, {5048, kFloat},
};
// One request of the page: the first register and how many follow it.
struct Block {
    int start;
    int count;
};
// Block edges fall on run edges, so no run is split between two requests. The first block holds
// two one-register runs and two float runs, 14 + 14 + 28 + 28 = 84; the one at 4742 holds the
// alarm words, one float run and two word runs, 70 in all. Tests index this array from 0, so block
// 5 is kBlocks[4].
const Block kBlocks[] = {{4000, 84}, {4084, 84}, {4168, 84}, {4252, 84}, {4336, 84}, {4420, 70}, {4490, 84},
                         {4574, 84}, {4658, 84}, {4742, 70}, {4812, 84}, {4896, 84}, {5020, 56}};
// These two are not per loop. They come after the loop blocks in both directions, the low one
// first.
const Block kCommon[] = {{12, 5}, {4980, 8}};

constexpr int kFirst = 4000;
// The end is exclusive: the last block starts at 5020 and takes 56 registers. The span also covers
// 4988 to 5019, which no block touches, so that one comparison can show a stray write there.
constexpr int kSpan = 5076 - kFirst;  // 4000 .. 5075

// Registers 4000 .. 5075 as a board holds them: every value one that survives a read and a
// write (low bytes with high byte 0, alarm words within bits 0..10). Codes beyond the lists
// (signal types up to 39) are among them. Registers 4980 .. 5019 are left to the callers.
Regs BoardImage() {
    // The image is indexed from kFirst, so register 4028 is element 28. Registers in no run stay 0
    // until the lines after the loop fill them.
    Regs r(kSpan, 0);
    for (const Run& run : kRuns)
        for (int m = 0; m < 14; ++m) {
            // A float needs two registers, so loop 3 (m = 2) of the run at 4028 sits at 4032 and
            // 4033, while in the run at 4084 it sits at 4086.
            const size_t at = static_cast<size_t>(run.start - kFirst + (run.kind == kFloat ? 2 * m : m));
            switch (run.kind) {
            // The integer division gives neighbouring runs different starting values and the
            // modulo keeps them below 40. For run 4000, 4000 / 14 is 285, so loop 1 holds 5 and
            // loop 3 holds 291 % 40 = 11.
            case kLow: r[at] = static_cast<uint16_t>((run.start / 14 + 3 * m) % 40); break;
            // The largest value is 5 + 17 * 13 = 226, still within the 25.5 the page accepts for a
            // value in tenths. Loop 3 holds 39, read as 3.9.
            case kTenths: r[at] = static_cast<uint16_t>(5 + 17 * m); break;
            // Loop and run both show in the number: loop 3 of run 4322 holds 2000 + 322 + 7 =
            // 2329. The largest, 13805, fits a register with room to spare.
            case kWord: r[at] = static_cast<uint16_t>(1000 * m + run.start % 1000 + 7); break;
            // The results are multiples of a half, which a float holds exactly, so the round trip
            // can be compared bit for bit. Run 4028 gives 7 - 20 = -13 for loop 1 and 7 + 6 - 20 =
            // -7 for loop 5, the texts the tests expect.
            case kFloat: PutFloat(r, at, static_cast<float>(run.start - kFirst) / 4.0f + 1.5f * static_cast<float>(m) - 20.0f); break;
            // The exclusive-or gives each loop its own mix of switches. Loop 3 gets 0x5A5 ^ 0x126
            // = 0x483: bits 0, 1, 7 and 10 are on.
            case kAlarmWord: r[at] = static_cast<uint16_t>((0x5A5 ^ (m * 0x93)) & 0x7FF); break;
            }
        }
    // This replaces the 315 the loop put there, so it must come after it. The highest register
    // value shows whether the limit is taken as unsigned: a signed reading would give -0.1.
    r[4308 - kFirst] = 65535;  // loop 1 output lower limit: 6553.5
    // Registers 4980 to 4987 form the second board-wide block: three floats, then two single
    // registers.
    PutFloat(r, 4980 - kFirst, 850.5f);
    PutFloat(r, 4982 - kFirst, 860.25f);
    PutFloat(r, 4984 - kFirst, -1.5f);
    r[4986 - kFirst] = 1;
    r[4987 - kFirst] = 0;
    for (int a = 4988; a < 5020; ++a) r[static_cast<size_t>(a - kFirst)] = 0x1234;  // not this page's
    return r;
}

// The first two elements are only room for the float; the last three are the address bytes, one to
// a register.
const Regs kCommonLow = {0, 0, 192, 168, 1};  // registers 12 .. 16, the float filled in below

Regs CommonLow() {
    Regs r = kCommonLow;
    PutFloat(r, 0, 3.25f);
    return r;
}

// The start and count must lie within 4000 to 5075, since the offset is not checked. The block at
// register 12 is outside the image and is compared with CommonLow instead.
Regs Slice(const Regs& image, int start, int count) {
    return Regs(image.begin() + (start - kFirst), image.begin() + (start - kFirst + count));
}

// The usual course is LoadBoard, Read, ClearBoard, Write, then a comparison of the simulator with
// Expected: once the board is cleared, the values can only have come from the page's records. The
// suite's parameter is the link the page talks over.
class EtherPidCtrlPage : public EtherPidTest {
protected:
    void SetUp() override {
        EtherPidTest::SetUp();
        Show(page);
        // Dropped here so that a test's request list starts with its own first click.
        ClearRequests();
    }
    void LoadBoard() {
        sim.SetRegs(kFirst, BoardImage());
        sim.SetRegs(12, CommonLow());
    }
    // The fill value occurs in none of the whole-number runs, so a register the write leaves out
    // stands out in the comparison.
    void ClearBoard() {
        sim.SetRegs(kFirst, Regs(kSpan, 0xA5A5));
        sim.SetRegs(12, Regs(5, 0xA5A5));
    }
    // Everything the page exchanges, as the board holds it after LoadBoard.
    Regs Expected() const {
        // Differs from BoardImage only in the 32 registers outside the blocks: they keep what
        // ClearBoard put there, because the page neither reads nor writes them.
        Regs r = BoardImage();
        for (int a = 4988; a < 5020; ++a) r[static_cast<size_t>(a - kFirst)] = 0xA5A5;  // never written
        return r;
    }
    // Sixteen requests when nothing fails: the model check on register 0, thirteen loop blocks and
    // two board-wide ones. A write follows the same order.
    std::vector<Pdu> ReadSequence() const {
        std::vector<Pdu> p = {ModelCheckPdu(0)};
        for (const Block& b : kBlocks) p.push_back(ReadPdu(b.start, b.count));
        for (const Block& b : kCommon) p.push_back(ReadPdu(b.start, b.count));
        return p;
    }
    void Read() { ASSERT_TRUE(headless::Click(page, 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page, 1022)); }
    // Takes the loop number as shown on the page, from 1; the button table and the records count
    // from 0.
    void Loop(int n) { ASSERT_TRUE(headless::Click(page, CEtherPIDCtrlDlg::kLoopButton[n - 1])); }

    CEtherPIDCtrlDlg page;
};

TEST_P(EtherPidCtrlPage, ReadFetchesEveryBlockInOrderAndWriteSendsItBackUnchanged) {
    LoadBoard();
    Read();
    EXPECT_EQ(Requests(), ReadSequence());
    EXPECT_TRUE(Boxes().empty());

    // Decoded per loop from the parameter runs: loop 3 (m = 2) as a sample.
    const Regs img = BoardImage();
    // Index 2 is loop 3, so its one-register values lie at start + 2 and its floats at start + 4,
    // which is where the added 4 in the lines below comes from.
    const EtherPidLoopInput& in = page.m_input[2];
    const EtherPidLoopCtrl& c = page.m_ctrl[2];
    EXPECT_EQ(in.signalType, img[4002 - kFirst]);
    EXPECT_FLOAT_EQ(in.rangeLow, GetFloat(img, 4028 + 4 - kFirst));
    EXPECT_FLOAT_EQ(in.filter, static_cast<float>(img[4086 - kFirst]) / 10.0f);
    EXPECT_FLOAT_EQ(in.measAlmHyst[3], GetFloat(img, 4224 + 4 - kFirst));
    EXPECT_FLOAT_EQ(in.zeroShift, GetFloat(img, 4756 + 4 - kFirst));
    EXPECT_FLOAT_EQ(in.innerDevAlarm, GetFloat(img, 5048 + 4 - kFirst));
    // Loop 3's word is 0x483. Each measurement alarm has a pair of bits, function on the even one
    // and output on the odd one, so level 0 has both on and level 3 only its output; bit 10 turns
    // the control function on.
    const int word = img[4744 - kFirst];
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(in.measAlmFunction[k], (word >> (2 * k)) & 1);
        EXPECT_EQ(in.measAlmOutput[k], (word >> (2 * k + 1)) & 1);
    }
    EXPECT_EQ(in.breakAlmFunction, (word >> 8) & 1);
    EXPECT_EQ(in.breakAlmOutput, (word >> 9) & 1);
    EXPECT_EQ(c.ctrlFunction, (word >> 10) & 1);
    EXPECT_EQ(c.outputHigh, img[4324 - kFirst]);
    EXPECT_EQ(c.derivativeTime, img[4800 - kFirst]);
    EXPECT_EQ(c.almType[2], img[4576 - kFirst]);
    EXPECT_FLOAT_EQ(c.almHyst[3], GetFloat(img, 4714 + 4 - kFirst));
    EXPECT_FLOAT_EQ(c.setValue, GetFloat(img, 4840 + 4 - kFirst));
    EXPECT_FLOAT_EQ(page.m_fHotBoxLowerAlarm, 860.25f);
    EXPECT_EQ(page.m_nIpByte[1], 168);

    // Loop 1 shown, the board-wide values beside it.
    EXPECT_EQ(Text(page, 1658), "回路1");
    EXPECT_EQ(Text(page, 1664), "6553.5");
    EXPECT_EQ(Text(page, 1764), "-13");
    EXPECT_EQ(Text(page, 1775), "3.25");
    EXPECT_EQ(Text(page, 1667), "192");
    EXPECT_EQ(Selection(page, 1781), 1);
    EXPECT_TRUE(page.GetDlgItem(1087)->IsWindowEnabled());
    EXPECT_TRUE(page.GetDlgItem(1022)->IsWindowEnabled());

    // Without this the registers would still hold the loaded values and a write that sent too
    // little would pass.
    ClearBoard();
    ClearRequests();
    Write();
    std::vector<Pdu> writes = {ModelCheckPdu(0)};
    const Regs want = Expected();
    for (const Block& b : kBlocks) writes.push_back(WritePdu(b.start, Slice(want, b.start, b.count)));
    writes.push_back(WritePdu(12, CommonLow()));
    writes.push_back(WritePdu(4980, Slice(want, 4980, 8)));
    EXPECT_EQ(Requests(), writes);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    // Compares the whole span, so a write that strays into 4988 to 5019 fails here even if the
    // listed requests look right.
    EXPECT_EQ(sim.GetRegs(kFirst, kSpan), want);
    EXPECT_EQ(sim.GetRegs(12, 5), CommonLow());
}

TEST_P(EtherPidCtrlPage, AFailedBlockEndsTheLoopsButTheBoardWideValuesAreStillRead) {
    LoadBoard();
    // These three values differ from what the board holds, so finding them unchanged afterwards
    // proves that the failed block and those after it were not decoded.
    page.m_ctrl[0].suppression = 77;    // block 5
    page.m_ctrl[0].almHyst[0] = 99.0f;  // block 6
    page.m_input[0].innerDevAlarm = -7.0f;  // block 13
    sim::Fault f;
    f.kind = sim::Fault::kException;
    f.param = 4;
    f.function = 3;
    // The skip counts function-3 requests only, and the model check is one of them: 1 + 4 pass and
    // the sixth, block 5, gets the exception. The fault strikes once, which is why the board-wide
    // reads after it succeed.
    f.skip = 5;  // the model check and four blocks pass
    sim.InjectFault(f);
    Read();
    std::vector<Pdu> want = {ModelCheckPdu(0)};
    for (int b = 0; b < 5; ++b) want.push_back(ReadPdu(kBlocks[b].start, kBlocks[b].count));
    for (const Block& b : kCommon) want.push_back(ReadPdu(b.start, b.count));
    EXPECT_EQ(Requests(), want);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    // Register 4322 belongs to the block at 4252, the last good one, so its value, 329, must have
    // reached the record even though the read as a whole failed.
    EXPECT_EQ(page.m_ctrl[0].outputHigh, BoardImage()[4322 - kFirst]);  // block 4: read
    EXPECT_EQ(page.m_ctrl[0].suppression, 77);
    EXPECT_FLOAT_EQ(page.m_ctrl[0].almHyst[0], 99.0f);
    EXPECT_FLOAT_EQ(page.m_input[0].innerDevAlarm, -7.0f);
    EXPECT_FLOAT_EQ(page.m_fOverHighHyst, 3.25f);
    EXPECT_EQ(Text(page, 1666), "77");  // the loop shown, as the records hold it
    EXPECT_EQ(Text(page, 1758), "99");
    EXPECT_EQ(Text(page, 1664), "6553.5");
    EXPECT_TRUE(page.GetDlgItem(1087)->IsWindowEnabled());

    // A write of a fully read page that fails at its seventh block sends nothing after it and
    // claims no success.
    Read();
    ClearRequests();
    headless::ClearMessageBoxes();
    f.function = 16;
    // The model check of a write is a function-3 request and does not count for function 16, so
    // six blocks pass and the seventh fails. With the 5 used for the read, the sixth block would
    // fail instead.
    f.skip = 6;
    sim.InjectFault(f);
    Write();
    want = {ModelCheckPdu(0)};
    const Regs img = BoardImage();
    // The seventh request is expected too: it goes out and is answered with the exception. These
    // blocks all end below 4988, so the plain image serves as well as Expected.
    for (int b = 0; b < 7; ++b) want.push_back(WritePdu(kBlocks[b].start, Slice(img, kBlocks[b].start, kBlocks[b].count)));
    EXPECT_EQ(Requests(), want);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    EXPECT_TRUE(page.GetDlgItem(1022)->IsWindowEnabled());
}

INSTANTIATE_TEST_SUITE_P(BothLinks, EtherPidCtrlPage, ::testing::Values(Link::kSerial, Link::kTcp), LinkName);

// A suite of its own, so that tests which do not depend on the link run over the serial one only.
// The tests of the base suite are not repeated for it.
class EtherPidCtrlSerial : public EtherPidCtrlPage {};

// A switch first takes the typed values into the record of the loop being left, then shows the
// record of the new one. The board is not involved, so edits reach it only with a later write.
TEST_P(EtherPidCtrlSerial, LoopButtonsSwitchRecordsWithoutAnyRequest) {
    Loop(5);
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(Text(page, 1658), "回路5");
    EXPECT_EQ(Selection(page, 1762), -1);  // the defaults: nothing chosen, numbers 0
    EXPECT_EQ(Selection(page, 1770), -1);
    EXPECT_EQ(Text(page, 1764), "0");
    EXPECT_EQ(Text(page, 1664), "0");

    LoadBoard();
    Read();
    Loop(3);
    ASSERT_TRUE(headless::Pick(page, 1762, 7));
    ASSERT_TRUE(headless::Pick(page, 1729, 0));
    ASSERT_TRUE(headless::Type(page, 1764, "12.5"));
    ASSERT_TRUE(headless::Type(page, 1664, "12.55"));
    ASSERT_TRUE(headless::Type(page, 1766, "0.55"));
    Loop(5);
    // The current loop counts from 0, so loop 5 is 4.
    EXPECT_EQ(page.m_nCurLoop, 4);
    EXPECT_EQ(page.m_input[2].signalType, 7);
    EXPECT_FLOAT_EQ(page.m_input[2].rangeLow, 12.5f);
    // 12.55 is 125.5 tenths and is stored as 126, so the page shows 12.6 when the loop comes back.
    // A limit that was cut off rather than rounded would give 125.
    EXPECT_EQ(page.m_ctrl[2].outputLow, 126);  // typed limits round to the nearest tenth
    EXPECT_EQ(page.m_ctrl[2].ctrlFunction, 0);
    EXPECT_EQ(Text(page, 1764), "-7");  // loop 5's own record
    Loop(3);
    EXPECT_EQ(Text(page, 1664), "12.6");
    EXPECT_EQ(Text(page, 1764), "12.5");

    ClearRequests();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetReg(4002), 7);
    EXPECT_EQ(sim.GetReg(4310), 126);
    EXPECT_EQ(sim.GetReg(4086), 6);  // 0.55 as tenths, to nearest
    // Choosing entry 0 for the control function clears bit 10 and must leave the alarm bits beside
    // it alone: 0x483 becomes 0x083.
    EXPECT_EQ(sim.GetReg(4744), BoardImage()[4744 - kFirst] & ~0x0400);
    Regs low(2);
    PutFloat(low, 0, 12.5f);
    // Loop 3's lower range limit lies at 4028 + 2 * 2, the float's two registers.
    EXPECT_EQ(sim.GetRegs(4032, 2), low);
}

TEST_P(EtherPidCtrlSerial, ValuesTheRegistersCannotHoldStopTheWriteBeforeAnyRequest) {
    // Each edit either types into the loop shown or changes the record of a loop that is not
    // shown; the second kind proves that the checks cover hidden loops as well.
    struct Case {
        const char* name;
        std::function<void(CEtherPIDCtrlDlg&)> edit;
        const char* message;
    };
    // The numbers lie one step past the limit: 25.6 is 256 tenths where 255 is the most, and
    // 6553.6 is 65536 tenths, one more than a register holds. In the lists, -1 means nothing
    // chosen.
    const Case cases[] = {
        {"filter", [](CEtherPIDCtrlDlg& p) { headless::Type(p, 1766, "25.6"); }, "回路1滤波系数超出范围(0.0～25.5)"},
        {"cutoff", [](CEtherPIDCtrlDlg& p) { headless::Type(p, 1767, "-0.1"); }, "回路1小信号切除超出范围(0.0～25.5)"},
        {"period", [](CEtherPIDCtrlDlg& p) { headless::Type(p, 1663, "256"); }, "回路1输出周期超出范围(0～255)"},
        {"upper limit", [](CEtherPIDCtrlDlg& p) { headless::Type(p, 1665, "6553.6"); }, "回路1输出上限超出范围(0～6553.5)"},
        {"integral", [](CEtherPIDCtrlDlg& p) { headless::Type(p, 1589, "65536"); }, "回路1积分时间超出范围(0～65535)"},
        {"ip byte", [](CEtherPIDCtrlDlg& p) { headless::Type(p, 1674, "256"); }, "IP地址前3字节超出范围(0～255)"},
        {"alarm type of loop 5", [](CEtherPIDCtrlDlg& p) { p.m_ctrl[4].almType[1] = -1; }, "请选择回路5报警2报警类型"},
        {"break alarm output of loop 4", [](CEtherPIDCtrlDlg& p) { p.m_input[3].breakAlmOutput = -1; },
         "请选择回路4断线报警输出"},
    };
    LoadBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts valid values back in the page. Otherwise the previous case's bad entry would still
        // be there and could be the one reported.
        Read();
        ClearRequests();
        headless::ClearMessageBoxes();
        c.edit(page);
        Write();
        // The model check goes out before the values are checked, so exactly one request is
        // expected and no block, not even those of loops whose values are fine.
        EXPECT_EQ(Requests(), (std::vector<Pdu>{ModelCheckPdu(0)}));
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(headless::MessageBoxes()[0].text, c.message);
        EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
        EXPECT_TRUE(page.GetDlgItem(1022)->IsWindowEnabled());
        headless::ClearMessageBoxes();
    }
}

// A page that was never read has -1 in its lists, and the checks stop at the first one, the signal
// type of loop 1, with a single message.
TEST_P(EtherPidCtrlSerial, APageNeverReadAsksForItsFirstListAndATextThatIsNoNumberSendsNothing) {
    Write();
    EXPECT_EQ(Requests(), (std::vector<Pdu>{ModelCheckPdu(0)}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择回路1信号类型"}));

    LoadBoard();
    Read();
    ASSERT_TRUE(headless::Type(page, 1764, "abc"));
    ClearRequests();
    headless::ClearMessageBoxes();
    Write();
    EXPECT_EQ(Requests(), (std::vector<Pdu>{ModelCheckPdu(0)}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请输入一个数字。"}));
    EXPECT_TRUE(page.GetDlgItem(1022)->IsWindowEnabled());

    headless::ClearMessageBoxes();
    // The click itself succeeds but the switch does not: the text that is no number cannot be
    // taken into loop 1's record, so the page stays there and the entry is not lost.
    Loop(2);  // stays on loop 1
    EXPECT_EQ(page.m_nCurLoop, 0);
    EXPECT_EQ(Text(page, 1658), "回路1");
    // The one request is the model check of the write above, as the list was not cleared since;
    // the loop button added none.
    EXPECT_TRUE(Requests().size() == 1u);
}

TEST_P(EtherPidCtrlSerial, AnotherInstrumentIsRefusedWithTheBoardsMismatchText) {
    LoadBoard();
    sim.SetModel(IndexOf(TypeId::VB10));
    for (int button : {1087, 1022}) {
        ClearRequests();
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Click(page, button));
        EXPECT_EQ(Requests(), (std::vector<Pdu>{ModelCheckPdu(0)}));
        EXPECT_EQ(Boxes(), (std::vector<CString>{TypeRowOf(TypeId::EtherPid).mismatch}));
    }
    // The board was loaded with 5 for this loop, so -1 shows that the refused read decoded
    // nothing.
    EXPECT_EQ(page.m_input[0].signalType, -1);
}

TEST_P(EtherPidCtrlSerial, OneLoopsWindowReadsAndWritesItsSeventyRegisters) {
    // Loop 7's window at 700: the offsets of the register map.
    Regs w(70, 0);
    w[0] = 14;
    w[1] = 2;
    PutFloat(w, 2, -50.0f);
    PutFloat(w, 4, 1250.0f);
    w[6] = 12;
    w[7] = 250;
    PutFloat(w, 8, 1.25f);
    PutFloat(w, 10, -3.5f);
    for (int k = 0; k < 4; ++k) {
        PutFloat(w, static_cast<size_t>(12 + 2 * k), 10.0f * static_cast<float>(k + 1));
        PutFloat(w, static_cast<size_t>(20 + 2 * k), 0.5f * static_cast<float>(k + 1));
    }
    // Bits 5 and 10: the output of measurement alarm 2 (2 * 2 + 1 = 5) and the control function,
    // as in the alarm words of the block layout.
    w[28] = 0x0420;
    w[29] = 1;
    w[30] = 0;
    w[31] = 1;
    w[32] = 20;
    w[33] = 50;
    w[34] = 950;
    w[35] = 3;
    w[36] = 240;
    w[37] = 60;
    PutFloat(w, 38, 8.5f);
    PutFloat(w, 40, 600.0f);
    for (int k = 0; k < 4; ++k) {
        // Each control alarm takes seven registers, three codes and two floats, from 42, 49, 56
        // and 63; the last one ends at 69 and fills the window exactly.
        const size_t b = static_cast<size_t>(42 + 7 * k);
        w[b] = 1;
        w[b + 1] = static_cast<uint16_t>(k % 2);
        w[b + 2] = static_cast<uint16_t>(k + 4);
        PutFloat(w, b + 3, -1.0f - static_cast<float>(k));
        PutFloat(w, b + 5, 0.25f * static_cast<float>(k));
    }
    sim.SetRegs(700, w);
    // Set beforehand because the window has no place for this field: reading it must leave the
    // value in the record as it is.
    page.m_input[6].outerDevAlarm = 42.0f;
    // The index counts from 0, so 6 is loop 7. Called directly rather than through a button, it
    // sends no model check, and the block read is the only request.
    ASSERT_TRUE(page.ReadLoopWindow(6));
    EXPECT_EQ(Requests(), (std::vector<Pdu>{ReadPdu(700, 70)}));
    const EtherPidLoopInput& in = page.m_input[6];
    const EtherPidLoopCtrl& c = page.m_ctrl[6];
    EXPECT_EQ(in.signalType, 14);
    EXPECT_FLOAT_EQ(in.rangeHigh, 1250.0f);
    EXPECT_FLOAT_EQ(in.cutoff, 25.0f);
    EXPECT_FLOAT_EQ(in.zeroShift, -3.5f);
    EXPECT_FLOAT_EQ(in.measAlmValue[3], 40.0f);
    EXPECT_FLOAT_EQ(in.measAlmHyst[0], 0.5f);
    EXPECT_EQ(in.measAlmOutput[2], 1);
    EXPECT_EQ(in.measAlmFunction[2], 0);
    EXPECT_EQ(c.ctrlFunction, 1);
    EXPECT_EQ(c.outputHigh, 950);
    EXPECT_EQ(c.derivativeTime, 60);
    EXPECT_FLOAT_EQ(c.propBand, 8.5f);
    EXPECT_FLOAT_EQ(c.setValue, 600.0f);
    EXPECT_EQ(c.almType[3], 7);
    EXPECT_FLOAT_EQ(c.almValue[2], -3.0f);
    EXPECT_FLOAT_EQ(c.almHyst[3], 0.75f);
    EXPECT_FLOAT_EQ(in.outerDevAlarm, 42.0f);  // not in the window

    ClearRequests();
    sim.SetRegs(700, Regs(70, 0xA5A5));
    ASSERT_TRUE(page.WriteLoopWindow(6));
    // One request carries all 70 registers, so the record must hold each value of the window
    // without loss, including the 250 that is kept as 25.0.
    EXPECT_EQ(Requests(), (std::vector<Pdu>{WritePdu(700, w)}));
    EXPECT_EQ(sim.GetRegs(700, 70), w);
}

INSTANTIATE_TEST_SUITE_P(Serial, EtherPidCtrlSerial, ::testing::Values(Link::kSerial), LinkName);

TEST(EtherPidAlarmWord, EachSwitchHasItsBitAndBitsAboveTenAreIgnored) {
    struct Case {
        const char* name;
        std::function<void(EtherPidLoopInput&, EtherPidLoopCtrl&)> on;
        WORD word;
    };
    const Case cases[] = {
        {"control function and 上限 output", [](EtherPidLoopInput& in, EtherPidLoopCtrl& c) { c.ctrlFunction = 1; in.measAlmOutput[2] = 1; }, 0x0420},
        {"下下限 function", [](EtherPidLoopInput& in, EtherPidLoopCtrl&) { in.measAlmFunction[0] = 1; }, 0x0001},
        {"上上限 output", [](EtherPidLoopInput& in, EtherPidLoopCtrl&) { in.measAlmOutput[3] = 1; }, 0x0080},
        {"break alarm", [](EtherPidLoopInput& in, EtherPidLoopCtrl&) { in.breakAlmFunction = 1; in.breakAlmOutput = 1; }, 0x0300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CEtherPIDCtrlDlg page;
        // Sets the eleven switches of loop 10 to 0 first. A new page holds -1 in them, and packing
        // needs plain zeros for the ones a case does not turn on.
        page.UnpackAlarmWord(9, 0);
        c.on(page.m_input[9], page.m_ctrl[9]);
        EXPECT_EQ(page.PackAlarmWord(9), c.word);
        // Cleared again so that the second packing can only give the word if unpacking set the
        // right switches; bits 11 to 15 are added to show that they do not come back.
        page.UnpackAlarmWord(9, 0);
        page.UnpackAlarmWord(9, static_cast<WORD>(c.word | 0xF800));
        EXPECT_EQ(page.PackAlarmWord(9), c.word);
        EXPECT_EQ(page.m_input[8].breakAlmFunction, -1);  // other loops untouched
    }
}

// The template titles the loop shown's rows and the alarm grids from the fields' labels without
// the loop: the measurement alarms by level, the control alarms by number, a grid's rows by the
// fields' names; the heading names the first loop.
TEST(EtherPidCtrlTemplate, RowsAndAlarmGridsAreTitledFromTheFields) {
    // Must stay ahead of the lookup below, which finds the template by its number once a page has
    // been constructed.
    CEtherPIDCtrlDlg page;  // registers the template
    const DlgTemplate* t = FindDlgTemplate(CEtherPIDCtrlDlg::IDD);
    ASSERT_NE(t, nullptr);
    std::vector<std::string> statics;
    for (const DlgControl& c : t->controls) {
        if (c.kind != WndKind::Static) continue;
        statics.push_back(c.text.GetString());
        if (c.id == CEtherPIDCtrlDlg::kLoopHeadingId) EXPECT_EQ(c.text, "回路1");
    }
    const std::vector<std::string> want = {
        "控制回路：", "回路1", "信号类型", "小数点", "测量量程下限", "测量量程上限", "滤波系数", "小信号切除", "％",
        "输入迁移比例", "输入迁移零点", "外偏差报警值", "内偏差报警值", "断线报警功能", "断线报警输出", "控制功能",
        "控制类型", "作用方式", "输出类型", "输出周期", "输出下限", "输出上限", "抑制系数", "设定值", "比例带",
        "积分时间", "微分时间", "超高报警回差", "上热箱超高报警值", "下热箱超高报警值", "第13,14回路偏差报警值",
        "第13,14回路偏差报警输出", "继电器动作", "IP地址前3字节",
        "下下限", "下限", "上限", "上上限", "报警功能", "报警输出", "报警值", "报警回差",
        "报警1", "报警2", "报警3", "报警4", "报警功能", "报警输出", "报警值", "报警回差", "报警类型",
    };
    // Compares the order as well as the texts, so moving a label in the template fails here. The
    // grid headings occur twice in the list, once for the measurement alarms and once for the
    // control alarms, which add the alarm type.
    EXPECT_EQ(statics, want);
}

}  // namespace
