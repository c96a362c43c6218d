// What the LCD alarm and output pages change by instrument type: the
// recorders' input lists and the NS00's missing fourth output, the
// multi-loop pages' control-output entry, the NU00's hidden contact inputs,
// and the places the configuration sheet gives these pages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/types/typerow.h"
#include "core/setcfgsheet.h"
#include "pages/lcd/lcdjlyalmcfg.h"
#include "pages/lcd/lcdjlyaocfgdlg.h"
#include "pages/lcd/lcdmpidaodlg.h"
#include "pages/lcd/lcdspidalmdlg.h"
#include "platform/headless.h"
#include "tests/support/pagesimfixture.h"
#include "tests/sim/modelbanks.h"

namespace {

using Pdu = std::vector<uint8_t>;

// A missing control and an empty list both give an empty vector. The callers compare with lists
// that have entries, so either case fails there.
std::vector<CString> Entries(CWnd& page, int id) {
    CWnd* w = page.GetDlgItem(id);
    return w && w->m_hWnd ? w->m_hWnd->items : std::vector<CString>{};
}

// A control that does not exist counts as not visible, so a false result alone does not prove that
// the page hid it.
bool Visible(CWnd& page, int id) {
    CWnd* w = page.GetDlgItem(id);
    return w && w->m_hWnd && w->m_hWnd->visible;
}

uint16_t FloatLo(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return static_cast<uint16_t>(u & 0xFFFF);
}
uint16_t FloatHi(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return static_cast<uint16_t>(u >> 16);
}

// Adds nothing to the base fixture. The tests create their own pages, because a page has to be
// opened after its model is set and some tests go through several models.
class LcdPageByType : public PageSimTest {};

TEST_F(LcdPageByType, RecorderAlarmInputsAreTheRecordersInputs) {
    for (auto [model, inputs] : {std::pair{TypeId::NS00, 3}, std::pair{TypeId::GA00, 4}}) {
        SCOPED_TRACE(IndexOf(model));
        CLcdJlyAlmCfg page;
        UseModel(model);
        // The last input the type has, set before the window exists: index 2 for three inputs, 3
        // for four. Refilling a list loses its selection, so the page must restore it from this
        // member.
        page.m_almchan[5] = inputs - 1;
        // Declared after the page, so it is destroyed before the page it points to.
        CPropertySheet sheet("参数设置");
        page.SetMainDlg(&main);
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.Create());
        std::vector<CString> want;
        for (int n = 1; n <= inputs; ++n) want.push_back(CString::Formatted("%d", n));
        for (int i = 0; i < 6; ++i) EXPECT_EQ(Entries(page, 1257 + i), want) << "contact " << i + 1;
        // 1262 is the list of the sixth contact, 1257 + 5, matching m_almchan[5].
        EXPECT_EQ(Selection(page, 1262), inputs - 1);  // shown again after the lists were refilled
        sheet.DestroyWindow();
    }
}

class Ns00Outputs : public PageSimTest {
protected:
    void SetUp() override {
        PageSimTest::SetUp();
        UseModel(TypeId::NS00);
        // The NS00 has three outputs; a fourth item holds values to show the page leaves it alone.
        sim.AddSelectBank(62, 6, 4);
        // Input code 1, type code 3, then the floats 2.0 and 0.0, the same for the four items.
        for (int i = 0; i < 4; ++i) sim.SetItemRegs(62, i, 63, {1, 3, FloatLo(2.0f), FloatHi(2.0f), 0, 0});
        // The fourth output as a configuration file left it.
        page.m_signal[3] = 3;
        page.m_type[3] = -1;  // nothing chosen: no refusal, the output is not written
        // These differ from the 2.0 and 0.0 in the instrument. A read that touched the fourth
        // output would change the members, and a write that touched it would change the registers,
        // so both mistakes are seen.
        page.m_outlow[3] = 9.5f;
        page.m_outrange[3] = 20.0f;
        Show(page);
        ClearRequests();
    }
    CLcdJlyAoCfgDlg page;
};

TEST_F(Ns00Outputs, FourthOutputIsHiddenAndNeitherReadNorWritten) {
    // The controls of the fourth output: input list, label, type list and the two edits. The next
    // line checks those of the first output, so that a page that shows nothing at all does not
    // pass.
    for (int id : {1289, 1717, 1285, 1296, 1297}) EXPECT_FALSE(Visible(page, id)) << id;
    for (int id : {1286, 1282, 1290, 1291}) EXPECT_TRUE(Visible(page, id)) << id;
    for (int id : {1286, 1287, 1288}) EXPECT_EQ(Entries(page, id), (std::vector<CString>{"1", "2", "3"})) << id;

    ASSERT_TRUE(headless::Click(page, 1087));
    ASSERT_TRUE(headless::Click(page, 1022));
    std::vector<Pdu> pdus = Pdus();
    // Read: a type check and three pairs of select and window. Write: another type check and one
    // request per output. That makes eleven.
    ASSERT_EQ(pdus.size(), 1u + 6u + 1u + 3u);
    // In a function 0x10 request bytes 1 and 2 are the start register and bytes 6 and 7 the first
    // value, here the item number counted from 0. Read requests have five bytes, so the size test
    // keeps p[7] in range.
    for (const Pdu& p : pdus) EXPECT_FALSE(p.size() > 7 && p[2] == 62 && p[7] == 3) << "request for output 4";
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(page.m_signal[3], 3);
    EXPECT_EQ(page.m_type[3], -1);
    EXPECT_EQ(page.m_outlow[3], 9.5f);
    EXPECT_EQ(page.m_outrange[3], 20.0f);
    EXPECT_EQ(sim.GetItemRegs(62, 3, 63, 6), (std::vector<uint16_t>{1, 3, FloatLo(2.0f), FloatHi(2.0f), 0, 0}));
}

// Counterpart of the NS00 test: the same ids are visible here, which proves that they exist in the
// template and that the type alone decides about hiding them.
TEST_F(LcdPageByType, Ga00ShowsItsFourthOutput) {
    CLcdJlyAoCfgDlg page;
    UseModel(TypeId::GA00);
    Show(page);
    for (int id : {1289, 1717, 1285, 1296, 1297}) EXPECT_TRUE(Visible(page, id)) << id;
    EXPECT_EQ(Text(page, 1717), "输出4");
    for (int id : {1286, 1287, 1288, 1289}) EXPECT_EQ(Entries(page, id), (std::vector<CString>{"1", "2", "3", "4"}));
}

TEST_F(LcdPageByType, MultiLoopOutputsOfferTheirControlOutput) {
    for (TypeId model : {TypeId::GC00, TypeId::GF00}) {
        SCOPED_TRACE(IndexOf(model));
        CLcdMPidAoDlg page;
        UseModel(model);
        // The fifth entry, index 4, is the one that depends on the type. The selection can only
        // appear if the page fills the list first and applies the member afterwards.
        page.m_signal[2] = 4;  // read or loaded before the page was first shown
        page.m_signal[3] = 9;  // a code the list lacks
        CPropertySheet sheet("参数设置");
        page.SetMainDlg(&main);
        sheet.AddPage(&page);
        ASSERT_TRUE(sheet.Create());
        for (int i = 0; i < 4; ++i) {
            std::vector<CString> want = {"输入1变送", "输入2变送", "输入3变送", "输入4变送"};
            // On the GF00 the entry carries the number of its own output, so the four lists
            // differ; on the GC00 they are identical.
            want.push_back(model == TypeId::GF00 ? CString::Formatted("回路%d控制", i + 1) : CString("控制输出"));
            EXPECT_EQ(Entries(page, 1286 + i), want) << "output " << i + 1;
        }
        EXPECT_EQ(Selection(page, 1288), 4);
        // Code 9 is past the five entries, so nothing is selected. Output 1 below was never set
        // and shows the same.
        EXPECT_EQ(Selection(page, 1289), -1);
        EXPECT_EQ(Selection(page, 1286), -1);
        sheet.DestroyWindow();
    }
}

TEST_F(LcdPageByType, Nu00ContactInputsStartAtZeroAndTravelUnshown) {
    CLcdsPidAlmDlg page;
    UseModel(TypeId::NU00);
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::NU00), 55));
    Show(page);
    // The page has no control for the contact inputs, yet their registers are part of each write,
    // so the members must hold a usable value by themselves.
    EXPECT_EQ(page.GetDlgItem(1257), nullptr);
    EXPECT_EQ(page.GetDlgItem(1258), nullptr);
    ASSERT_TRUE(headless::Pick(page, 1263, 1));
    ASSERT_TRUE(headless::Pick(page, 1264, 10));
    // Nonzero on purpose: the zeros found after the write must then come from the page and not
    // from an untouched register.
    sim.SetItemReg(55, 0, 56, 9);
    sim.SetItemReg(55, 1, 56, 9);
    // No read came before. An input starting at -1 would count as not chosen and stop the write
    // with a message about a list the user cannot see, so it starts at 0.
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"写入成功"}));
    EXPECT_EQ(sim.GetItemRegs(55, 0, 56, 2), (std::vector<uint16_t>{0, 1}));
    EXPECT_EQ(sim.GetItemRegs(55, 1, 56, 2), (std::vector<uint16_t>{0, 10}));

    sim.SetItemReg(55, 1, 56, 0x0102);
    ASSERT_TRUE(headless::Click(page, 1087));
    EXPECT_EQ(page.m_almchan[0], 0);
    // Only the low byte of 0x0102 is kept, and the write below stores it with a zero high byte.
    EXPECT_EQ(page.m_almchan[1], 2);
    ASSERT_TRUE(headless::Click(page, 1022));
    EXPECT_EQ(sim.GetItemReg(55, 1, 56), 2);
}

// The sheet puts the alarm page second and the output page third, and they reach the
// instrument through it.
TEST_F(LcdPageByType, SheetGivesTheAlarmAndOutputPagesTheirPlaces) {
    // The pages are members of the sheet and a new sheet is built for each type, so the table
    // holds functions that pick the page out of a given sheet.
    struct Place {
        TypeId model;
        CPropertyPage* (*alarm)(CSetCfgSheet&);
        CPropertyPage* (*output)(CSetCfgSheet&);
    };
    const Place places[] = {
        {TypeId::NS00, [](CSetCfgSheet& s) -> CPropertyPage* { return &s.m_lcdJlyAlmCfg; },
         [](CSetCfgSheet& s) -> CPropertyPage* { return &s.m_lcdJlyAoCfgDlg; }},
        {TypeId::NU00, [](CSetCfgSheet& s) -> CPropertyPage* { return &s.m_lcdsPidAlmDlg; },
         [](CSetCfgSheet& s) -> CPropertyPage* { return &s.m_lcdsPidAoDlg; }},
        {TypeId::GA00, [](CSetCfgSheet& s) -> CPropertyPage* { return &s.m_lcdJlyAlmCfg; },
         [](CSetCfgSheet& s) -> CPropertyPage* { return &s.m_lcdJlyAoCfgDlg; }},
        {TypeId::GC00, [](CSetCfgSheet& s) -> CPropertyPage* { return &s.m_lcdMPidAlmDlg; },
         [](CSetCfgSheet& s) -> CPropertyPage* { return &s.m_lcdMPidAoDlg; }},
        {TypeId::GE00, [](CSetCfgSheet& s) -> CPropertyPage* { return &s.m_lcdPidAlmDlg; },
         [](CSetCfgSheet& s) -> CPropertyPage* { return &s.m_lcdPidAoDlg; }},
        {TypeId::GF00, [](CSetCfgSheet& s) -> CPropertyPage* { return &s.m_lcdMPidAlmDlg; },
         [](CSetCfgSheet& s) -> CPropertyPage* { return &s.m_lcdMPidAoDlg; }},
        {TypeId::GH00, [](CSetCfgSheet& s) -> CPropertyPage* { return &s.m_lcdManAlmDlg; },
         [](CSetCfgSheet& s) -> CPropertyPage* { return &s.m_lcdManAoDlg; }},
        {TypeId::GK20, [](CSetCfgSheet& s) -> CPropertyPage* { return &s.m_lcdRjyAlmDlg; },
         [](CSetCfgSheet& s) -> CPropertyPage* { return &s.m_lcdRjyAoDlg; }},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(IndexOf(p.model));
        UseModel(p.model);
        // Which pages the sheet holds is settled in its constructor: GetPage is asked here without
        // Create. Indexes count from 0, so 1 is the second tab.
        CSetCfgSheet sheet(CString(TypeRowOf(p.model).name), &main, 0);
        EXPECT_EQ(sheet.GetPage(1), p.alarm(sheet));
        EXPECT_EQ(sheet.GetPage(2), p.output(sheet));
    }

    UseModel(TypeId::GE00);
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::GE00), 55));
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::GE00), 62));
    // Item 5 is the sixth contact, and register 57 its alarm type, shown in list 1268 (1263 + 5).
    sim.SetItemReg(55, 5, 57, 10);
    // Item 3 is the fourth output. Its second float starts at register 67 and is shown in edit
    // 1297.
    sim.SetItemFloat(62, 3, 67, 100.0f);
    CSetCfgSheet sheet(CString(TypeRowOf(TypeId::GE00).name), &main, 0);
    ASSERT_TRUE(sheet.Create());
    // A property page normally gets its window when its tab is first chosen, so the tab must be
    // selected before the page's button is clicked.
    ASSERT_TRUE(headless::SelectTab(sheet, 1));
    ASSERT_TRUE(headless::Click(sheet.m_lcdPidAlmDlg, 1087));
    EXPECT_EQ(Selection(sheet.m_lcdPidAlmDlg, 1268), 10);
    ASSERT_TRUE(headless::SelectTab(sheet, 2));
    ASSERT_TRUE(headless::Click(sheet.m_lcdPidAoDlg, 1087));
    EXPECT_EQ(Text(sheet.m_lcdPidAoDlg, 1297), "100");
    EXPECT_TRUE(Boxes().empty());
    sheet.DestroyWindow();
}

}  // namespace
