// The simulator program's instrument as a person uses it: started for a type (and a firmware),
// the tool's main window on COM1 with the type and a version chosen, Enter for the calibration
// sheet, and the 0-5 V page calibrated by hand: 开始, the low, the high and the check point,
// 标定, 写入.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "tests/sim/auxsim.h"
#include "tests/sim/simprogram.h"
#include "tests/support/tempworkdir.h"
#include "tests/support/typearg.h"

namespace {

TEST(SimProgramFirmware, TheTypesNewestUnlessNamed) {
    struct Case {
        TypeArg model;
        const char* named;
        const char* plays;
        bool old;
    };
    const Case cases[] = {
        {TypeId::RD01, "", "V4.00", true},   {TypeId::LJ00, "", "V4.00", true},
        {TypeId::RB00, "", "V5.00", false},  {TypeId::RB00, "V4.00", "V4.00", true},
        {TypeId::RB00, "V5.00", "V5.00", false}, {TypeId::KM00, "", "V1.00", true},
        {TypeId::NU00, "", "V1.00", false},  // a 32-bit type: its readings keep their sign
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("model " + std::to_string(c.model) + " " + c.named);
        sim::SimProgram program(c.model, 1, c.named);
        EXPECT_EQ(program.Firmware(), c.plays);
        EXPECT_EQ(program.OldFirmware(), c.old);
    }
    EXPECT_TRUE(sim::HasFirmware(IndexOf(TypeId::RB00), "V4.00"));
    EXPECT_FALSE(sim::HasFirmware(IndexOf(TypeId::RD01), "V5.00"));
    EXPECT_FALSE(sim::HasFirmware(IndexOf(TypeId::RD01), ""));
}

struct HandCase {
    TypeArg model;
    const char* firmware;  // --firmware; empty: the program's default
    const char* version;   // chosen in the main window; empty: the one it selects
    bool wired;            // the wiring test passes
    int range, low;        // what 写入 sends
};

void PrintTo(const HandCase& c, std::ostream* os) {
    *os << "model " << c.model << " firmware '" << c.firmware << "' version '" << c.version << "'";
}

class SimProgramSheet : public ::testing::Test {
protected:
    void SetUp() override {
        headless::Install();
        m_work.emplace("simprogram");
        ASSERT_TRUE(m_work->Ok());
    }
    void TearDown() override {
        if (m_main) m_main->DestroyWindow();
        m_main.reset();
        headless::Install();
        m_work.reset();
    }

    static bool Click(CWnd& page, int id) {
        WndState* ctl = page.m_hWnd ? page.m_hWnd->Child(id) : nullptr;
        return ctl && platform::input::Click(*ctl);
    }

    // The program's instrument on COM1; in the main window the type and the version (empty:
    // the one the window selects) chosen, then Enter: the calibration sheet.
    CBiaoDingSheet* OpenSheet(sim::SimProgram& program, TypeArg model, const char* version) {
        if (program.Instrument().StartPty().empty() || !program.Instrument().LinkCom(1, m_work->Path() + "/data"))
            return nullptr;
        m_main = std::make_unique<CMainDlg>();
        if (!m_main->Create() || !platform::input::PickItem(*m_main->m_hWnd->Child(1100), model)) return nullptr;
        if (*version) {
            const int v = m_main->m_cbVersion.FindStringExact(-1, version);
            if (v < 0 || !platform::input::PickItem(*m_main->m_hWnd->Child(1036), v)) return nullptr;
        }
        if (!platform::input::Key(*m_main->m_hWnd, VK_RETURN) || !m_main->m_pCalSheet) return nullptr;
        return m_main->m_pCalSheet.get();
    }

    std::optional<TempWorkDir> m_work;
    std::unique_ptr<CMainDlg> m_main;
};

class HandCalibration : public SimProgramSheet, public ::testing::WithParamInterface<HandCase> {};

TEST_P(HandCalibration, SamplesLowHighCheckAndWrites) {
    const HandCase& c = GetParam();
    sim::SimProgram program(c.model, 1, c.firmware);
    CBiaoDingSheet* opened = OpenSheet(program, c.model, c.version);
    ASSERT_TRUE(opened && opened->m_hWnd);
    CBiaoDingSheet& sheet = *opened;
    const int tab = sheet.GetPageIndex(&sheet.m_dlg5v);
    ASSERT_GE(tab, 0);
    ASSERT_TRUE(platform::input::SelectTab(*sheet.m_hWnd, tab));

    CDlg5v& page = sheet.m_dlg5v;
    headless::ClearMessageBoxes();
    for (int id : {1073, 1001, 1024, 1030, 1031, 1022}) ASSERT_TRUE(Click(page, id)) << id;
    EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{});
    EXPECT_EQ(program.Cal().TypeSets().size(), 2u);  // 开始 and 写入
    const std::vector<sim::CalSim::Write> writes = program.Cal().Writes();
    if (c.wired) {
        EXPECT_EQ(page.m_strWiringStatus, CString());
        EXPECT_EQ(page.m_strWriteStatus, CString("成功"));
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].first, c.range);
        EXPECT_EQ(writes[0].second, c.low);
        EXPECT_EQ(page.m_fError, 0.04749774932861328f);
    } else {
        EXPECT_EQ(page.m_strWiringStatus, CString("接反"));
        EXPECT_EQ(page.m_strWriteStatus, CString());
        EXPECT_TRUE(writes.empty());
    }
    program.Instrument().Stop();
}

INSTANTIATE_TEST_SUITE_P(
    Types, HandCalibration,
    ::testing::Values(
        // A type of the old firmware only plays it; the tool offers only "V4.00".
        HandCase{TypeId::RD01, "", "", true, -20102, -101},
        HandCase{TypeId::RF00_50, "", "", true, -20102, -101},
        // A type of both: "V4.00" when named, in the tool too; else the newer one.
        HandCase{TypeId::RB00, "V4.00", "V4.00", true, -20102, -101},
        HandCase{TypeId::RB00, "", "", true, 20102, 101},
        // The tool told another firmware than the instrument runs finds the wiring reversed.
        HandCase{TypeId::RB00, "", "V4.00", false, 0, 0},
        HandCase{TypeId::RB00, "V4.00", "V5.00", false, 0, 0},
        // A 32-bit type measures with one sign whatever its version.
        HandCase{TypeId::NU00, "", "", true, 20102 * 256, 101 * 256}));

// With the calibrator and the terminal box the automatic runs complete on the old firmware as on
// the newer, every range and resistance written.
TEST_F(SimProgramSheet, AutomaticRunsCompleteOnEitherFirmware) {
    for (const char* firmware : {"V4.00", "V5.00"}) {
        SCOPED_TRACE(firmware);
        if (m_main) m_main->DestroyWindow();
        m_main.reset();
        sim::SimProgram program(IndexOf(TypeId::RB00), 1, firmware);
        sim::AuxSim aux;
        ASSERT_TRUE(aux.Start());
        ASSERT_TRUE(aux.LinkCalibrator(2, m_work->Path() + "/data"));
        ASSERT_TRUE(aux.LinkTermBox(3, m_work->Path() + "/data"));
        program.PlayCalibrator(aux);
        // The automatic page is there for the old firmware only; its runs serve both.
        CBiaoDingSheet* sheet = OpenSheet(program, TypeId::RB00, "V4.00");
        ASSERT_TRUE(sheet && sheet->m_hWnd);
        ASSERT_EQ(sheet->GetPage(0), &sheet->m_autoDlg);
        headless::ClearMessageBoxes();
        ASSERT_TRUE(Click(sheet->m_autoDlg, 1182));
        ASSERT_TRUE(Click(sheet->m_autoDlg, 1110));
        EXPECT_EQ(headless::MessageBoxTexts(), (std::vector<CString>{"电流信号自动标定完成", "非电流信号自动标定完成"}));
        // Two current ranges; four voltage ranges, three thermometers and the linear resistance.
        EXPECT_EQ(program.Cal().Writes().size(), 10u);
        m_main->m_pCalSheet.reset();
        program.Instrument().Stop();
    }
}

}  // namespace
