// The LCD trim pages against the simulator, whose register 69 selects the
// trim channel shown in 70..73: one table row per page and type, for the
// request sequences of a read and a write, which trim channel lands in which
// entry, failures inside the loops, the entries a page has no row for, and
// the rows the three-channel recorder hides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "pages/lcd/lcdgaskbdlg.h"
#include "pages/lcd/lcdjlykbcfgdlg.h"
#include "pages/lcd/lcdllkbdlg.h"
#include "pages/lcd/lcdpidkbdlg.h"
#include "pages/lcd/lcdspidkbdlg.h"
#include "platform/headless.h"
#include "tests/support/filebytes.h"
#include "tests/support/goldenfiles.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/templatechecks.h"
#include "tests/sim/modelbanks.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;

constexpr int kSel = 69;

// One object of each page class. Comparing the address of a page with jly tells the template test
// whether it has the recorder page.
struct Pages {
    CLcdPidKbDlg pid;
    CLcdJlyKbCfgDlg jly;
    CLcdsPidKbDlg spid;
    CLcdLLKbDlg ll;
    CLcdGasKbDlg gas;
};

// A trim channel of the instrument and the page entry it fills.
struct Route {
    int select;
    int entry;
};

// Rows and routes are separate because they need not agree: a page can exchange an entry that it
// has no controls for, and such entries follow other rules when written.
struct KbCase {
    const char* name;
    TypeId model;
    CLcdKbPage& (*page)(Pages&);
    std::vector<int> rows;       // entries with controls
    std::vector<Route> routes;   // in request order
    // A value of 3 means that routes 0 to 2 are the input loop and the rest the output loop, which
    // runs even if the first one failed.
    int inputLoop;               // routes of an input loop that a failure ends alone; 0: one loop
};

// Trim channel and entry have the same number, for pages that exchange all eight.
std::vector<Route> Straight() {
    std::vector<Route> r;
    for (int t = 0; t < 8; ++t) r.push_back({t, t});
    return r;
}

using pagetest::FloatHi;
using pagetest::FloatLo;

// Zero gives 0.5 to 7.5 and Span 1 down to 0.125. None is 0, the value of an untouched entry or a
// cleared register, and all are exact in binary, so they can be compared for equality.
float Zero(int t) { return 0.5f + static_cast<float>(t); }
float Span(int t) { return 1.0f - 0.125f * static_cast<float>(t); }
// The registers 70 to 73 in order: zero, then span, each float with its low word first.
Regs Window(int t) { return {FloatLo(Zero(t)), FloatHi(Zero(t)), FloatLo(Span(t)), FloatHi(Span(t))}; }

Pdu SelectPdu(int t) { return pagetest::SelectPdu(kSel, t); }
// A write carries the channel number and its four trim registers in one request, whereas a read
// needs a select and then a separate read.
Pdu WritePdu(int t, const Regs& w) { return pagetest::SelectWritePdu(kSel, t, w); }

const std::vector<int> kAllRows = {0, 1, 2, 3, 4, 5, 6, 7};

// The NS00 row is the irregular one. With three inputs, its outputs are trim channels 3 to 5, but
// the page keeps them in entries 4 to 6, so entries 3 and 7 are never filled. The PID page has no
// controls for entries 2 and 3 but still exchanges them.
const std::vector<KbCase> kCases = {
    {"LcdPidKb_GE00", TypeId::GE00, [](Pages& p) -> CLcdKbPage& { return p.pid; }, {0, 1, 4, 5, 6, 7}, Straight(), 0},
    {"LcdPidKb_GH00", TypeId::GH00, [](Pages& p) -> CLcdKbPage& { return p.pid; }, {0, 1, 4, 5, 6, 7}, Straight(), 0},
    {"LcdPidKb_GK20", TypeId::GK20, [](Pages& p) -> CLcdKbPage& { return p.pid; }, {0, 1, 4, 5, 6, 7}, Straight(), 0},
    {"LcdJlyKb_NS00", TypeId::NS00, [](Pages& p) -> CLcdKbPage& { return p.jly; }, {0, 1, 2, 4, 5, 6},
     {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 5}, {5, 6}}, 3},
    {"LcdJlyKb_GA00", TypeId::GA00, [](Pages& p) -> CLcdKbPage& { return p.jly; }, kAllRows, Straight(), 4},
    {"LcdJlyKb_GC00", TypeId::GC00, [](Pages& p) -> CLcdKbPage& { return p.jly; }, kAllRows, Straight(), 4},
    {"LcdJlyKb_GF00", TypeId::GF00, [](Pages& p) -> CLcdKbPage& { return p.jly; }, kAllRows, Straight(), 4},
    {"LcdsPidKb_NU00", TypeId::NU00, [](Pages& p) -> CLcdKbPage& { return p.spid; }, {0, 4, 5}, Straight(), 0},
    // Never on a sheet; exchanged with an LCD type's id.
    {"LcdLLKb", TypeId::GK00, [](Pages& p) -> CLcdKbPage& { return p.ll; }, kAllRows, Straight(), 0},
    {"LcdGasKb", TypeId::GK30, [](Pages& p) -> CLcdKbPage& { return p.gas; }, {0, 1, 2, 4, 5, 6, 7}, Straight(), 0},
};

void PrintTo(const KbCase& c, std::ostream* os) { *os << c.name; }

class LcdTrimPage : public PageSimTest, public ::testing::WithParamInterface<KbCase> {
protected:
    // The bank must exist before its items are filled, and the log is cleared after the page is
    // shown, so tests count from their first click.
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(GetParam().model);
        // The flow types show no trim page, so the table holds no trim bank for them.
        if (!sim::AddModelBank(sim, IndexOf(GetParam().model), kSel)) sim.AddSelectBank(kSel, 4, 8);
        for (int t = 0; t < 8; ++t) sim.SetItemRegs(kSel, t, 70, Window(t));
        Show(page());
        ClearRequests();
    }
    CLcdKbPage& page() { return GetParam().page(pages); }
    // Tells whether the operator can see the entry, which decides if it is written when no read
    // has filled it.
    bool HasRow(int entry) const {
        const auto& r = GetParam().rows;
        return std::find(r.begin(), r.end(), entry) != r.end();
    }
    Regs Held(int t) const { return sim.GetItemRegs(kSel, t, 70, 4); }
    void Clear() {
        for (int t = 0; t < 8; ++t) sim.SetItemRegs(kSel, t, 70, Regs(4, 0));
    }
    // Requests of the routes from..to-1 (reading: select and window; writing: one each).
    std::vector<Pdu> Reads(size_t from, size_t to) const {
        std::vector<Pdu> out;
        for (size_t i = from; i < to; ++i) {
            out.push_back(SelectPdu(GetParam().routes[i].select));
            out.push_back(ReadPdu(70, 4));
        }
        return out;
    }
    void Read() { ASSERT_TRUE(headless::Click(page(), 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page(), 1022)); }
    // The members are checked for all entries, the edit texts just where the page has controls, so
    // a value held without a row is covered too.
    void ExpectEntry(int entry, int t) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        EXPECT_EQ(page().m_b[entry], Zero(t));
        EXPECT_EQ(page().m_k[entry], Span(t));
        if (HasRow(entry)) {
            EXPECT_EQ(Text(page(), CLcdKbPage::ZeroControl(entry)), CString::Formatted("%.6g", Zero(t)));
            EXPECT_EQ(Text(page(), CLcdKbPage::SpanControl(entry)), CString::Formatted("%.6g", Span(t)));
        }
    }
    // Zero is what an entry holds before any read. No test window contains a 0, so this cannot be
    // mistaken for a value that was read.
    void ExpectUntouched(int entry) {
        EXPECT_EQ(page().m_b[entry], 0.0f) << "entry " << entry;
        EXPECT_EQ(page().m_k[entry], 0.0f) << "entry " << entry;
    }

    Pages pages;
};

TEST_P(LcdTrimPage, ReadSelectsEachTrimChannelAndFillsItsEntry) {
    Read();
    std::vector<Pdu> want = {ModelCheckPdu(39)};
    for (const Pdu& p : Reads(0, GetParam().routes.size())) want.push_back(p);
    EXPECT_EQ(Pdus(), want);
    EXPECT_TRUE(Boxes().empty());
    std::vector<bool> reached(8, false);
    for (const Route& r : GetParam().routes) {
        ExpectEntry(r.entry, r.select);
        reached[static_cast<size_t>(r.entry)] = true;
    }
    // Entries that no route leads to must stay at zero. This catches an output stored one place
    // too low on the NS00, where entry 3 would be filled.
    for (int e = 0; e < 8; ++e)
        if (!reached[static_cast<size_t>(e)]) ExpectUntouched(e);
}

TEST_P(LcdTrimPage, WriteAfterAReadRoundTripsEveryTrimChannel) {
    Read();
    // Wipes the instrument's trims while the page keeps them, so the final comparison depends on
    // the write alone.
    Clear();
    ClearRequests();
    Write();
    std::vector<Pdu> want = {ModelCheckPdu(39)};
    for (const Route& r : GetParam().routes) want.push_back(WritePdu(r.select, Window(r.select)));
    EXPECT_EQ(Pdus(), want);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    for (const Route& r : GetParam().routes) EXPECT_EQ(Held(r.select), Window(r.select)) << r.select;
}

// Before any read a write leaves out the entries the operator cannot see: their zeros would
// overwrite the instrument's trims.
TEST_P(LcdTrimPage, WriteBeforeAnyReadSendsOnlyTheRowsShown) {
    Write();
    std::vector<Pdu> want = {ModelCheckPdu(39)};
    // On the PID page this skips trim channels 2 and 3, which must still hold their windows
    // afterwards, while the visible entries are sent as zeros.
    for (const Route& r : GetParam().routes)
        if (HasRow(r.entry)) want.push_back(WritePdu(r.select, Regs(4, 0)));
    EXPECT_EQ(Pdus(), want);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    for (const Route& r : GetParam().routes)
        EXPECT_EQ(Held(r.select), HasRow(r.entry) ? Regs(4, 0) : Window(r.select)) << r.select;
}

TEST_P(LcdTrimPage, FailureInsideALoopEndsThatLoop) {
    const KbCase& c = GetParam();
    const size_t n = c.routes.size();
    // the window of the second route fails (function-3 requests: model check, then windows)
    sim.InjectFault({sim::Fault::kException, 4, 50, 3, 2});
    Read();
    std::vector<Pdu> want = {ModelCheckPdu(39)};
    for (const Pdu& p : Reads(0, 2)) want.push_back(p);
    // With one loop, resume equals n and nothing follows the failure. On the NS00 it is 3: routes
    // 0 and 1 are requested, route 2 is dropped, and routes 3 to 5 follow.
    const size_t resume = c.inputLoop ? static_cast<size_t>(c.inputLoop) : n;  // the output loop still runs
    for (const Pdu& p : Reads(resume, n)) want.push_back(p);
    EXPECT_EQ(Pdus(), want);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    ExpectEntry(c.routes[0].entry, c.routes[0].select);
    // Starts at route 1, whose select was sent but whose window never arrived: a failed read must
    // leave its entry alone.
    for (size_t i = 1; i < resume; ++i) ExpectUntouched(c.routes[i].entry);
    for (size_t i = resume; i < n; ++i) ExpectEntry(c.routes[i].entry, c.routes[i].select);

    // A write whose second request fails: the first stays written, "写入成功" does not appear.
    Read();
    Clear();
    ClearRequests();
    headless::ClearMessageBoxes();
    // Counts function 0x10 requests this time. The first write passes and the second gets a reply
    // with a bad CRC.
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 0x10, 1});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    // The 3 are the model check, the write of route 0 and the failed one of route 1. The output
    // loop adds its own: 3 more on the NS00, 4 on the four-channel types, none with one loop.
    EXPECT_EQ(Pdus().size(), 3 + (n - resume));
    EXPECT_EQ(Held(c.routes[0].select), Window(c.routes[0].select));
    // Begins at route 2. Route 1 is left out because a bad reply does not tell whether the
    // instrument stored the window.
    for (size_t i = 2; i < resume; ++i) EXPECT_EQ(Held(c.routes[i].select), Regs(4, 0)) << i;
    for (size_t i = resume; i < n; ++i) EXPECT_EQ(Held(c.routes[i].select), Window(c.routes[i].select)) << i;
}

TEST_P(LcdTrimPage, TextThatIsNotANumberEndsTheWrite) {
    Read();
    ClearRequests();
    // The wrong text is put in the last row with controls. That no window at all is sent shows
    // that all the edits are parsed before the first write, so bad input cannot leave the trims
    // half written.
    ASSERT_TRUE(headless::Type(page(), CLcdKbPage::SpanControl(GetParam().rows.back()), "abc"));
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请输入一个数字。"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
}

TEST_P(LcdTrimPage, TemplateHoldsTheRowsOfThePageWithoutOverlaps) {
    const DlgTemplate* t = FindDlgTemplate(page().GetTemplateId());
    ASSERT_NE(t, nullptr);
    auto find = [t](int id) { return pagetest::FindControl(*t, id); };
    auto hasLabel = [t](const char* text) { return pagetest::HasLabel(*t, text); };
    const bool jly = &page() == &pages.jly;
    for (int e = 0; e < 8; ++e) {
        // The recorder page's template holds all eight rows for each type, because the rows a
        // three-channel type lacks are hidden at run time. HasRow describes what is visible and so
        // cannot be used for it.
        const bool row = jly || HasRow(e);
        const DlgControl* zero = find(CLcdKbPage::ZeroControl(e));
        const DlgControl* span = find(CLcdKbPage::SpanControl(e));
        EXPECT_EQ(zero != nullptr, row) << "entry " << e;
        EXPECT_EQ(span != nullptr, row) << "entry " << e;
        if (zero) {
            EXPECT_EQ(zero->kind, WndKind::Edit);
        }
        // Entries 0 to 3 are inputs and 4 to 7 outputs, each numbered from 1: entry 5 is labelled
        // as output 2, since 5 % 4 + 1 = 2.
        const std::string label = std::string(e < 4 ? "输入通道" : "输出通道") + std::to_string(e % 4 + 1);
        EXPECT_EQ(hasLabel(label.c_str()), row) << label;
    }
    EXPECT_TRUE(hasLabel("校对零点"));
    EXPECT_TRUE(hasLabel("校对比例"));
    EXPECT_EQ(t->caption, "校对参数");
    pagetest::ExpectReadWriteButtons(*t);
    if (jly) {
        // These two labels are found by id and not just by text, because the page needs their ids
        // to hide them.
        ASSERT_NE(find(CLcdJlyKbCfgDlg::kInput4Label), nullptr);
        EXPECT_EQ(find(CLcdJlyKbCfgDlg::kInput4Label)->text, "输入通道4");
        ASSERT_NE(find(CLcdJlyKbCfgDlg::kOutput4Label), nullptr);
        EXPECT_EQ(find(CLcdJlyKbCfgDlg::kOutput4Label)->text, "输出通道4");
    }
    pagetest::ExpectControlsApart(*t, {.listHeight = 0});
}

std::string CaseName(const ::testing::TestParamInfo<KbCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Pages, LcdTrimPage, ::testing::ValuesIn(kCases), CaseName);

// ---- single pages ------------------------------------------------------------------------------

class TrimPage : public PageSimTest {
protected:
    // Needs a type for which the simulator's table has a trim bank; there is no fallback here as
    // in LcdTrimPage. A failed ASSERT returns from Open but does not stop the calling test.
    void Open(TypeId model, CLcdKbPage& page) {
        UseModel(model);
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(model), kSel));
        for (int t = 0; t < 8; ++t) sim.SetItemRegs(kSel, t, 70, Window(t));
        Show(page);
        ClearRequests();
    }
    Regs Held(int t) const { return sim.GetItemRegs(kSel, t, 70, 4); }
    void Clear() {
        for (int t = 0; t < 8; ++t) sim.SetItemRegs(kSel, t, 70, Regs(4, 0));
    }
    Pages pages;
};

TEST_F(TrimPage, ThreeChannelRecorderHidesItsFourthRows) {
    Open(TypeId::NS00, pages.jly);
    // Asks the live windows, since the template holds these controls for the four-channel types as
    // well. The third rows are checked too, so that hiding one row too many is noticed.
    for (int id : {1718, 1719, 1304, 1305, 1312, 1313})
        EXPECT_FALSE(pages.jly.GetDlgItem(id)->IsWindowVisible()) << id;
    for (int id : {1302, 1303, 1310, 1311}) EXPECT_TRUE(pages.jly.GetDlgItem(id)->IsWindowVisible()) << id;
}

TEST_F(TrimPage, FourChannelRecorderShowsEveryRow) {
    Open(TypeId::GA00, pages.jly);
    for (int id : {1718, 1719, 1304, 1305, 1312, 1313})
        EXPECT_TRUE(pages.jly.GetDlgItem(id)->IsWindowVisible()) << id;
}

TEST_F(TrimPage, FailuresInBothLoopsOfTheRecorderPageReportTwice) {
    Open(TypeId::NS00, pages.jly);
    sim.InjectFault({sim::Fault::kException, 4, 50, 3, 2});  // the window of trim channel 1
    // Its count starts once the first fault has struck. The input loop has ended by then, so the
    // window of trim channel 3 passes and that of channel 4 fails.
    sim.InjectFault({sim::Fault::kException, 4, 50, 3, 1});  // after it, that of trim channel 4
    ASSERT_TRUE(headless::Click(pages.jly, 1087));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4", "仪表返回异常码4"}));
    std::vector<int> selects;
    for (const Pdu& p : Pdus())
        if (p[0] == 0x10) selects.push_back(p[7]);
    EXPECT_EQ(selects, (std::vector<int>{0, 1, 3, 4}));
    // Entry 4 got trim channel 3 before the second fault. Entry 6 belongs to channel 5, which was
    // never selected.
    EXPECT_EQ(pages.jly.m_b[4], Zero(3));
    EXPECT_EQ(pages.jly.m_b[6], 0.0f);
}

TEST_F(TrimPage, ZeroTrimTypedForTheFirstOutputGoesToTrimChannel4) {
    Open(TypeId::GH00, pages.pid);
    ASSERT_TRUE(headless::Click(pages.pid, 1087));
    ASSERT_TRUE(headless::Type(pages.pid, 1306, "-0.5"));
    ClearRequests();
    ASSERT_TRUE(headless::Click(pages.pid, 1022));
    const std::vector<Pdu> sent = Pdus();
    // The model check is sent[0], so trim channel t is sent[t + 1] and channel 4 is sent[5].
    ASSERT_EQ(sent.size(), 9u);
    // The float -0.5 is 0xBF000000, sent low word first as 0x0000, 0xBF00. The span, which was not
    // typed, goes back as it was read.
    EXPECT_EQ(sent[5], WritePdu(4, {0x0000, 0xBF00, FloatLo(Span(4)), FloatHi(Span(4))}));
    EXPECT_EQ(sim.GetItemRegs(kSel, 4, 70, 2), (Regs{0x0000, 0xBF00}));
    // the rows without controls went back as read
    EXPECT_EQ(sim.GetItemRegs(kSel, 2, 70, 4), Window(2));
}

TEST_F(TrimPage, AnEntryWithoutARowIsWrittenOnceAReadReachedIt) {
    Open(TypeId::NU00, pages.spid);
    // Three function 3 requests pass: the model check and the windows of channels 0 and 1. The
    // read then ends at channel 2, leaving entry 1 filled although the page has no row for it.
    sim.InjectFault({sim::Fault::kException, 4, 50, 3, 3});  // the window of trim channel 2
    ASSERT_TRUE(headless::Click(pages.spid, 1087));
    Clear();
    ClearRequests();
    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::Click(pages.spid, 1022));
    std::vector<int> selects;
    for (const Pdu& p : Pdus())
        if (p[0] == 0x10) selects.push_back(p[7]);
    // Channels 0, 4 and 5 are sent because they have rows, 1 because it was read. The others would
    // have been sent as zeros and wiped trims that the operator never saw.
    EXPECT_EQ(selects, (std::vector<int>{0, 1, 4, 5}));  // 1 was read, 2, 3, 6 and 7 never
    EXPECT_EQ(Held(1), Window(1));
}

// ---- after a configuration file ---------------------------------------------------------------

// The golden files' folder, taken before any test enters its working folder.
const std::filesystem::path kTestsDir = std::filesystem::absolute(filetest::TestsDir());

// The trim page on the sheet of its type, with the file page beside it.
class TrimPageOnSheet : public PageSimTest {
protected:
    // The sheet was given a pointer to main, which belongs to the base fixture, so its window and
    // then the object go before the base is torn down.
    void TearDown() override {
        if (sheet && sheet->m_hWnd) sheet->DestroyWindow();
        sheet.reset();
        PageSimTest::TearDown();
    }
    // The "b"/"k" pairs of a file's "[KB Config]" section, as the hand-written file holds them.
    static std::vector<Regs> TrimWindows(const std::string& file) {
        std::vector<Regs> out;
        // Skips the 12 characters of the section header with its line feed, so the text must
        // contain that header and use plain line feeds.
        std::istringstream in(file.substr(file.find("[KB Config]\n") + 12));
        std::string line;
        float b = 0.0f, k = 0.0f;
        // Reads up to the next section header. A b line is remembered until its k line completes
        // the pair, so the order of the pairs in the file gives the trim channel.
        while (std::getline(in, line) && line.rfind('[', 0) != 0) {
            if (std::sscanf(line.c_str(), "b=%f", &b) == 1) continue;
            if (std::sscanf(line.c_str(), "k=%f", &k) == 1) out.push_back({FloatLo(b), FloatHi(b), FloatLo(k), FloatHi(k)});
        }
        return out;
    }
    std::unique_ptr<CSetCfgSheet> sheet;
};

// A file fills all eight trim entries, those without a row on the page too: a write with no
// read before sends every one of them as the file gave them.
TEST_F(TrimPageOnSheet, EveryEntryAFileFilledIsWritten) {
    for (TypeId model : {TypeId::GE00, TypeId::GH00, TypeId::GK20}) {
        SCOPED_TRACE(IndexOf(model));
        // The sheet of the previous type is taken down before the type changes. The sheet object
        // itself is replaced further on.
        if (sheet) sheet->DestroyWindow();
        UseModel(model);
        main.m_strVersion = "V5.00";
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(model), kSel));
        // The instrument starts with zeros, so a trim that is later found there came from the file
        // by way of the page.
        for (int t = 0; t < 8; ++t) sim.SetItemRegs(kSel, t, 70, Regs(4, 0));
        const std::string file =
            filetest::Slurp((kTestsDir / filetest::GoldenFiles().at(IndexOf(model)).file).string());
        const std::vector<Regs> windows = TrimWindows(file);
        ASSERT_EQ(windows.size(), 8u);
        filetest::Spit("in.kvf", file);

        sheet = std::make_unique<CSetCfgSheet>("参数设置", &main, 0);
        ASSERT_TRUE(sheet->Create());
        ASSERT_TRUE(sheet->SetActivePage(&sheet->m_jlyV32CfgFile));
        headless::ClearMessageBoxes();
        // The answer is queued before the click, because the click opens the file dialog and does
        // not return until it has been answered.
        headless::AnswerFileDialog("in.kvf");
        ASSERT_TRUE(headless::Click(sheet->m_jlyV32CfgFile, 1087));
        ASSERT_TRUE(Boxes().empty());
        CLcdPidKbDlg& kb = sheet->m_lcdPidKbDlg;
        ASSERT_TRUE(sheet->SetActivePage(&kb));
        // Anything requested while the file was loaded or the page activated is dropped, leaving
        // the frames of the write.
        ClearRequests();
        ASSERT_TRUE(headless::Click(kb, 1022));
        std::vector<Pdu> want = {ModelCheckPdu(39)};
        // Includes channels 2 and 3, which have no row on this page. Loading a file counts like a
        // read here, so they are sent with the file's values and not left out.
        for (int t = 0; t < 8; ++t) want.push_back(WritePdu(t, windows[static_cast<size_t>(t)]));
        EXPECT_EQ(Pdus(), want);
        EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
        for (int t = 0; t < 8; ++t) EXPECT_EQ(sim.GetItemRegs(kSel, t, 70, 4), windows[static_cast<size_t>(t)]) << t;
    }
}

}  // namespace
