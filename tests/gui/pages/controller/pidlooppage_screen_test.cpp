// The loop pages of the regulating recorders and the ultra-thin regulators
// in the real configuration sheet under X, for each of the five types: a
// click on the tab shows the page, "读取" reads every loop from the simulated
// instrument, a value typed or picked in a widget goes out on "写入" and the
// instrument holds it, and "写入成功" is shown. Pictures are saved as
// loop_<page>_<type>.ppm in the build tree's pictures folder.
#include <gtest/gtest.h>

#include <string>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "platform/fltk/textcodec.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/sim/instrumentsim.h"
#include "tests/sim/modelbanks.h"

namespace {

struct LoopType {
    const char* name;
    TypeId model;
    int loops;
    bool ultraThin;
};

void PrintTo(const LoopType& t, std::ostream* os) { *os << t.name; }

class LoopPagesOnScreen : public SheetScreenTest, public ::testing::WithParamInterface<LoopType> {
protected:
    const char* WorkName() const override { return "looppagesscreen"; }

    int S() const { return GetParam().ultraThin ? 400 : 77; }                // loop select
    int CtrlI() const { return GetParam().ultraThin ? 413 : 87; }            // integral time, loop block
    int A() const { return GetParam().ultraThin ? 460 : 101; }               // alarm select
    int E() const { return GetParam().ultraThin ? 446 : 97; }                // segment select

    // Clicks "写入" and answers the message box; the text it showed.
    std::string Write(CWnd& page) {
        std::string shown;
        AnswerNextMessageBox(&shown);
        EXPECT_TRUE(ClickButton(page, 1022));
        return shown;
    }
    std::string Picture(const char* page) { return std::string("loop_") + page + "_" + GetParam().name + ".ppm"; }
};

TEST_P(LoopPagesOnScreen, EachLoopPageReadsEditsAndWrites) {
    const LoopType& t = GetParam();
    sim::InstrumentSim& inst = Instrument(t.model);
    for (int sel : {S(), E(), A()}) ASSERT_TRUE(sim::AddModelBank(inst, IndexOf(t.model), static_cast<uint16_t>(sel)));
    inst.SetItemReg(static_cast<uint16_t>(S()), t.loops - 1, static_cast<uint16_t>(CtrlI()), 300);
    inst.SetItemFloat(static_cast<uint16_t>(A()), 0, static_cast<uint16_t>(A() + 4), 12.5f, t.loops - 1);
    inst.SetItemFloat(static_cast<uint16_t>(E()), 35, static_cast<uint16_t>(E() + 1), 250.5f, 0);
    ASSERT_TRUE(OpenSheet(t.model));
    CSetCfgSheet& sheet = Sheet();
    const std::string done = fltkui::GbkToUtf8("写入成功");
    const std::string lastLoop = fltkui::GbkToUtf8(CString::Formatted("回路%d", t.loops).GetString());

    // Control page: the last loop's integral time, edited.
    CLoopPage& ctrl = t.ultraThin ? static_cast<CLoopPage&>(sheet.m_VH30CtrlDlg) : sheet.m_pidV16CtrlDlg;
    ASSERT_TRUE(ShowTab(sheet.GetPageIndex(&ctrl), ctrl));
    ASSERT_TRUE(ClickButton(ctrl, 1087));
    ASSERT_TRUE(ClickButton(ctrl, 1650 + t.loops - 1));
    EXPECT_EQ(StaticShows(ctrl, 1658), lastLoop);
    EXPECT_EQ(EditShows(ctrl, 1589), "300");
    ASSERT_TRUE(TypeInWidget(ctrl, 1589, "321"));
    EXPECT_EQ(Write(ctrl), done);
    EXPECT_EQ(inst.GetItemReg(static_cast<uint16_t>(S()), t.loops - 1, static_cast<uint16_t>(CtrlI())), 321);
    SaveShot(sheet, Picture("ctrl").c_str());

    // Alarm page: the last loop's first alarm value shown, its function picked.
    CPidV16AlmDlg& alm = sheet.m_pidV16AlmDlg;
    ASSERT_TRUE(ShowTab(sheet.GetPageIndex(&alm), alm));
    ASSERT_TRUE(ClickButton(alm, 1087));
    ASSERT_TRUE(ClickButton(alm, 1650 + t.loops - 1));
    EXPECT_EQ(EditShows(alm, 1677), "12.5");
    EXPECT_EQ(ListShows(alm, 1667), fltkui::GbkToUtf8("关闭"));
    ASSERT_TRUE(PickInWidget(alm, 1667, 1));
    EXPECT_EQ(Write(alm), done);
    EXPECT_EQ(inst.GetItemReg(static_cast<uint16_t>(A()), 0, static_cast<uint16_t>(A() + 1), t.loops - 1), 1);
    SaveShot(sheet, Picture("alarm").c_str());

    // Curve page: loop 1's last segment shown, its time edited.
    CLoopPage& curve = t.ultraThin ? static_cast<CLoopPage&>(sheet.m_VH30SVsDlg) : sheet.m_pidV16SVsCfg;
    ASSERT_TRUE(ShowTab(sheet.GetPageIndex(&curve), curve));
    ASSERT_TRUE(ClickButton(curve, 1087));
    EXPECT_EQ(EditShows(curve, 1228), "250.5");
    if (t.ultraThin) { EXPECT_EQ(EditShows(curve, 1103), "0"); }
    ASSERT_TRUE(TypeInWidget(curve, 1227, "90"));
    EXPECT_EQ(Write(curve), done);
    EXPECT_EQ(inst.GetItemReg(static_cast<uint16_t>(E()), 35, static_cast<uint16_t>(E() + 3), 0), 90);
    EXPECT_FLOAT_EQ(inst.GetItemFloat(static_cast<uint16_t>(E()), 35, static_cast<uint16_t>(E() + 1), 0), 250.5f);
    fltkui::Screenshot shot = SaveShot(sheet, Picture("curve").c_str());
    ExpectLabelsDraw(shot, curve, 8 + 36);
}

INSTANTIATE_TEST_SUITE_P(Types, LoopPagesOnScreen,
                         ::testing::Values(LoopType{"XF00", TypeId::XF00, 8, false}, LoopType{"XF00C", TypeId::XF00C, 8, false},
                                           LoopType{"VB30", TypeId::VB30, 1, true}, LoopType{"VE30", TypeId::VE30, 2, true},
                                           LoopType{"VH30", TypeId::VH30, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
