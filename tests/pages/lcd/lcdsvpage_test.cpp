// The LCD setpoint-program pages against the simulator: the header block
// (behind the loop-select register on the four-loop pages) and the segments
// behind their select register, one simulator bank per loop. One table of
// cases, one per page class and type (and two loops of the GC00 page): the
// requests of a read and of a write, values through registers and controls,
// failures part way, the checks that stop a write, and the templates.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/types/typerow.h"
#include "pages/lcd/lcdmpidsvdlg.h"
#include "pages/lcd/lcdmppidsvdlg.h"
#include "pages/lcd/lcdpidsvdlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/templatechecks.h"
#include "tests/sim/modelbanks.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;

struct Pages {
    CLcdPidSvDlg pidSv;
    CLcdMPidSvDlg mpidSv;
    CLcdMPPidSvDlg mppidSv;
};

struct SvCase {
    const char* name;
    TypeId model;
    CLcdSvPage& (*page)(Pages&);
    int header;       // first header register
    int headerCount;  // registers of the header block
    bool gainZero;    // "设定比例" and "零点" in the header
    int sel;          // segment-select register
    int segments;     // segments the exchange reaches
    int loop;         // loop index of a four-loop page; -1 for the single-loop page
    std::vector<const char*> svTypes;  // entries of "设定类型"
};

const std::vector<const char*> kTwoTypes = {"单段PID", "多段PID"};
const std::vector<const char*> kThreeTypes = {"单段PID", "多段PID", "外给定"};

const std::vector<SvCase> kCases = {
    {"NU00", TypeId::NU00, [](Pages& p) -> CLcdSvPage& { return p.pidSv; }, 90, 7, false, 97, 62, -1, kTwoTypes},
    {"GE00", TypeId::GE00, [](Pages& p) -> CLcdSvPage& { return p.pidSv; }, 90, 7, false, 97, 62, -1, kThreeTypes},
    {"GF00Loop3", TypeId::GF00, [](Pages& p) -> CLcdSvPage& { return p.mpidSv; }, 91, 7, false, 98, 32, 2, kTwoTypes},
    {"GC00Loop2", TypeId::GC00, [](Pages& p) -> CLcdSvPage& { return p.mppidSv; }, 91, 11, true, 102, 62, 1, kTwoTypes},
    {"GC00Loop4", TypeId::GC00, [](Pages& p) -> CLcdSvPage& { return p.mppidSv; }, 91, 11, true, 102, 62, 3, kTwoTypes},
};

void PrintTo(const SvCase& c, std::ostream* os) { *os << c.name; }

Regs F(float f) { return pagetest::FloatRegs(f); }

using pagetest::FloatOf;

CString Shown(float f) { return CString::Formatted("%.6g", static_cast<double>(f)); }

// The header as the instrument holds it.
struct Header {
    uint16_t svtype;
    float sv, svk, svb;
    uint16_t potype, unit, start, loop;
    Regs RegsFor(const SvCase& c) const {
        Regs r = {svtype};
        for (uint16_t w : F(sv)) r.push_back(w);
        if (c.gainZero) {
            for (float f : {svk, svb})
                for (uint16_t w : F(f)) r.push_back(w);
        }
        for (uint16_t v : {potype, unit, start, loop}) r.push_back(v);
        return r;
    }
};

Header ImageHeader(const SvCase& c) {
    return {1, 123.456f + static_cast<float>(c.loop), 1.5f, -2.25f, 2, 1, 3, static_cast<uint16_t>(c.segments)};
}

// Segment i: set value (two registers) and time, times above 32767 among them.
Regs ImageSegment(int i) {
    Regs r = F(0.5f * static_cast<float>(i) - 7.25f);
    r.push_back(static_cast<uint16_t>((i * 997 + 33000) % 65536));
    return r;
}

// ---- fixture ---------------------------------------------------------------------------------

class LcdSvPage : public PageSimTest, public ::testing::WithParamInterface<SvCase> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        const SvCase& c = GetParam();
        UseModel(c.model);
        // The instrument holds as many loops and segments as the exchange reaches: a select
        // beyond them fails.
        // and the loops of a looped page
        ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(c.model), static_cast<uint16_t>(c.sel)));
        if (Looped()) {
            auto& lp = dynamic_cast<CLcdLoopSvPage&>(page());
            lp.m_nLoop = c.loop;
            lp.m_strLoopName = "第三控制回路";
        }
        Show(page());
        ClearRequests();
    }
    CLcdSvPage& page() { return GetParam().page(pages); }
    bool Looped() const { return GetParam().loop >= 0; }
    int Parent() const { return Looped() ? GetParam().loop : 0; }
    uint16_t Sel() const { return static_cast<uint16_t>(GetParam().sel); }

    void LoadHeader(const Regs& regs) {
        const SvCase& c = GetParam();
        if (Looped())
            sim.SetItemRegs(90, c.loop, 91, regs);
        else
            sim.SetRegs(static_cast<uint16_t>(c.header), regs);
    }
    Regs StoredHeader() const {
        const SvCase& c = GetParam();
        if (Looped()) return sim.GetItemRegs(90, c.loop, 91, c.headerCount);
        return sim.GetRegs(static_cast<uint16_t>(c.header), c.headerCount);
    }
    void LoadSegment(int i, const Regs& regs) { sim.SetItemRegs(Sel(), i, Sel() + 1, regs, Parent()); }
    Regs StoredSegment(int i) const { return sim.GetItemRegs(Sel(), i, Sel() + 1, 3, Parent()); }
    void LoadImages() {
        LoadHeader(ImageHeader(GetParam()).RegsFor(GetParam()));
        for (int i = 0; i < GetParam().segments; ++i) LoadSegment(i, ImageSegment(i));
    }
    void ClearInstrument() {
        LoadHeader(Regs(static_cast<size_t>(GetParam().headerCount), 0));
        for (int i = 0; i < GetParam().segments; ++i) LoadSegment(i, Regs(3, 0));
    }

    Pdu LoopSelectPdu() const { return pagetest::SelectPdu(90, GetParam().loop); }
    Pdu SegSelectPdu(int i) const { return pagetest::SelectPdu(Sel(), i); }
    Pdu HeaderWritePdu(const Regs& regs) const { return pagetest::WritePdu(GetParam().header, regs); }
    Pdu SegWritePdu(int i, const Regs& regs) const { return pagetest::SelectWritePdu(Sel(), i, regs); }
    // The requests of a read that reaches the first `segments` segments (a partial last one:
    // its select only, when selectOnly).
    std::vector<Pdu> ExpectedReads(int segments, bool selectOnly = false) const {
        std::vector<Pdu> out = {ModelCheckPdu(39)};
        if (Looped()) out.push_back(LoopSelectPdu());
        out.push_back(ReadPdu(GetParam().header, GetParam().headerCount));
        for (int i = 0; i < segments; ++i) {
            out.push_back(SegSelectPdu(i));
            if (!(selectOnly && i == segments - 1)) out.push_back(ReadPdu(Sel() + 1, 3));
        }
        return out;
    }
    std::vector<Pdu> ExpectedWritesUpTo(int segments) const {
        std::vector<Pdu> out = {ModelCheckPdu(39)};
        if (Looped()) out.push_back(LoopSelectPdu());
        out.push_back(HeaderWritePdu(ImageHeader(GetParam()).RegsFor(GetParam())));
        for (int i = 0; i < segments; ++i) out.push_back(SegWritePdu(i, ImageSegment(i)));
        return out;
    }

    void ExpectHeaderShown(const Header& h) {
        EXPECT_EQ(Selection(page(), 1081), h.svtype);
        EXPECT_EQ(Text(page(), 1103), Shown(h.sv));
        if (GetParam().gainZero) {
            EXPECT_EQ(Text(page(), 1104), Shown(h.svk));
            EXPECT_EQ(Text(page(), 1105), Shown(h.svb));
        }
        EXPECT_EQ(Selection(page(), 1082), h.potype);
        EXPECT_EQ(Selection(page(), 1080), h.unit);
        EXPECT_EQ(Text(page(), 1102), CString::Formatted("%d", h.start));
        EXPECT_EQ(Text(page(), 1101), CString::Formatted("%d", h.loop));
    }
    void ExpectSegmentShown(int i, const Regs& regs) {
        SCOPED_TRACE(testing::Message() << "segment " << i + 1);
        EXPECT_EQ(Text(page(), CLcdSvPage::SvCtrl(i)), Shown(FloatOf(regs[0], regs[1])));
        EXPECT_EQ(Text(page(), CLcdSvPage::TimeCtrl(i)), CString::Formatted("%u", static_cast<unsigned>(regs[2])));
    }
    void Read() { ASSERT_TRUE(headless::Click(page(), 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page(), 1022)); }

    Pages pages;
};

TEST_P(LcdSvPage, ReadSelectsTheLoopThenReadsHeaderAndEverySegmentAndShowsThem) {
    const SvCase& c = GetParam();
    LoadImages();
    Read();
    EXPECT_EQ(Pdus(), ExpectedReads(c.segments));
    EXPECT_TRUE(Boxes().empty());
    ExpectHeaderShown(ImageHeader(c));
    ExpectSegmentShown(0, ImageSegment(0));
    ExpectSegmentShown(c.segments - 1, ImageSegment(c.segments - 1));
    for (int i = 0; i < c.segments; ++i) {
        EXPECT_EQ(page().m_segtime[i], ImageSegment(i)[2]) << "segment " << i + 1;
    }
    // Segments the instrument does not take keep what the page held.
    for (int i = c.segments; i < CLcdSvPage::kSegments; ++i) {
        EXPECT_EQ(Text(page(), CLcdSvPage::SvCtrl(i)), "0");
        EXPECT_EQ(page().m_segSV[i], 0.0f);
    }
}

TEST_P(LcdSvPage, WriteSelectsTheLoopThenSendsHeaderAndEachSegmentWithItsSelect) {
    const SvCase& c = GetParam();
    LoadImages();
    Read();
    ClearInstrument();
    ClearRequests();
    Write();
    EXPECT_EQ(Pdus(), ExpectedWritesUpTo(c.segments));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(StoredHeader(), ImageHeader(c).RegsFor(c));
    EXPECT_EQ(StoredSegment(0), ImageSegment(0));
    EXPECT_EQ(StoredSegment(c.segments - 1), ImageSegment(c.segments - 1));
}

// Codes no list holds, float bit patterns of every kind, the largest times and numbers: a read
// and a write put back exactly what was there.
TEST_P(LcdSvPage, ReadThenWriteLeavesTheInstrumentUnchanged) {
    const SvCase& c = GetParam();
    Regs header = {static_cast<uint16_t>(c.svTypes.size()), 0x0001, 0x7FC0};  // a NaN with payload
    if (c.gainZero) header.insert(header.end(), {0xFFFF, 0xFF7F, 0x0000, 0x8000});  // -FLT_MAX, -0.0
    header.insert(header.end(), {3, 255, 255, 0});
    LoadHeader(header);
    std::vector<Regs> segs;
    for (int i = 0; i < c.segments; ++i) {
        Regs r = i % 3 == 0 ? Regs{0x0001, 0x0000, 65535}      // a denormal
                 : i % 3 == 1 ? Regs{0xCCCD, 0x3DCC, 32768}    // 0.1f
                              : Regs{0x0000, 0x8000, 0};       // -0.0
        LoadSegment(i, r);
        segs.push_back(r);
    }
    Read();
    EXPECT_EQ(Selection(page(), 1081), -1);
    EXPECT_EQ(Selection(page(), 1082), -1);
    EXPECT_EQ(Selection(page(), 1080), -1);
    ClearInstrument();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(StoredHeader(), header);
    for (int i = 0; i < c.segments; ++i) EXPECT_EQ(StoredSegment(i), segs[static_cast<size_t>(i)]) << "segment " << i + 1;
}

TEST_P(LcdSvPage, FailedHeaderReadShowsNothing) {
    LoadImages();
    // Function 3 requests: the model check, then the header.
    sim.InjectFault({sim::Fault::kException, 4, 50, 3, 1});
    Read();
    std::vector<Pdu> want = ExpectedReads(0);
    EXPECT_EQ(Pdus(), want);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    EXPECT_EQ(Selection(page(), 1081), -1);
    EXPECT_EQ(Text(page(), 1103), "0");
    EXPECT_EQ(page().m_SV, 0.0f);
    EXPECT_EQ(Text(page(), CLcdSvPage::TimeCtrl(0)), "0");

    // The loop select fails: the header is not asked for.
    if (!Looped()) return;
    ClearRequests();
    headless::ClearMessageBoxes();
    sim.InjectFault({sim::Fault::kException, 3, 50, 0x10, 0});
    Read();
    want.pop_back();
    EXPECT_EQ(Pdus(), want);
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码3"}));
    EXPECT_EQ(page().m_SV, 0.0f);
}

TEST_P(LcdSvPage, FailedSegmentReadShowsHeaderAndTheSegmentsReadBeforeIt) {
    const SvCase& c = GetParam();
    LoadImages();
    // The last segment's window fails (function 3: model check, header, then the windows).
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, 2 + c.segments - 1});
    Read();
    EXPECT_EQ(Pdus(), ExpectedReads(c.segments));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    ExpectHeaderShown(ImageHeader(c));
    ExpectSegmentShown(c.segments - 2, ImageSegment(c.segments - 2));
    ExpectSegmentShown(c.segments - 1, Regs{0, 0, 0});

    // The second segment's select fails: the loop ends there; the first segment shows again.
    ClearRequests();
    headless::ClearMessageBoxes();
    page().m_segSV[0] = 99.0f;
    page().m_segSV[1] = 99.0f;
    sim.InjectFault({sim::Fault::kException, 3, 50, 0x10, Looped() ? 2 : 1});
    Read();
    EXPECT_EQ(Pdus(), ExpectedReads(2, true));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码3"}));
    ExpectSegmentShown(0, ImageSegment(0));
    EXPECT_EQ(Text(page(), CLcdSvPage::SvCtrl(1)), "99");
}

TEST_P(LcdSvPage, FailedWriteEndsWhereItFailsWithoutSuccess) {
    const SvCase& c = GetParam();
    LoadImages();
    Read();
    const int loopReqs = Looped() ? 1 : 0;

    // The header's request fails: no segment goes out.
    ClearInstrument();
    ClearRequests();
    sim.InjectFault({sim::Fault::kException, 2, 50, 0x10, loopReqs});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码2"}));
    EXPECT_EQ(Pdus(), ExpectedWritesUpTo(0));
    EXPECT_EQ(StoredSegment(0), Regs(3, 0));

    // The fifth segment's reply is wrong: the segments before it are in, none after it.
    ClearInstrument();
    ClearRequests();
    headless::ClearMessageBoxes();
    sim.InjectFault({sim::Fault::kWrongAddress, 0, 50, 0x10, loopReqs + 1 + 4});
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"接收数据错误"}));
    EXPECT_EQ(Pdus(), ExpectedWritesUpTo(5));
    EXPECT_EQ(StoredSegment(3), ImageSegment(3));
    EXPECT_EQ(StoredSegment(5), Regs(3, 0));
    EXPECT_EQ(StoredSegment(c.segments - 1), Regs(3, 0));
}

TEST_P(LcdSvPage, ButtonsAreDisabledOnlyWhileTheSegmentsTravel) {
    LoadImages();
    std::vector<std::pair<int, bool>> seen;  // register read, both buttons enabled then
    CLcdSvPage& p = page();
    sim.SetHook(3, [&seen, &p](const std::vector<uint8_t>& pdu) -> std::optional<std::vector<uint8_t>> {
        seen.emplace_back(pdu[2], p.GetDlgItem(1087)->IsWindowEnabled() && p.GetDlgItem(1022)->IsWindowEnabled());
        return std::nullopt;
    });
    Read();
    sim.SetHook(3, {});
    ASSERT_EQ(seen.size(), static_cast<size_t>(2 + GetParam().segments));
    EXPECT_TRUE(seen[0].second);  // the model check
    EXPECT_TRUE(seen[1].second);  // the header
    EXPECT_FALSE(seen[2].second);
    EXPECT_FALSE(seen.back().second);
    EXPECT_TRUE(p.GetDlgItem(1087)->IsWindowEnabled());
    EXPECT_TRUE(p.GetDlgItem(1022)->IsWindowEnabled());
}

TEST_P(LcdSvPage, OtherInstrumentTypeGetsItsMismatchTextAndNothingElse) {
    LoadImages();
    sim.SetReg(39, 0);
    Read();
    Write();
    const CString text = TypeRowOf(GetParam().model).mismatch;
    EXPECT_EQ(Boxes(), (std::vector<CString>{text, text}));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), ModelCheckPdu(39)}));
    EXPECT_EQ(Text(page(), 1103), "0");
}

// What the operator cannot send stops the write before the loop select: nothing chosen, numbers
// their registers cannot hold, text that is not a number.
TEST_P(LcdSvPage, RefusedValuesStopTheWriteBeforeAnythingIsSent) {
    const SvCase& c = GetParam();
    // Nothing read and nothing chosen.
    Write();
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text, "请选择设定类型");
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));

    LoadImages();
    const CString last = CString::Formatted("%d", c.segments);
    struct Entry {
        int ctrl;
        const char* text;
        CString message;
    };
    const std::vector<Entry> entries = {
        {1102, "256", "起始段号超出范围(0～255)"},
        {1101, "-1", "循环段号超出范围(0～255)"},
        {CLcdSvPage::TimeCtrl(c.segments - 1), "65536", "第" + last + "段时间超出范围(0～65535)"},
        {CLcdSvPage::TimeCtrl(0), "-5", "第1段时间超出范围(0～65535)"},
        {CLcdSvPage::TimeCtrl(1), "12a", "请输入一个整数。"},
        {1103, "1,5", "请输入一个数字。"},
        {CLcdSvPage::SvCtrl(c.segments - 1), "x", "请输入一个数字。"},
    };
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.text);
        Read();  // the members as the instrument holds them
        headless::ClearMessageBoxes();
        ClearRequests();
        ASSERT_TRUE(headless::Type(page(), e.ctrl, e.text));
        Write();
        EXPECT_EQ(Boxes(), (std::vector<CString>{e.message}));
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
    }

    // A list left without a choice (as a configuration file can leave it).
    Read();
    page().m_m_potype = -1;
    page().UpdateData(FALSE);
    headless::ClearMessageBoxes();
    ClearRequests();
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择上电模式"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
    EXPECT_EQ(StoredHeader(), ImageHeader(c).RegsFor(c));
}

// The template and the description were written apart: every described control is there, of
// the kind its binding needs, lists with their entries; nothing overlaps.
TEST_P(LcdSvPage, TemplateHoldsEveryControlWithoutOverlaps) {
    const SvCase& c = GetParam();
    const DlgTemplate* t = FindDlgTemplate(page().GetTemplateId());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "设定参数");
    auto find = [t](int id) { return pagetest::FindControl(*t, id); };
    std::vector<int> edits = {1103, 1102, 1101};
    if (c.gainZero) edits.insert(edits.end(), {1104, 1105});
    for (int i = 0; i < CLcdSvPage::kSegments; ++i) {
        edits.push_back(CLcdSvPage::SvCtrl(i));
        edits.push_back(CLcdSvPage::TimeCtrl(i));
    }
    for (int id : edits) {
        const DlgControl* d = find(id);
        ASSERT_NE(d, nullptr) << id;
        EXPECT_EQ(d->kind, WndKind::Edit) << id;
    }
    // Segments the instrument does not take cannot be typed into.
    for (int i = 0; i < CLcdSvPage::kSegments; ++i) {
        const bool disabled = (find(CLcdSvPage::SvCtrl(i))->style & WS_DISABLED) != 0;
        EXPECT_EQ(disabled, i >= c.segments) << "segment " << i + 1;
        EXPECT_EQ(page().GetDlgItem(CLcdSvPage::TimeCtrl(i))->IsWindowEnabled(), i < c.segments);
    }
    auto entries = [this](int id) {
        std::vector<CString> out;
        for (const CString& s : page().GetDlgItem(id)->m_hWnd->items) out.push_back(s);
        return out;
    };
    std::vector<CString> types(c.svTypes.begin(), c.svTypes.end());
    EXPECT_EQ(entries(1081), types);
    EXPECT_EQ(entries(1082), (std::vector<CString>{"起始段运行", "测量值起步", "记忆段运行"}));
    EXPECT_EQ(entries(1080), (std::vector<CString>{"秒", "分", "时"}));
    if (Looped()) {
        ASSERT_NE(find(1514), nullptr);
        EXPECT_EQ(find(1514)->text, "第一控制回路");
        EXPECT_EQ(Text(page(), 1514), "第三控制回路");
    } else {
        EXPECT_EQ(find(1514), nullptr);
    }
    pagetest::ExpectReadWriteButtons(*t);
    pagetest::ExpectControlsApart(*t);
}

TEST_P(LcdSvPage, MembersCarriedByTheFilesAreFoundByTheirKeys) {
    const SvCase& c = GetParam();
    CLcdSvPage& p = page();
    EXPECT_EQ(p.FindMember("svtype").pInt, &p.m_svtype);
    EXPECT_EQ(p.FindMember("SV").pFloat, &p.m_SV);  // the header's, not a segment's
    EXPECT_EQ(p.FindMember("m_potype").pInt, &p.m_m_potype);
    EXPECT_EQ(p.FindMember("unit").pInt, &p.m_unit);
    EXPECT_EQ(p.FindMember("start").pInt, &p.m_start);
    EXPECT_EQ(p.FindMember("loop").pInt, &p.m_loop);
    EXPECT_EQ(p.FindMember("time").pInt, &p.m_segtime[0]);
    if (c.gainZero) {
        auto& gc = dynamic_cast<CLcdMPPidSvDlg&>(p);
        EXPECT_EQ(p.FindMember("svk").pFloat, &gc.m_svk);
        EXPECT_EQ(p.FindMember("svb").pFloat, &gc.m_svb);
    } else {
        EXPECT_FALSE(p.FindMember("svk"));
    }
}

std::string CaseName(const ::testing::TestParamInfo<SvCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(LcdSvPages, LcdSvPage, ::testing::ValuesIn(kCases), CaseName);

// ---- one page, two loops ---------------------------------------------------------------------

class LcdLoopSvPages : public PageSimTest {
protected:
    CLcdMPPidSvDlg loop1;
    CLcdMPPidSvDlg loop4;
};

// Each page reaches its own loop: its select value goes first, its values come from that loop
// and its write leaves the other loop's registers alone.
TEST_F(LcdLoopSvPages, EachPageSelectsItsOwnLoop) {
    UseModel(TypeId::GC00);
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::GC00), 90));
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::GC00), 102));
    loop1.m_nLoop = 0;
    loop4.m_nLoop = 3;
    for (int l : {0, 3}) {
        Regs h = {0};
        for (uint16_t w : F(10.0f * static_cast<float>(l + 1))) h.push_back(w);
        h.insert(h.end(), {0, 0, 0, 0, 0, 0, 0, 0});
        sim.SetItemRegs(90, l, 91, h);
        sim.SetItemFloat(102, 61, 103, 100.0f + static_cast<float>(l), l);
    }
    Host(loop1);
    Host(loop4);
    Show(loop1);
    ClearRequests();
    ASSERT_TRUE(headless::Click(loop1, 1087));
    Show(loop4);
    ASSERT_TRUE(headless::Click(loop4, 1087));
    const auto pdus = Pdus();
    ASSERT_EQ(pdus.size(), 2u * (3 + 2 * 62));
    EXPECT_EQ(pdus[1], (Pdu{0x10, 0, 90, 0, 1, 2, 0, 0}));
    EXPECT_EQ(pdus[3 + 2 * 62 + 1], (Pdu{0x10, 0, 90, 0, 1, 2, 0, 3}));
    EXPECT_EQ(loop1.m_SV, 10.0f);
    EXPECT_EQ(loop4.m_SV, 40.0f);
    EXPECT_EQ(loop1.m_segSV[61], 100.0f);
    EXPECT_EQ(loop4.m_segSV[61], 103.0f);

    ASSERT_TRUE(headless::Type(loop4, 1103, "55.5"));
    ASSERT_TRUE(headless::Type(loop4, CLcdSvPage::SvCtrl(61), "7"));
    ASSERT_TRUE(headless::Click(loop4, 1022));
    EXPECT_EQ(sim.GetItemFloat(90, 3, 92), 55.5f);
    EXPECT_EQ(sim.GetItemFloat(102, 61, 103, 3), 7.0f);
    EXPECT_EQ(sim.GetItemFloat(90, 0, 92), 10.0f);
    EXPECT_EQ(sim.GetItemFloat(102, 61, 103, 0), 100.0f);
}

// ---- the set-value type list by type -----------------------------------------------------------

class LcdPidSvTypes : public PageSimTest {
protected:
    CLcdPidSvDlg page;
};

// A value the page holds before its window exists (as a file loads it) is shown once the list is
// filled for the type; a code the type's list lacks shows nothing and goes back unchanged.
TEST_F(LcdPidSvTypes, TypeListByModelShowsTheHeldValue) {
    for (TypeId model : {TypeId::GE00, TypeId::NU00}) {
        SCOPED_TRACE(IndexOf(model));
        CLcdPidSvDlg p;
        CPropertySheet sheet("参数设置");
        UseModel(model);
        p.SetMainDlg(&main);
        p.m_svtype = 2;
        sheet.AddPage(&p);
        ASSERT_TRUE(sheet.Create());
        EXPECT_EQ(Selection(p, 1081), model == TypeId::GE00 ? 2 : -1);
        EXPECT_EQ(p.GetDlgItem(1081)->m_hWnd->items.size(), model == TypeId::GE00 ? 3u : 2u);
        sheet.DestroyWindow();
    }

    UseModel(TypeId::NU00);
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::NU00), 97));
    sim.SetRegs(90, {2, 0, 0, 0, 0, 0, 0});
    Show(page);
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(Selection(page, 1081), -1);
    sim.SetReg(90, 0);
    headless::ClearMessageBoxes();
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetReg(90), 2);
}

}  // namespace
