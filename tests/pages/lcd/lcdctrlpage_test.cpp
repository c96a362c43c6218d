// The LCD control pages against the simulator. One table of cases, one per
// page class: where the block lies, whether a loop-select register comes
// first, which controls the page has and the entries of its lists. The
// register map below is written out apart from the pages: every test fills
// or checks the instrument's registers through it.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/types/typerow.h"
#include "pages/lcd/lcdmpidctrldlg.h"
#include "pages/lcd/lcdmppidctrldlg.h"
#include "pages/lcd/lcdpidctrldlg.h"
#include "pages/lcd/lcdspidctrldlg.h"
#include "platform/headless.h"
#include "tests/support/pagepdus.h"
#include "tests/support/pagesimfixture.h"
#include "tests/support/templatechecks.h"
#include "tests/sim/modelbanks.h"

namespace {

using Pdu = std::vector<uint8_t>;
using Regs = std::vector<uint16_t>;

struct Pages {
    CLcdPidCtrlDlg pid;
    CLcdsPidCtrlDlg spid;
    CLcdMPidCtrlDlg mpid;
    CLcdMPPidCtrlDlg mppid;
};

// How a register travels and how its control shows it.
enum Kind { kList, kByte, kWord, kFloat };

// One value of the block: its offset from the first register, its control and its kind.
struct Row {
    int k;
    int ctrl;
    Kind kind;
    const char* label;
};

// Offsets 0..17 of every layout; 自整定 follows at the layout's own offset.
const std::vector<Row> kLoopRows = {
    {0, 1310, kList, "控制算式"},  {1, 1311, kByte, "控制周期"},   {2, 1312, kList, "控制作用"},
    {3, 1313, kList, "输出类型"},  {4, 1314, kList, "手动方式"},   {5, 1315, kFloat, "输出下限"},
    {7, 1316, kFloat, "输出上限"}, {9, 1317, kByte, "输出周期"},   {10, 1320, kFloat, "比例带"},
    {12, 1318, kWord, "积分时间"}, {13, 1319, kWord, "微分时间"},  {14, 1323, kByte, "行程时间"},
    {15, 1321, kFloat, "输出回差"}, {17, 1293, kByte, "抑制系数"},
};
// The controller type's cooling output and feed-forward input.
const std::vector<Row> kCoolingRows = {
    {18, 1147, kList, "加热制冷模式"}, {19, 1324, kList, "制冷输出类型"}, {20, 1328, kByte, "制冷输出周期"},
    {21, 1327, kFloat, "制冷比例带"},  {23, 1326, kWord, "制冷积分时间"}, {24, 1325, kWord, "制冷微分时间"},
    {25, 1294, kByte, "制冷抑制系数"}, {26, 1330, kList, "前馈输入"},     {27, 1331, kFloat, "前馈比例"},
    {29, 1329, kFloat, "前馈零点"},
};
// Controls the NU00 page has not (their registers still travel).
const std::vector<int> kManualCtrls = {1314, 1323, 1321};

struct PageCase {
    const char* name;
    TypeId model;
    CRegPage& (*page)(Pages&);
    int loopSelect;  // 0: none
    int first, count;
    int autK;        // offset of 自整定
    bool manualShown, cooling;
    std::map<int, std::vector<const char*>> lists;  // entries by list control
};

const std::vector<const char*> kDirections = {"正作用", "反作用"};
const std::vector<const char*> kTwoOutputs = {"继电器输出", "模拟量输出"};
const std::vector<const char*> kManual = {"触点输出", "点动输出"};
const std::vector<const char*> kTuning = {"停止", "开启"};

const std::vector<PageCase> kCases = {
    {"GE00", TypeId::GE00, [](Pages& p) -> CRegPage& { return p.pid; }, 0, 101, 19, 18, true, false,
     {{1310, {"温度算式", "经典算式"}},
      {1312, kDirections},
      {1313, {"继电器输出", "模拟量输出", "无反馈正反转", "带反馈正反转"}},
      {1314, kManual},
      {1322, kTuning}}},
    {"NU00", TypeId::NU00, [](Pages& p) -> CRegPage& { return p.spid; }, 0, 101, 19, 18, false, false,
     {{1310, {"温度算式", "经典算式", "位式控制"}}, {1312, kDirections}, {1313, kTwoOutputs}, {1322, kTuning}}},
    {"GF00", TypeId::GF00, [](Pages& p) -> CRegPage& { return p.mpid; }, 102, 103, 19, 18, true, false,
     {{1310, {"温度算式", "经典算式"}}, {1312, kDirections}, {1313, kTwoOutputs}, {1314, kManual}, {1322, kTuning}}},
    {"GC00", TypeId::GC00, [](Pages& p) -> CRegPage& { return p.mppid; }, 106, 107, 32, 31, true, true,
     {{1310, {"关闭控制", "温度算式", "经典算式", "位式控制"}},
      {1312, kDirections},
      {1313, {"继电器输出", "模拟量输出", "无反馈阀门", "带反馈阀门"}},
      {1314, kManual},
      {1322, kTuning},
      {1147, {"标准模式", "加热制冷双输出"}},
      {1324, kTwoOutputs},
      {1330, {"通道1", "通道2", "通道3", "通道4"}}}},
};

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

Regs F(float f) { return pagetest::FloatRegs(f); }

float AsFloat(const Regs& r, int k) { return pagetest::FloatAt(r, k); }

void PutFloat(Regs& r, int k, float f) {
    const Regs w = F(f);
    r[static_cast<size_t>(k)] = w[0];
    r[static_cast<size_t>(k) + 1] = w[1];
}

// ---- fixture ---------------------------------------------------------------------------------

class LcdCtrlPage : public PageSimTest, public ::testing::WithParamInterface<PageCase> {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        const PageCase& c = GetParam();
        UseModel(c.model);
        // The four loops lie behind the select register; the block is its window.
        if (c.loopSelect) {
            ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(c.model), static_cast<uint16_t>(c.loopSelect)));
        }
        SetLoop(kLoop);
        Show(page());
        ClearRequests();
    }
    CRegPage& page() { return GetParam().page(pages); }
    const PageCase& C() const { return GetParam(); }

    void SetLoop(int loop) {
        pages.mpid.m_nLoop = loop;
        pages.mppid.m_nLoop = loop;
    }

    // Every value of the page's layout, 自整定 included.
    std::vector<Row> Rows() const {
        std::vector<Row> rows = kLoopRows;
        rows.push_back({C().autK, 1322, kList, "自整定"});
        if (C().cooling) rows.insert(rows.end(), kCoolingRows.begin(), kCoolingRows.end());
        return rows;
    }
    bool HasControl(int ctrl) const {
        if (C().manualShown) return true;
        for (int m : kManualCtrls)
            if (m == ctrl) return false;
        return true;
    }

    // A block every list can show: codes inside the lists, 16-bit times above 32767.
    Regs Image(int salt = 0) const {
        Regs r(static_cast<size_t>(C().count), 0);
        const uint16_t s = static_cast<uint16_t>(salt);
        r[0] = 1;
        r[1] = static_cast<uint16_t>(200 + s);
        r[2] = 1;
        r[3] = 1;
        r[4] = 1;
        PutFloat(r, 5, -5.5f);
        PutFloat(r, 7, 100.25f);
        r[9] = 30;
        PutFloat(r, 10, 12.5f + static_cast<float>(salt));
        r[12] = 40000;
        r[13] = 32773;
        r[14] = 250;
        PutFloat(r, 15, 0.5f);
        r[17] = 77;
        r[static_cast<size_t>(C().autK)] = 1;
        if (C().cooling) {
            r[18] = 1;
            r[19] = 1;
            r[20] = 9;
            PutFloat(r, 21, 3.75f);
            r[23] = 65535;
            r[24] = 12;
            r[25] = 255;
            r[26] = 3;
            PutFloat(r, 27, 1.5f);
            PutFloat(r, 29, -2.0f);
        }
        return r;
    }

    static constexpr int kLoop = 2;
    void Load(const Regs& r, int loop = kLoop) {
        if (C().loopSelect)
            sim.SetItemRegs(static_cast<uint16_t>(C().loopSelect), loop, static_cast<uint16_t>(C().first), r);
        else
            sim.SetRegs(static_cast<uint16_t>(C().first), r);
    }
    Regs Stored(int loop = kLoop) const {
        if (C().loopSelect)
            return sim.GetItemRegs(static_cast<uint16_t>(C().loopSelect), loop, static_cast<uint16_t>(C().first),
                                   C().count);
        return sim.GetRegs(static_cast<uint16_t>(C().first), C().count);
    }
    Regs Zeros() const { return Regs(static_cast<size_t>(C().count), 0); }

    Pdu SelectPdu(int loop) const { return pagetest::SelectPdu(C().loopSelect, loop); }
    Pdu BlockReadPdu() const { return ReadPdu(C().first, C().count); }
    Pdu BlockWritePdu(const Regs& r) const { return pagetest::WritePdu(C().first, r); }
    // Model check, the loop select where the page has one, then the block request.
    std::vector<Pdu> Exchange(const Pdu& block, int loop = kLoop) const {
        std::vector<Pdu> out = {ModelCheckPdu(39)};
        if (C().loopSelect) out.push_back(SelectPdu(loop));
        out.push_back(block);
        return out;
    }

    // The controls show the block r.
    void ExpectShown(const Regs& r) {
        for (const Row& row : Rows()) {
            if (!HasControl(row.ctrl)) continue;
            SCOPED_TRACE(row.label);
            const uint16_t v = r[static_cast<size_t>(row.k)];
            switch (row.kind) {
            case kList: EXPECT_EQ(Selection(page(), row.ctrl), v); break;
            case kByte:
            case kWord: EXPECT_EQ(Text(page(), row.ctrl), CString::Formatted("%u", v)); break;
            case kFloat:
                EXPECT_EQ(Text(page(), row.ctrl), CString::Formatted("%.6g", static_cast<double>(AsFloat(r, row.k))));
                break;
            }
        }
    }
    void Read() { ASSERT_TRUE(headless::Click(page(), 1087)); }
    void Write() { ASSERT_TRUE(headless::Click(page(), 1022)); }

    Pages pages;
};

TEST_P(LcdCtrlPage, ReadSelectsTheLoopThenReadsTheBlockAndShowsIt) {
    Load(Image());
    Read();
    EXPECT_EQ(Pdus(), Exchange(BlockReadPdu()));
    EXPECT_TRUE(Boxes().empty());
    ExpectShown(Image());
}

TEST_P(LcdCtrlPage, WriteSendsTheBlockAsTheControlsHoldIt) {
    Load(Image());
    Read();
    Load(Zeros());
    ClearRequests();
    // Values the operator changes go out exactly as typed; the rest as read.
    ASSERT_TRUE(headless::Type(page(), 1311, "12"));
    ASSERT_TRUE(headless::Type(page(), 1315, "2.5"));
    ASSERT_TRUE(headless::Type(page(), 1318, "65535"));
    ASSERT_TRUE(headless::Pick(page(), 1310, 0));
    ASSERT_TRUE(headless::Pick(page(), 1322, 0));
    Regs want = Image();
    want[0] = 0;
    want[1] = 12;
    PutFloat(want, 5, 2.5f);
    want[12] = 65535;
    want[static_cast<size_t>(C().autK)] = 0;
    if (C().cooling) {
        ASSERT_TRUE(headless::Type(page(), 1329, "-0.125"));
        ASSERT_TRUE(headless::Pick(page(), 1330, 0));
        PutFloat(want, 29, -0.125f);
        want[26] = 0;
    }
    Write();
    EXPECT_EQ(Pdus(), Exchange(BlockWritePdu(want)));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(Stored(), want);
}

// Codes no list holds, 16-bit times at their ends, floats of every kind: a read and a write
// put back exactly what was there.
TEST_P(LcdCtrlPage, ReadThenWriteLeavesTheInstrumentUnchanged) {
    Regs before = Image();
    for (const Row& row : Rows())
        if (row.kind == kList) before[static_cast<size_t>(row.k)] = static_cast<uint16_t>(200 + row.k);
    before[1] = 255;
    before[12] = 65535;
    before[13] = 32768;
    before[5] = 0x0001;  // a NaN with a payload
    before[6] = 0x7FC0;
    PutFloat(before, 7, 0.1f);
    before[10] = 0x0000;  // -0.0
    before[11] = 0x8000;
    before[15] = 0x0001;  // the smallest subnormal
    before[16] = 0x0000;
    if (C().cooling) {
        PutFloat(before, 21, 1e-7f);
        before[27] = 0xFFFF;  // the largest finite float
        before[28] = 0x7F7F;
        PutFloat(before, 29, 3.4028235e38f);
    }
    Load(before);
    Read();
    for (const Row& row : Rows())
        if (row.kind == kList && HasControl(row.ctrl)) {
            EXPECT_EQ(Selection(page(), row.ctrl), -1) << row.label;
        }
    Load(Zeros());
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(Stored(), before);
}

TEST_P(LcdCtrlPage, HighByteOfALowByteRegisterIsIgnoredAndWrittenAsZero) {
    Regs r = Image();
    Regs dirty = r;
    for (const Row& row : Rows())
        if (row.kind == kList || row.kind == kByte) dirty[static_cast<size_t>(row.k)] |= 0x5A00;
    Load(dirty);
    Read();
    ExpectShown(r);
    Load(Zeros());
    Write();
    EXPECT_EQ(Stored(), r);
}

TEST_P(LcdCtrlPage, FailedReadLeavesMembersAndControlsAsTheyWere) {
    Load(Image());
    Read();
    Load(Image(7));
    ClearRequests();
    // The block read fails (function 3: the model check passes, then this one).
    sim.InjectFault({sim::Fault::kBadCrc, 0, 50, 3, 1});
    Read();
    EXPECT_EQ(Pdus(), Exchange(BlockReadPdu()));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"CRC校验错"}));
    ExpectShown(Image());
    headless::ClearMessageBoxes();
    ClearRequests();
    Write();  // the members still hold the first read
    EXPECT_EQ(Stored(), Image());

    if (!C().loopSelect) return;
    // The loop select fails: the block is not read.
    Load(Image(7));
    ClearRequests();
    headless::ClearMessageBoxes();
    sim.InjectFault({sim::Fault::kException, 4, 50, 0x10, 0});
    Read();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), SelectPdu(kLoop)}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码4"}));
    ExpectShown(Image());
}

TEST_P(LcdCtrlPage, FailedWriteShowsOnlyTheLinkMessage) {
    Load(Image());
    Read();
    ClearRequests();
    // The block's reply is wrong (the select, where there is one, passes first).
    sim.InjectFault({sim::Fault::kWrongAddress, 0, 50, 0x10, C().loopSelect ? 1 : 0});
    Write();
    EXPECT_EQ(Pdus(), Exchange(BlockWritePdu(Image())));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"接收数据错误"}));

    if (!C().loopSelect) return;
    // The loop select fails: the block never goes out.
    Load(Zeros());
    ClearRequests();
    headless::ClearMessageBoxes();
    sim.InjectFault({sim::Fault::kException, 6, 50, 0x10, 0});
    Write();
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), SelectPdu(kLoop)}));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"仪表返回异常码6"}));
    EXPECT_EQ(Stored(), Zeros());
}

TEST_P(LcdCtrlPage, OtherInstrumentTypeGetsItsMismatchTextAndNothingElse) {
    Load(Image());
    sim.SetReg(39, 0);
    Read();
    Write();
    const CString text = TypeRowOf(C().model).mismatch;
    EXPECT_EQ(Boxes(), (std::vector<CString>{text, text}));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39), ModelCheckPdu(39)}));
    EXPECT_EQ(Selection(page(), 1310), -1);
    EXPECT_EQ(Stored(), Image());
}

// A value its register cannot hold, or a list with nothing chosen, stops the write before
// anything but the model check goes out.
struct Refusal {
    int ctrl;
    const char* text;
    const char* message;
};

const std::vector<Refusal> kRefusals = {
    {1311, "300", "控制周期超出范围(0～255)"},       {1317, "-1", "输出周期超出范围(0～255)"},
    {1318, "65536", "积分时间超出范围(0～65535)"},   {1319, "-5", "微分时间超出范围(0～65535)"},
    {1293, "256", "抑制系数超出范围(0～255)"},       {1323, "999", "行程时间超出范围(0～255)"},
    {1328, "256", "制冷输出周期超出范围(0～255)"},   {1326, "70000", "制冷积分时间超出范围(0～65535)"},
    {1325, "-1", "制冷微分时间超出范围(0～65535)"},  {1294, "300", "制冷抑制系数超出范围(0～255)"},
};

TEST_P(LcdCtrlPage, ValuesTheRegisterCannotHoldStopTheWrite) {
    Load(Image());
    Read();
    Load(Zeros());
    int tried = 0;
    for (const Refusal& r : kRefusals) {
        if (!page().GetDlgItem(r.ctrl)) continue;
        SCOPED_TRACE(r.message);
        ++tried;
        Read();  // every member back to a value that can go out
        ASSERT_TRUE(headless::Type(page(), r.ctrl, r.text));
        ClearRequests();
        headless::ClearMessageBoxes();
        Write();
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(headless::MessageBoxes()[0].text, r.message);
        EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
    }
    EXPECT_EQ(tried, C().cooling ? 10 : C().manualShown ? 6 : 5);
    EXPECT_EQ(Stored(), Zeros());
}

TEST_P(LcdCtrlPage, ListWithNothingChosenStopsTheWrite) {
    // Nothing read yet: the first list in exchange order names itself.
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择自整定"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));

    // After a read, one list without a choice (as a configuration file can leave it).
    Load(Image());
    Read();
    CRegMemberRef outtype = page().FindMember("outtype");
    ASSERT_NE(outtype.pInt, nullptr);
    *outtype.pInt = -1;
    page().UpdateData(FALSE);
    ClearRequests();
    headless::ClearMessageBoxes();
    Load(Zeros());
    Write();
    EXPECT_EQ(Boxes(), (std::vector<CString>{"请选择输出类型"}));
    EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
    EXPECT_EQ(Stored(), Zeros());
}

TEST_P(LcdCtrlPage, TextThatIsNotANumberEndsTheWrite) {
    const std::vector<Refusal> bad = {{1320, "1,5", "请输入一个数字。"}, {1311, "abc", "请输入一个整数。"}};
    Load(Image());
    Read();
    Load(Zeros());
    for (const Refusal& r : bad) {
        SCOPED_TRACE(r.text);
        Read();
        ASSERT_TRUE(headless::Type(page(), r.ctrl, r.text));
        ClearRequests();
        headless::ClearMessageBoxes();
        Write();
        EXPECT_EQ(Boxes(), (std::vector<CString>{r.message}));
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ModelCheckPdu(39)}));
    }
    EXPECT_EQ(Stored(), Zeros());
}

// Leaving the page with text that is not a number: the fields exchanged before it are taken,
// it and the fields after it keep their members (积分时间 comes before 比例带, 控制周期 after).
TEST_P(LcdCtrlPage, ExchangeStopsAtTheFieldThatIsNotANumber) {
    Load(Image());
    Read();
    ASSERT_TRUE(headless::Type(page(), 1318, "123"));
    ASSERT_TRUE(headless::Type(page(), 1320, "x"));
    ASSERT_TRUE(headless::Type(page(), 1311, "45"));
    EXPECT_FALSE(page().UpdateData(TRUE));
    EXPECT_EQ(*page().FindMember("I").pInt, 123);
    EXPECT_EQ(*page().FindMember("P").pFloat, 12.5f);
    EXPECT_EQ(*page().FindMember("pidtime").pInt, 200);
}

// The configuration files reach the members by their keys.
TEST_P(LcdCtrlPage, FileKeysReachTheirMembers) {
    std::vector<std::string> keys = {"ctrltype", "pidtime", "pidtype", "outtype", "zfzmode", "outlow",
                                     "outrange", "outtime", "P",       "I",       "D",       "alltime",
                                     "outdv",    "SF",      "Aut"};
    if (C().cooling)
        for (const char* k : {"HCmode", "outtype2", "outtime2", "P2", "I2", "D2", "SF2", "ffin", "ffk", "ffb"})
            keys.push_back(k);
    Load(Image());
    Read();
    const Regs r = Image();
    // Each key's member holds the value of its register.
    std::map<std::string, int> regOf = {{"ctrltype", 0}, {"pidtime", 1}, {"pidtype", 2}, {"outtype", 3},
                                        {"zfzmode", 4},  {"outlow", 5},  {"outrange", 7}, {"outtime", 9},
                                        {"P", 10},       {"I", 12},      {"D", 13},       {"alltime", 14},
                                        {"outdv", 15},   {"SF", 17},     {"Aut", C().autK}, {"HCmode", 18},
                                        {"outtype2", 19}, {"outtime2", 20}, {"P2", 21},   {"I2", 23},
                                        {"D2", 24},      {"SF2", 25},    {"ffin", 26},    {"ffk", 27},
                                        {"ffb", 29}};
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        CRegMemberRef m = page().FindMember(key.c_str());
        ASSERT_TRUE(m);
        const int k = regOf.at(key);
        if (m.pFloat) {
            EXPECT_EQ(*m.pFloat, AsFloat(r, k));
        } else {
            ASSERT_NE(m.pInt, nullptr);
            EXPECT_EQ(*m.pInt, r[static_cast<size_t>(k)]);
        }
    }
    EXPECT_FALSE(page().FindMember("HCmode") && !C().cooling);
}

// The template and the description were written apart: every control is there, of the kind
// its value needs, the lists hold their entries, nothing overlaps.
TEST_P(LcdCtrlPage, TemplateHoldsEveryControlWithItsEntriesWithoutOverlaps) {
    const DlgTemplate* t = FindDlgTemplate(page().GetTemplateId());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->caption, "控制参数");
    auto find = [t](int id) { return pagetest::FindControl(*t, id); };
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.label);
        const DlgControl* d = find(row.ctrl);
        if (!HasControl(row.ctrl)) {
            EXPECT_EQ(d, nullptr);
            continue;
        }
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->kind, row.kind == kList ? WndKind::ComboList : WndKind::Edit);
        if (row.kind != kList) continue;
        const std::vector<const char*>& entries = C().lists.at(row.ctrl);
        ASSERT_EQ(d->items.size(), entries.size());
        for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(d->items[i], entries[i]);
    }
    // Nothing more than the described controls, the labels and the heading.
    for (const DlgControl& k : t->controls)
        if (k.kind == WndKind::ComboList) {
            EXPECT_EQ(C().lists.count(k.id), 1u) << k.id;
        }
    pagetest::ExpectReadWriteButtons(*t);
    const DlgControl* heading = find(1514);
    EXPECT_EQ(heading != nullptr, C().loopSelect != 0);
    if (heading) {
        EXPECT_EQ(heading->text, "第一控制回路");
    }
    pagetest::ExpectControlsApart(*t);
}

std::string CaseName(const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(LcdCtrl, LcdCtrlPage, ::testing::ValuesIn(kCases), CaseName);

// ---- the four-loop pages: the loop index goes to the select register before the block ---------

class LcdCtrlLoops : public LcdCtrlPage {};

TEST_P(LcdCtrlLoops, EachLoopReadsAndWritesItsOwnRegisters) {
    for (int loop = 0; loop < 4; ++loop) Load(Image(loop), loop);
    for (int loop : {0, 3}) {
        SCOPED_TRACE(loop);
        SetLoop(loop);
        ClearRequests();
        Read();
        EXPECT_EQ(Pdus(), Exchange(BlockReadPdu(), loop));
        ExpectShown(Image(loop));

        for (int other = 0; other < 4; ++other) Load(Zeros(), other);
        ClearRequests();
        Write();
        EXPECT_EQ(Pdus(), Exchange(BlockWritePdu(Image(loop)), loop));
        for (int other = 0; other < 4; ++other) EXPECT_EQ(Stored(other), other == loop ? Image(loop) : Zeros());
        for (int other = 0; other < 4; ++other) Load(Image(other), other);
    }
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功", "写入成功"}));
}

TEST_P(LcdCtrlLoops, HeadingShowsTheLoopNameTheSheetGave) {
    CRegPage& p = page();
    if (C().cooling) {
        pages.mppid.m_strLoopName = "第四控制回路";
    } else {
        pages.mpid.m_strLoopName = "第四控制回路";
    }
    p.UpdateData(FALSE);
    EXPECT_EQ(Text(p, 1514), "第四控制回路");
}

INSTANTIATE_TEST_SUITE_P(LcdCtrl, LcdCtrlLoops, ::testing::Values(kCases[2], kCases[3]), CaseName);

// ---- NU00: the registers it shows no control for ----------------------------------------------

class LcdsPidCtrlHidden : public PageSimTest {
protected:
    CLcdsPidCtrlDlg page;
};

// Before any read the hidden manual mode goes out as 0xFF, nothing chosen (it cannot be
// chosen, so it must not stop a write); after a read the hidden values go back as read.
TEST_F(LcdsPidCtrlHidden, HiddenRegistersTravelWithoutStoppingTheWrite) {
    UseModel(TypeId::NU00);
    Show(page);
    ClearRequests();
    page.m_ctrltype = 2;
    page.m_pidtype = 0;
    page.m_outtype = 1;
    page.m_Aut = 0;
    page.UpdateData(FALSE);
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    Regs want(19, 0);
    want[0] = 2;
    want[3] = 1;
    want[4] = 0x00FF;
    EXPECT_EQ(sim.GetRegs(101, 19), want);
    EXPECT_EQ(page.m_zfzmode, -1);

    Regs hidden = want;
    hidden[4] = 1;
    hidden[14] = 180;
    PutFloat(hidden, 15, 0.7f);
    sim.SetRegs(101, hidden);
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(page.m_zfzmode, 1);
    EXPECT_EQ(page.m_alltime, 180);
    EXPECT_EQ(page.m_outdv, 0.7f);
    sim.SetRegs(101, Regs(19, 0));
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(sim.GetRegs(101, 19), hidden);
}

}  // namespace
