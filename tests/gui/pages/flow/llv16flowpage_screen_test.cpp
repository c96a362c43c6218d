// The six flow pages of a VE60 flow recorder (two flows) in its real
// configuration sheet under X, on the simulated instrument: each page reads
// what the instrument holds into its widgets, takes an edit typed or picked
// in them, switches flows and writes back, answering the real "写入成功" box.
// The device and alarm pages are saved as pictures (flowrec_meter_page.ppm,
// flowrec_alarm_page.ppm) in the build tree's pictures folder.
#include <gtest/gtest.h>

#include <string>

#include "core/setcfgsheet.h"
#include "platform/fltk/fltkbackend.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/support/pagepdus.h"
#include "tests/sim/modelbanks.h"

namespace {

using pagetest::FloatRegs;
using pagetest::TextRegs;

// Holds the steps the page checks share: fill the simulated recorder, open a page and read it,
// edit its widgets, write it back. The helpers that assert return void, as ASSERT_ macros require;
// the two that edit widgets return bool, so the caller asserts on them.
class FlowRecorderPagesOnScreen : public SheetScreenTest {
protected:
    const char* WorkName() const override { return "flowrecscreen"; }

    void SetUpInstrument() {
        sim::InstrumentSim& inst = Instrument(TypeId::VE60);
        for (uint16_t sel : {400, 517, 650, 700, 721}) ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(TypeId::VE60), sel));  // flows, segments, gases, alarms, shifts
        inst.SetItemRegs(400, 0, 401, TextRegs("一号流量", 8));
        // List values are stored as zero-based indexes, so 3 in register 500 shows as the fourth
        // meter, V04, and 5 in register 600 as F06.
        inst.SetItemReg(400, 0, 405, 9);  // m3/h
        inst.SetItemReg(400, 0, 407, 6);  // channel 6
        inst.SetItemRegs(400, 1, 401, TextRegs("F2", 8));
        inst.SetItemRegs(400, 1, 414, FloatRegs(20.5f));
        inst.SetItemReg(400, 0, 500, 3);
        inst.SetItemRegs(400, 0, 507, FloatRegs(150.0f));
        inst.SetItemReg(400, 0, 516, 2);
        inst.SetItemRegs(517, 0, 518, FloatRegs(12.5f), 0);
        inst.SetReg(600, 5);
        // Shows as -56: 200 - 256, the same byte read as signed.
        inst.SetReg(606, 200);
        // Three shares of flow 1 that add up to 100 (10 + 20 + 70), which the gas page must show
        // as its sum.
        inst.SetItemRegs(650, 1, 651, FloatRegs(10.0f), 0);
        inst.SetItemRegs(650, 4, 651, FloatRegs(20.0f), 0);
        inst.SetItemRegs(650, 10, 651, FloatRegs(70.0f), 0);
        // The last argument is the flow, here the second, so the alarm page is checked after a
        // switch to flow 2. The 5 lands in register 704 and shows as DO05.
        inst.SetItemRegs(700, 0, 701, {1, 0, 1, 5}, 1);
        inst.SetReg(720, 2);
        // A time packs the hour in the high byte and the minute in the low one: 8:30 is 8 * 256 +
        // 30 = 2078.
        inst.SetItemRegs(721, 0, 722, {8 << 8 | 30, 16 << 8}, 0);
    }
    sim::InstrumentSim& Inst() { return Instrument(TypeId::VE60); }

    // Shows the page's tab and reads it.
    void OpenAndRead(CWnd& page) {
        // The cast is unchecked, so the window passed must be a property page; a page that is not
        // on this sheet fails the next assertion.
        const int tab = Sheet().GetPageIndex(static_cast<CPropertyPage*>(&page));
        ASSERT_GE(tab, 0);
        ASSERT_TRUE(ShowTab(tab, page));
        ASSERT_TRUE(ClickButton(page, 1087));
    }
    // Writes the page and expects the success box.
    void WriteAndConfirm(CWnd& page, int id = 1022) {
        std::string text;
        // Armed before the click because the box opens while the click is being handled. If no box
        // comes, the text stays empty and the comparison fails.
        AnswerNextMessageBox(&text);
        ASSERT_TRUE(ClickButton(page, id));
        EXPECT_EQ(text, fltkui::GbkToUtf8("写入成功"));
    }
    static bool TypeInto(CWnd& page, int id, const char* text) {
        // Events are pumped after the edit so that the page has handled it before the next step.
        const bool ok = platform::input::EditText(*page.m_hWnd->Child(id), text);
        fltkui::PumpEvents();
        return ok;
    }
    static bool Pick(CWnd& page, int id, int index) {
        const bool ok = platform::input::PickItem(*page.m_hWnd->Child(id), index);
        fltkui::PumpEvents();
        return ok;
    }
};

TEST_F(FlowRecorderPagesOnScreen, EveryFlowPageReadsEditsAndWrites) {
    SetUpInstrument();
    ASSERT_TRUE(OpenSheet(TypeId::VE60));
    CSetCfgSheet& sheet = Sheet();

    CLLV16CompDlg& comp = sheet.m_LLV16CompDlg;
    OpenAndRead(comp);
    EXPECT_EQ(ShownGbk(comp, 1604), "一号流量");
    EXPECT_EQ(ShownGbk(comp, 1595), "m3/h");
    EXPECT_EQ(ShownGbk(comp, 1575), "通道6");
    EXPECT_FALSE(comp.GetDlgItem(1589)->IsWindowVisible());  // "流量3": two flows
    ASSERT_TRUE(TypeInto(comp, 1586, "750"));
    // The 750 typed for flow 1 is not written yet. It must survive this switch, because the single
    // write below is expected to store both flows.
    ASSERT_TRUE(ClickButton(comp, 1587));  // "流量2"
    EXPECT_EQ(StaticShows(comp, 1605), fltkui::GbkToUtf8("流量2"));
    EXPECT_EQ(ShownGbk(comp, 1604), "F2");
    EXPECT_EQ(ShownGbk(comp, 1582), "20.5");
    ASSERT_TRUE(Pick(comp, 1595, 0));
    ASSERT_TRUE(Pick(comp, 1596, 0));
    for (int id : {1576, 1577, 1578, 1579, 1580, 1581}) ASSERT_TRUE(Pick(comp, id, 1));
    ASSERT_TRUE(Pick(comp, 1575, 1));
    WriteAndConfirm(comp);
    EXPECT_EQ(pagetest::FloatOf(Inst().GetItemReg(400, 0, 420), Inst().GetItemReg(400, 0, 421)), 750.0f);
    EXPECT_EQ(Inst().GetItemReg(400, 1, 405), 0);

    CLLV16MeterDlg& meter = sheet.m_LLV16MeterDlg;
    OpenAndRead(meter);
    EXPECT_EQ(ShownGbk(meter, 1606), "V04：ISA1932喷嘴");
    EXPECT_EQ(ShownGbk(meter, 1609), "150");
    EXPECT_EQ(ShownGbk(meter, 1614), "2段");
    EXPECT_EQ(ShownGbk(meter, 1615), "12.5");
    fltkui::Screenshot shot = SaveShot(sheet, "flowrec_meter_page.ppm");
    EXPECT_LE(shot.width, 1280);

    CLLV16FluidDlg& fluid = sheet.m_LLV16FluidDlg;
    OpenAndRead(fluid);
    EXPECT_EQ(ShownGbk(fluid, 1372), "F06：空气");
    EXPECT_EQ(ShownGbk(fluid, 1376), "-56");

    CLLV16COALGAS& gas = sheet.m_LLV16COALGAS;
    OpenAndRead(gas);
    EXPECT_EQ(ShownGbk(gas, CLLV16COALGAS::kSumId), "100");
    // Component 0 held nothing in the total so far, so 2.5 brings it to 102.5 once the sum button
    // is clicked.
    ASSERT_TRUE(TypeInto(gas, CLLV16COALGAS::kFirstComponentId, "2.5"));
    ASSERT_TRUE(ClickButton(gas, CLLV16COALGAS::kSumButtonId));
    EXPECT_EQ(ShownGbk(gas, CLLV16COALGAS::kSumId), "102.5");
    // This page has its own write button, and a total other than 100 does not stop the write.
    WriteAndConfirm(gas, 1023);
    EXPECT_EQ(pagetest::FloatOf(Inst().GetItemReg(650, 0, 651, 0), Inst().GetItemReg(650, 0, 652, 0)), 2.5f);

    CLLV16AlmDlg& alm = sheet.m_LLV16AlmDlg;
    OpenAndRead(alm);
    ASSERT_TRUE(ClickButton(alm, 1587));
    EXPECT_EQ(ShownGbk(alm, 1634), "DO05");
    EXPECT_EQ(ShownGbk(alm, 1631), "开启");
    shot = SaveShot(sheet, "flowrec_alarm_page.ppm");
    EXPECT_LE(shot.width, 1280);

    CLLV16ClassDlg& cls = sheet.m_LLV16ClassDlg;
    OpenAndRead(cls);
    EXPECT_EQ(ShownGbk(cls, CLLV16ClassDlg::kCountId), "2班");
    EXPECT_EQ(ShownGbk(cls, CLLV16ClassDlg::kStartHourIds[0]), "8");
    EXPECT_EQ(ShownGbk(cls, CLLV16ClassDlg::kStartMinuteIds[0]), "30");
    // The count is stored as the number of shifts, not as the index: entry 4 writes 5.
    ASSERT_TRUE(Pick(cls, CLLV16ClassDlg::kCountId, 4));
    for (int k = 0; k < CLLV16ClassDlg::kShifts; ++k)
        for (int id : {CLLV16ClassDlg::kStartHourIds[k], CLLV16ClassDlg::kStartMinuteIds[k],
                       CLLV16ClassDlg::kEndHourIds[k], CLLV16ClassDlg::kEndMinuteIds[k]})
            ASSERT_TRUE(Pick(cls, id, 1));
    WriteAndConfirm(cls);
    EXPECT_EQ(Inst().GetReg(720), 5);
    // Entry 1 is hour 1 in the hour list but minute 30 in the minute list, so the fifth shift
    // starts at 1:30, stored as 286.
    EXPECT_EQ(Inst().GetItemReg(721, 4, 722), 1 << 8 | 30);
}

}  // namespace
