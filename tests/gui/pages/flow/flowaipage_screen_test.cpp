// The flow meters' input, alarm, output, gas-composition and system pages
// on the real configuration sheets of the NW00, GK00 and GK30 under X: each
// page's tab opens as the operator clicks it, "读取" shows what the simulated
// instrument holds, a value typed goes out with "写入" and the instrument
// holds it, and the page fits a common screen with its labels drawn. The
// pictures are saved as flowmeter_<type>_<page>.ppm in the directory the
// test starts in.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/setcfgsheet.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/sim/instrumentsim.h"
#include "tests/sim/modelbanks.h"

namespace {

// A page of a sheet and the float the test reads, edits and writes: register reg, behind
// select register sel (0: none; the type's bank there) at item `item`, shown in edit ctrl.
struct FlowTab {
    const char* name;
    std::function<CRegPage&(CSetCfgSheet&)> page;
    int writeId;
    int sel;
    int item, reg, ctrl;
};

struct TypeCase {
    const char* name;
    TypeId model;
    std::vector<FlowTab> tabs;
};

FlowTab Ai() { return {"ai", [](CSetCfgSheet& s) -> CRegPage& { return s.m_mfAiDlg; }, 1023, 40, 3, 47, 1022}; }
FlowTab LlAlm() { return {"alm", [](CSetCfgSheet& s) -> CRegPage& { return s.m_lcdLLAlmDlg; }, 1022, 60, 5, 65, 1280}; }
FlowTab Ao() { return {"ao", [](CSetCfgSheet& s) -> CRegPage& { return s.m_mfAoDlg; }, 1022, 67, 3, 76, 1305}; }
FlowTab Sys() { return {"sys", [](CSetCfgSheet& s) -> CRegPage& { return s.m_mfSysDlg; }, 1022, 0, 0, 80, 1301}; }
FlowTab Coal() { return {"coalgas", [](CSetCfgSheet& s) -> CRegPage& { return s.m_dlgCoalGas; }, 1023, 0, 0, 193, 1540}; }

const std::vector<TypeCase> kTypes = {
    {"nw00",
     TypeId::NW00,
     {{"alm", [](CSetCfgSheet& s) -> CRegPage& { return s.m_MF3AlmDlg; }, 1022, 60, 1, 63, 1270},
      {"ao", [](CSetCfgSheet& s) -> CRegPage& { return s.m_MF3AoDlg; }, 1022, 67, 1, 72, 1293},
      Coal(),
      {"sys", [](CSetCfgSheet& s) -> CRegPage& { return s.m_MF3SysDlg; }, 1022, 0, 0, 80, 1301}}},
    {"gk00", TypeId::GK00, {Ai(), LlAlm(), Ao(), Coal(), Sys()}},
    {"gk30",
     TypeId::GK30,
     {Ai(), LlAlm(), Ao(), {"naturalgas", [](CSetCfgSheet& s) -> CRegPage& { return s.m_dlgFluidGasX; }, 1023, 0, 0, 199, 1543},
      Sys()}},
};

void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.name; }

class FlowMeterPagesOnScreen : public SheetScreenTest, public ::testing::WithParamInterface<TypeCase> {
protected:
    const char* WorkName() const override { return "flowmeterscreen"; }
};

bool TypeInto(CWnd& page, int id, const char* text) {
    const bool ok = platform::input::EditText(*page.m_hWnd->Child(id), text);
    fltkui::PumpEvents();
    return ok;
}

TEST_P(FlowMeterPagesOnScreen, EveryPageReadsEditsAndWrites) {
    const TypeCase& c = GetParam();
    sim::InstrumentSim& inst = Instrument(c.model);
    for (const FlowTab& t : c.tabs) {
        if (t.sel) {
            ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(c.model), static_cast<uint16_t>(t.sel)));
            inst.SetItemFloat(static_cast<uint16_t>(t.sel), t.item, static_cast<uint16_t>(t.reg), 12.5f);
        } else {
            inst.SetFloat(static_cast<uint16_t>(t.reg), 12.5f);
        }
    }
    ASSERT_TRUE(OpenSheet(c.model));
    CSetCfgSheet& sheet = Sheet();
    for (const FlowTab& t : c.tabs) {
        SCOPED_TRACE(t.name);
        CRegPage& page = t.page(sheet);
        const int tab = sheet.GetPageIndex(&page);
        ASSERT_GE(tab, 0);
        ASSERT_TRUE(ShowTab(tab, page));
        ASSERT_TRUE(ClickButton(page, 1087));
        EXPECT_EQ(EditShows(page, t.ctrl), "12.5");
        ASSERT_TRUE(TypeInto(page, t.ctrl, "7.25"));
        {
            MessageBoxAnswers answer;
            ASSERT_TRUE(ClickButton(page, t.writeId));
            ASSERT_EQ(answer.Texts().size(), 1u);
            EXPECT_EQ(answer.Texts()[0], fltkui::GbkToUtf8("写入成功"));
        }
        const float held = t.sel ? inst.GetItemFloat(static_cast<uint16_t>(t.sel), t.item, static_cast<uint16_t>(t.reg))
                                 : inst.GetFloat(static_cast<uint16_t>(t.reg));
        EXPECT_EQ(held, 7.25f);
        fltkui::Screenshot shot = Picture((std::string("flowmeter_") + c.name + "_" + t.name + ".ppm").c_str());
        ExpectLabelsDraw(shot, page, 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Types, FlowMeterPagesOnScreen, ::testing::ValuesIn(kTypes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
