// The record page against the simulator, one model of each register base:
// lists and naming by model, the block read and written, the alarm channel
// as text and as number, codes kept, writes refused before they go out;
// and its two file sections written and read back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "cfgfile/cfgreader.h"
#include "cfgfile/cfgwriter.h"
#include "core/maindlg.h"
#include "core/types/typeid.h"
#include "pages/recorder/dlgjlyv16rec.h"
#include "platform/headless.h"
#include "tests/support/filesections.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/sectioncases.h"

namespace {

// The record section a family file composes: the XT00's tab section, the others' key=value one.
bool OnXt00(const CDlgJlyV16Rec& p) {
    // A page without a main dialog counts as not an XT00 and so uses the key=value form.
    return p.GetMainDlg() && p.GetMainDlg()->m_nModelIndex == IndexOf(TypeId::XT00);
}
int SaveSection(CDlgJlyV16Rec& p, CCfgWriter& w) {
    // The tab section answers yes or no. Turning that into 1 or 0 lets the tests treat both forms
    // alike, with 0 as failure.
    return OnXt00(p) ? (p.DescribeRecordTabSection().Write(w) ? 1 : 0) : filesections::Save(p, w);
}
int LoadSection(CDlgJlyV16Rec& p, CCfgReader& r) {
    return OnXt00(p) ? (p.DescribeRecordTabSection().Read(r) ? 1 : 0) : filesections::Load(p, r);
}

using Pdu = std::vector<uint8_t>;

using pagetest::Replaced;
using pagetest::WritePdu;

CString Entry(CComboBox& cb, int index) {
    CString t;
    cb.GetLBText(index, t);
    return t;
}

// One row for each register base. The same test body runs over all rows, so whatever differs
// between the models has to be stated here.
struct BaseCase {
    const char* name;
    TypeId model;
    // Address of the first of the 15 registers of the record block; the alarm channel lies at base
    // + 6.
    int base;
    int channels;        // entries of the channel list
    int relays;
    const char* kind0;   // first alarm kind
    // Counts from 0 on the models that name their channels 通道, so 47 is 通道48. On the XT00 it is
    // the number behind the code, so 201 is H001.
    uint16_t chanReg;    // alarm channel as the instrument holds it
    const char* chanText;
};

// The 144 channels of the XT00 are three runs put one after the other: 0001 to 0032 at entries 0
// to 31, 0101 to 0112 at 32 to 43, and H001 to H100 at 44 to 143. Their register numbers are 1 to
// 32, 101 to 112 and 201 to 300, with gaps between that name no channel.
const BaseCase kBases[] = {
    {"XD00", TypeId::XD00, 62, 60, 18, "下下限", 0, "通道1"},
    {"VB60", TypeId::VB60, 300, 3, 3, "下下限", 2, "通道3"},
    {"ZD00", TypeId::ZD00, 100, 48, 36, "下下限", 47, "通道48"},
    {"XT00", TypeId::XT00, 130, 144, 24, "报警1", 201, "H001"},
};

// Shows the record page for a model against the simulated instrument. Tests click 1087 to read the
// block and 1022 to write it, then compare the requests sent, the registers and the message boxes.
// 1578 holds the alarm channel as text and 1312 the record interval.
class RecordPage : public PageSimTest {
protected:
    void Prepare(TypeId model) {
        // The model has to be set before the page is shown, because the lists and the register
        // base follow from it.
        UseModel(model);
        sim.SetReg(0, sim::InstrumentSim::ModelIdValue(IndexOf(model)));  // the recorder pages check register 0
        Show(page);
        // Drops what showing the page may have sent, so that Pdus() starts with the model check of
        // the first click.
        ClearRequests();
    }
    CDlgJlyV16Rec page;
};

class RecordPageBase : public RecordPage, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(RecordPageBase, ReadsAndWritesItsBlockWithTheModelsListsAndChannelNaming) {
    const BaseCase& k = GetParam();
    Prepare(k.model);
    EXPECT_EQ(page.m_nRegBase, k.base);
    EXPECT_EQ(page.m_cbAlmChan.GetCount(), k.channels);
    EXPECT_EQ(page.m_cbRelay.GetCount(), k.relays);
    // Relays are numbered from 1 with two digits, so the last of 18 is DO18.
    EXPECT_EQ(Entry(page.m_cbRelay, k.relays - 1), CString::Formatted("DO%02d", k.relays));
    ASSERT_EQ(page.m_cbAlmNum.GetCount(), 4);
    EXPECT_EQ(Entry(page.m_cbAlmNum, 0), k.kind0);
    // Entries 0, 32 and 44 are where the three runs of codes begin, and 143 is the last.
    if (k.model == TypeId::XT00) {
        EXPECT_EQ(Entry(page.m_cbAlmChan, 0), "0001");
        EXPECT_EQ(Entry(page.m_cbAlmChan, 32), "0101");
        EXPECT_EQ(Entry(page.m_cbAlmChan, 44), "H001");
        EXPECT_EQ(Entry(page.m_cbAlmChan, 143), "H100");
        EXPECT_EQ(Selection(page, 1578), -1);
    } else {
        EXPECT_EQ(Entry(page.m_cbAlmChan, k.channels - 1), CString::Formatted("通道%d", k.channels));
    }

    // In register order: mode, interval, data, power-on, condition, manual, alarm channel, alarm
    // number, relay, then start and end as hour, minute and second. The files keep another order,
    // with power-on last.
    const std::vector<uint16_t> regs = {1, 8, 3, 1, 4, 1, k.chanReg, 2, 2, 23, 59, 58, 0, 1, 2};
    sim.SetRegs(static_cast<uint16_t>(k.base), regs);
    ASSERT_TRUE(headless::Click(page, 1087));
    // Every read or write first checks the model in register 0. The block then comes in one
    // request of 15 registers.
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), ReadPdu(k.base, 15)}));
    EXPECT_EQ(page.m_RecMode, 1);
    EXPECT_EQ(page.m_RecInt, 8);
    EXPECT_EQ(page.m_RecData, 3);
    EXPECT_EQ(page.m_PowerOnRec, 1);
    EXPECT_EQ(page.m_RecCond, 4);
    EXPECT_EQ(page.m_RecMan, 1);
    EXPECT_EQ(page.m_RecAlmChan, k.chanText);
    EXPECT_EQ(page.m_RecAlmNum, 2);
    EXPECT_EQ(page.m_RecRelay, 2);
    EXPECT_EQ(page.m_StartHour, 23);
    EXPECT_EQ(page.m_StartMinute, 59);
    EXPECT_EQ(page.m_StartSecond, 58);
    EXPECT_EQ(page.m_EndHour, 0);
    EXPECT_EQ(page.m_EndMinute, 1);
    EXPECT_EQ(page.m_EndSecond, 2);
    EXPECT_EQ(Text(page, 1578), k.chanText);
    EXPECT_EQ(Selection(page, 1312), 8);
    // The register counts relays from 0, so code 2 is shown as DO03.
    EXPECT_EQ(Text(page, 1310), "DO03");
    EXPECT_EQ(Text(page, 1572), "23");

    ClearRequests();
    // Two picks change the interval, at position 1, and the end minute, at position 13. The other
    // 13 values have to go back just as they were read.
    ASSERT_TRUE(headless::Pick(page, 1312, 4));
    ASSERT_TRUE(headless::Pick(page, 1576, 30));
    ASSERT_TRUE(headless::Click(page, 1022));
    std::vector<uint16_t> sent = regs;
    sent[1] = 4;
    sent[13] = 30;
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0), WritePdu(k.base, sent)}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
}

INSTANTIATE_TEST_SUITE_P(Bases, RecordPageBase, ::testing::ValuesIn(kBases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordPage, ATypedChannelGoesOutAsItsNumberAndOneThatNamesNoChannelStopsTheWrite) {
    struct Case {
        TypeId model;
        const char* text;
        // The number expected in register base + 6 after the write.
        int reg;  // -1: refused
    };
    const Case cases[] = {
        {TypeId::XD00, "通道1", 0}, {TypeId::XD00, "通道60", 59}, {TypeId::XD00, "通道0", -1},
        {TypeId::XD00, "abc", -1}, {TypeId::XD00, "", -1}, {TypeId::XT00, "H001", 201},
        {TypeId::XT00, "0101", 101}, {TypeId::XT00, "0032", 32}, {TypeId::XT00, "0033", -1},
        {TypeId::XT00, "通道1", -1},
    };
    // No case uses None, so the first one always prepares the page.
    TypeId model = TypeId::None;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        // Cases of one model follow each other and share a window. On a change the old window goes
        // and the channel text is emptied, so that a name from the former model does not reach the
        // new page.
        if (k.model != model) {
            model = k.model;
            if (host.m_hWnd) host.DestroyWindow();
            page.m_RecAlmChan.Empty();
            Prepare(model);
            // The read gives every other list a choice. Without it the write would already stop at
            // the record mode and the channel would never be looked at.
            sim.SetRegs(static_cast<uint16_t>(page.m_nRegBase), std::vector<uint16_t>(15, 1));
            ASSERT_TRUE(headless::Click(page, 1087));
        }
        ClearRequests();
        headless::ClearMessageBoxes();
        ASSERT_TRUE(headless::Type(page, 1578, k.text));
        ASSERT_TRUE(headless::Click(page, 1022));
        // The channel is checked after the model and before the write, so a refusal leaves the
        // model check as the only request.
        if (k.reg < 0) {
            EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择报警触发"}));
            EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
        } else {
            EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
            EXPECT_EQ(sim.GetReg(static_cast<uint16_t>(page.m_nRegBase + 6)), k.reg);
        }
    }
}

TEST_F(RecordPage, CodesNoListHoldsAreKeptAndGoBackUnchanged) {
    Prepare(TypeId::XT00);
    // Interval 12, relay 30 and channel 400 lie beyond what the lists can show. The page has to
    // remember such numbers although the controls stay empty.
    sim.SetRegs(130, {1, 12, 0, 0, 9, 0, 400, 0, 30, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Selection(page, 1312), -1);
    EXPECT_EQ(Text(page, 1578), "") << "channel number 400 is no channel code";
    EXPECT_EQ(page.GetRecAlmChan(), 400);
    // Zeroing the registers proves that the values compared below come from the write and are not
    // left over from the setup.
    sim.SetRegs(130, std::vector<uint16_t>(15, 0));
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetRegs(130, 15), (std::vector<uint16_t>{1, 12, 0, 0, 9, 0, 400, 0, 30, 0, 0, 0, 0, 0, 0}));

    // Choosing a channel replaces the kept number.
    ASSERT_TRUE(headless::PickText(page, 1578, "0007"));
    ASSERT_TRUE(headless::Click(page, 1022));
    // The block starts at 130, so the channel is register 136; code 0007 goes out as 7.
    EXPECT_EQ(sim.GetReg(136), 7);
}

TEST_F(RecordPage, AWriteBeforeAnyReadAsksForTheFirstListAndAFailedReadChangesNothing) {
    Prepare(TypeId::XD00);
    // With a valid channel in place, the refusal can only come from the lists, and the record mode
    // is the first of them.
    page.m_RecAlmChan = "通道2";
    page.UpdateData(FALSE);
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择记录模式"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));

    headless::ClearMessageBoxes();
    sim.SetRegs(62, std::vector<uint16_t>(15, 1));
    sim::Fault fault{sim::Fault::kException, 2};
    // Function 3 also carries the model check, which is why the fault has to let one request pass
    // before it strikes.
    fault.function = 3;
    fault.skip = 1;  // the model check passes
    sim.InjectFault(fault);
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    // A failed read must not leave the page half filled: the mode is still unset and the channel
    // typed before is still there.
    EXPECT_EQ(page.m_RecMode, -1);
    EXPECT_EQ(page.m_RecAlmChan, "通道2");
}

// Needs no window and no simulator. The conversion depends only on the model index of the main
// dialog, which is switched between cases.
TEST(RecordAlarmChannel, TextAndNumberByModel) {
    headless::Install();
    CMainDlg main;
    CDlgJlyV16Rec page;
    page.SetMainDlg(&main);
    struct Case {
        TypeId model;
        const char* text;
        int number;
    };
    // The 通道 form is read as a number, so a leading zero or a space is accepted: 通道07 and 通道 7
    // both give 6. XT00 codes have to match exactly, so h001 in lower case fails, and so does
    // 0113, one past the end of its run.
    const Case toNumber[] = {
        {TypeId::XD00, "通道1", 0}, {TypeId::XD00, "通道60", 59}, {TypeId::XD00, "通道07", 6},
        {TypeId::XD00, "通道 7", 6}, {TypeId::XD00, "通道0", -1}, {TypeId::XD00, "通道", -1},
        {TypeId::XD00, "abc", -1}, {TypeId::XD00, "", -1}, {TypeId::XD00, "通道99999", -1},
        {TypeId::VB60, "通道3", 2}, {TypeId::XT00, "0001", 1}, {TypeId::XT00, "0101", 101},
        {TypeId::XT00, "H001", 201}, {TypeId::XT00, "H100", 300}, {TypeId::XT00, "0033", -1},
        {TypeId::XT00, "0113", -1}, {TypeId::XT00, "h001", -1}, {TypeId::XT00, "通道1", -1},
    };
    for (const Case& k : toNumber) {
        main.m_nModelIndex = IndexOf(k.model);
        page.m_RecAlmChan = k.text;
        EXPECT_EQ(page.GetRecAlmChan(), k.number) << IndexOf(k.model) << " " << k.text;
    }
    // A number without a name, such as 0 or 301 on the XT00, gives an empty text. The page still
    // hands the same number back, even 70000, which is more than a register holds.
    const Case toText[] = {
        {TypeId::XD00, "通道1", 0}, {TypeId::XD00, "通道60", 59}, {TypeId::XD00, "", -1},
        {TypeId::XD00, "", -300}, {TypeId::XT00, "H001", 201}, {TypeId::XT00, "0101", 101},
        {TypeId::XT00, "0005", 5}, {TypeId::XT00, "", 0}, {TypeId::XT00, "", 301}, {TypeId::XT00, "", 70000},
    };
    for (const Case& k : toText) {
        main.m_nModelIndex = IndexOf(k.model);
        page.SetRecAlmChan(k.number);
        EXPECT_EQ(page.m_RecAlmChan, k.text) << IndexOf(k.model) << " " << k.number;
        EXPECT_EQ(page.GetRecAlmChan(), k.number) << "a number no text names is kept";
    }
}

// ---- file sections ----------------------------------------------------------------------------

class RecordSections : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Install();
        // Both pages share one main dialog, so setting its model index once decides the file form
        // for saving and for loading.
        a.SetMainDlg(&main);
        b.SetMainDlg(&main);
    }
    // Leaves the alarm channel alone, because its text depends on the model and each test sets the
    // one it needs. Relay 24 is already one past the last index of the XT00's 24 relays, 0 to 23.
    void Fill(CDlgJlyV16Rec& p) {
        p.m_RecMode = 1;
        p.m_RecInt = 8;
        p.m_RecData = 3;
        p.m_RecCond = 4;
        p.m_RecMan = 0;
        p.m_RecAlmNum = 2;
        p.m_RecRelay = 24;
        p.m_StartHour = 23;
        p.m_StartMinute = 59;
        p.m_StartSecond = 0;
        p.m_EndHour = 0;
        p.m_EndMinute = 1;
        p.m_EndSecond = 2;
        p.m_PowerOnRec = 1;
    }
    // Leaves out the alarm channel, which the tests compare on its own as text or number.
    static std::vector<int> Values(const CDlgJlyV16Rec& p) {
        return {p.m_RecMode,   p.m_RecInt,      p.m_RecData,     p.m_RecCond,  p.m_RecMan,
                p.m_RecAlmNum, p.m_RecRelay,    p.m_StartHour,   p.m_StartMinute, p.m_StartSecond,
                p.m_EndHour,   p.m_EndMinute,   p.m_EndSecond,   p.m_PowerOnRec};
    }
    std::string Save(CDlgJlyV16Rec& p) {
        CCfgWriter w;
        EXPECT_NE(SaveSection(p, w), 0);
        return w.Bytes();
    }
    // Loads into b; the reader commits only when the load succeeded.
    bool Load(const std::string& bytes) {
        CCfgReader r(bytes);
        const bool ok = LoadSection(b, r) != FALSE;
        // Values reach the page at the commit, so skipping it after a failed load leaves b as it
        // was.
        if (ok) r.Commit();
        return ok;
    }

    CMainDlg main;
    CDlgJlyV16Rec a;
    CDlgJlyV16Rec b;
};

// The channel is written as its number, 0 for 通道1, and an empty line closes the section.
const char kKeyValueSection[] =
    "[Record Config]\nRecMode=1\nRecInt=8\nRecData=3\nRecCond=4\nRecMan=0\nRecAlmChan=0\nRecAlmNum=2\n"
    "RecRelay=24\nStartHour=23\nStartMinute=59\nStartSecond=0\nEndHour=0\nEndMinute=1\nEndSecond=2\n"
    "PowerOnRec=1\n\n";

// Here the channel is written as its code, each time takes one line with three numbers, and [END]
// closes the section.
const char kTabSection[] =
    "[REC Config]\nRecMode\t1\nRecInt\t8\nRecData\t3\nRecCond\t4\nRecMan\t0\nRecAlmChan\tH001\nRecAlmNum\t2\n"
    "RecRelay\t24\nStartTime\t23 59 0\nEndTime\t0 1 2\nPowerOnRec\t1\n[END]\n";

TEST_F(RecordSections, KeyValueSectionRoundTripsWithTheChannelAsItsNumber) {
    main.m_nModelIndex = IndexOf(TypeId::XD00);
    Fill(a);
    a.m_RecAlmChan = "通道1";
    const std::string bytes = Save(a);
    EXPECT_EQ(bytes, kKeyValueSection);

    // The header of another section follows, to show that reading takes the empty line but nothing
    // after it.
    CCfgReader r(bytes + "[Display Config]\n");
    ASSERT_TRUE(LoadSection(b, r));
    EXPECT_EQ(b.m_RecMode, -1) << "nothing changes before the file is committed";
    r.Commit();
    EXPECT_EQ(Values(b), Values(a));
    EXPECT_EQ(b.m_RecAlmChan, "通道1");
    EXPECT_TRUE(r.Literal("[Display Config]\n")) << "the section ends where the next begins";

    // Lists never chosen travel as -1 in this form.
    CDlgJlyV16Rec blank;
    blank.SetMainDlg(&main);
    const std::string unset = Save(blank);
    EXPECT_NE(unset.find("RecMode=-1\n"), std::string::npos);
    EXPECT_NE(unset.find("RecAlmChan=-1\n"), std::string::npos);
    // b already holds values from the load above, so this also shows that -1 from a file
    // overwrites them.
    ASSERT_TRUE(Load(unset));
    EXPECT_EQ(Values(b), Values(blank));
}

TEST_F(RecordSections, KeyValueSectionThatEndsEarlyOrStraysFails) {
    main.m_nModelIndex = IndexOf(TypeId::XD00C);
    const std::string full = kKeyValueSection;
    // Cut after each line up to the last value: the load fails and changes nothing.
    for (size_t end = full.find('\n'); end < full.rfind("PowerOnRec"); end = full.find('\n', end + 1)) {
        SCOPED_TRACE(full.substr(0, end));
        EXPECT_FALSE(Load(full.substr(0, end + 1)));
        EXPECT_EQ(b.m_RecMode, -1);
    }
    // Dropping the last character removes the empty line but keeps the line end after
    // PowerOnRec=1.
    EXPECT_TRUE(Load(full.substr(0, full.size() - 1))) << "the empty line may be missing at the end";
    std::string wrongKey = full;
    // A misspelled key fails the load here, whereas the tab form skips a line it does not know.
    wrongKey.replace(wrongKey.find("RecMan"), 6, "RecMen");
    EXPECT_FALSE(Load(wrongKey));
    EXPECT_FALSE(Load("[Record config]\n" + full.substr(full.find('\n') + 1)));
}

TEST_F(RecordSections, TabSectionOfTheXt00RoundTripsWithTheChannelCode) {
    main.m_nModelIndex = IndexOf(TypeId::XT00);
    Fill(a);
    a.m_RecAlmChan = "H001";
    EXPECT_EQ(Save(a), kTabSection);
    // Writing the description directly has to give the same bytes as going through the helper.
    CCfgWriter w;
    EXPECT_TRUE(a.DescribeRecordTabSection().Write(w));
    EXPECT_EQ(w.Bytes(), kTabSection);
    ASSERT_TRUE(Load(kTabSection));
    EXPECT_EQ(Values(b), Values(a));
    EXPECT_EQ(b.m_RecAlmChan, "H001");
    EXPECT_EQ(b.GetRecAlmChan(), 201);
}

// The tab section takes every code its registers hold, past the lists too (as a read brings
// them), and fails on the first number no register holds.
TEST_F(RecordSections, TabSectionLoadsWhatTheRegistersHoldAndFailsOnTheFirstOutside) {
    main.m_nModelIndex = IndexOf(TypeId::XT00);
    const std::string full = kTabSection;
    // Each row changes one thing in a good section. A number from 0 to 255 loads, even where it
    // makes no sense as a time, such as minute 60; 256 and -1 fail.
    pagetest::ExpectSectionLoads<CDlgJlyV16Rec>(
        {
            {"relay 24", full, true},
            {"relay 25", Replaced(full, "RecRelay\t24", "RecRelay\t25"), true},
            {"relay 255", Replaced(full, "RecRelay\t24", "RecRelay\t255"), true},
            {"relay 256", Replaced(full, "RecRelay\t24", "RecRelay\t256"), false},
            {"relay -1", Replaced(full, "RecRelay\t24", "RecRelay\t-1"), false},
            {"interval 9", Replaced(full, "RecInt\t8", "RecInt\t9"), true},
            {"start 23 59 59", Replaced(full, "StartTime\t23 59 0", "StartTime\t23 59 59"), true},
            {"start minute 60", Replaced(full, "StartTime\t23 59 0", "StartTime\t0 60 0"), true},
            {"start minute 256", Replaced(full, "StartTime\t23 59 0", "StartTime\t0 256 0"), false},
            {"end hour 24", Replaced(full, "EndTime\t0 1 2", "EndTime\t24 1 2"), true},
            {"end hour -1", Replaced(full, "EndTime\t0 1 2", "EndTime\t-1 1 2"), false},
            {"no [END] at the end of the file", Replaced(full, "[END]\n", ""), true},
            {"unknown key and no tab skipped", Replaced(full, "RecMan\t0\n", "RecMan\t0\nRecman\t7\nno tab here\n"), true},
            {"carriage returns", Replaced(full, "\n", "\r\n"), true},
            {"wrong section line", Replaced(full, "[REC Config]", "[REC config]"), false},
        },
        {.prepare = [this](CDlgJlyV16Rec& p) { p.SetMainDlg(&main); },
         .load = [](CDlgJlyV16Rec& p, CCfgReader& r) { return LoadSection(p, r); },
         .loaded = [](const CDlgJlyV16Rec& p) {
             // One row adds a line Recman with 7 after RecMan. The value staying 0 shows that keys
             // are told apart by case.
             EXPECT_EQ(p.m_RecMan, 0);
             EXPECT_EQ(p.m_RecAlmChan, "H001");
             EXPECT_EQ(p.m_PowerOnRec, 1);
         }});
}

// Writing takes every code the page sends, those past the lists too (a read brings them), and
// reading takes them back; it refuses, naming the field, a list at nothing chosen and what no
// register holds.
TEST_F(RecordSections, TabSectionWritesWhatThePageSendsAndRefusesTheRest) {
    main.m_nModelIndex = IndexOf(TypeId::XT00);
    struct Case {
        const char* what;
        // Spoils one field of a page that Fill has made valid. A plain function pointer is enough
        // because the lambdas capture nothing.
        void (*change)(CDlgJlyV16Rec&);
        const char* error;
    };
    // Unlike the key=value form, which writes an unset list as -1, this one refuses it with the
    // message the page shows. 255 is the highest value: codes 7 and 25 pass, 256 does not.
    const Case cases[] = {
        {"never read", [](CDlgJlyV16Rec& p) { p.m_RecMode = -1; }, "请选择记录模式"},
        {"code 7", [](CDlgJlyV16Rec& p) { p.m_RecMode = 7; }, nullptr},
        {"relay 25", [](CDlgJlyV16Rec& p) { p.m_RecRelay = 25; }, nullptr},
        {"start minute 60", [](CDlgJlyV16Rec& p) { p.m_StartMinute = 60; }, nullptr},
        {"code 256", [](CDlgJlyV16Rec& p) { p.m_RecInt = 256; }, "记录间隔超出范围(0～255)"},
        {"end second 256", [](CDlgJlyV16Rec& p) { p.m_EndSecond = 256; }, "结束时间超出范围(0～255)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDlgJlyV16Rec page;
        page.SetMainDlg(&main);
        // The alarm channel stays empty here, and the rows without an error show that this does
        // not stop a tab section from being written.
        Fill(page);
        c.change(page);
        CCfgWriter w;
        EXPECT_EQ(SaveSection(page, w), c.error ? 0 : 1);
        // The failure must also show in the writer, with the text that names the field.
        EXPECT_EQ(w.Ok(), !c.error);
        EXPECT_EQ(w.Error(), c.error ? c.error : "");
    }
    CDlgJlyV16Rec odd;
    odd.SetMainDlg(&main);
    Fill(odd);
    odd.m_RecMode = 7;
    odd.m_RecRelay = 25;
    odd.m_StartMinute = 60;
    odd.m_RecAlmChan = "H001";
    const std::string saved =
        Replaced(Replaced(Replaced(kTabSection, "RecMode\t1", "RecMode\t7"), "RecRelay\t24", "RecRelay\t25"),
                 "StartTime\t23 59 0", "StartTime\t23 60 0");
    EXPECT_EQ(Save(odd), saved);
    ASSERT_TRUE(Load(saved));
    EXPECT_EQ(Values(b), Values(odd));
    // Saving what was loaded gives the same bytes, so codes past the lists survive more than one
    // trip through a file.
    EXPECT_EQ(Save(b), saved);
    CDlgJlyV16Rec blank;
    blank.SetMainDlg(&main);
    CCfgWriter w;
    // The record mode is the first field written, so an untouched page fails on it.
    EXPECT_EQ(SaveSection(blank, w), 0);
    EXPECT_EQ(w.Error(), "请选择记录模式");
}

// A channel number that names no channel goes back as the instrument gave it, a negative one
// too, also when a file gives the page the same number again; another such number from a file
// names no channel and stops the write.
TEST_F(RecordPage, ANegativeChannelReadGoesBackAndAnotherFromAFileStopsTheWrite) {
    Prepare(TypeId::XD00);
    // 0xFFFB is 65531, which as a signed 16-bit number is 65531 - 65536 = -5.
    const std::vector<uint16_t> regs = {1, 2, 0, 0, 1, 0, 0xFFFB, 0, 3, 0, 0, 0, 0, 0, 0};
    sim.SetRegs(62, regs);
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Text(page, 1578), "");
    // The text is empty, yet the page keeps the number with its sign.
    EXPECT_EQ(page.GetRecAlmChan(), -5);
    sim.SetRegs(62, std::vector<uint16_t>(15, 0));
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetRegs(62, 15), regs);

    // -5 again goes back as read; -3 names no channel, and after it neither does -5.
    const struct {
        const char* number;
        bool sent;
    } loads[] = {{"-5", true}, {"-3", false}, {"-5", false}};
    for (const auto& [number, sent] : loads) {
        SCOPED_TRACE(number);
        // The rest of the section is valid, so only the channel number can stop the write.
        CCfgReader r(Replaced(kKeyValueSection, "RecAlmChan=0", std::string("RecAlmChan=") + number));
        ASSERT_TRUE(LoadSection(page, r));
        r.Commit();
        // The number is held in all three cases. Whether it may go out is decided only at the
        // write.
        EXPECT_EQ(page.GetRecAlmChan(), std::atoi(number));
        // The load changes the page's variables alone; this brings the controls into line before
        // the click.
        page.UpdateData(FALSE);
        headless::ClearMessageBoxes();
        ClearRequests();
        sim.SetRegs(62, std::vector<uint16_t>(15, 0));
        ASSERT_TRUE(headless::Click(page, 1022));
        if (sent) {
            EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
            // Register 68 is 62 + 6, the channel, and -5 goes out as the 0xFFFB it was read as.
            EXPECT_EQ(sim.GetReg(68), 0xFFFB);
        } else {
            EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择报警触发"}));
            EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(0)}));
        }
    }
}

}  // namespace
