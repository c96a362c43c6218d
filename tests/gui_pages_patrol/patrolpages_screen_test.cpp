// The LJ02 patrol meter's pages in a real configuration sheet under X: a
// click on the "9-16输入通道" tab shows the page, a click on "读取" reads
// its eight channels with their alarms from the simulated instrument and
// the widgets show the values, with the LJ02's signal names. The picture
// is saved as patrol_input_page.ppm in the directory the test starts in.
// Then every patrol page, for each type that shows it, fits a common screen
// and each label draws its text inside its own rectangle (pictures
// patrol_<page>.ppm).
#include <gtest/gtest.h>

#include <FL/Fl_Choice.H>
#include <FL/Fl_Input_.H>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <unistd.h>
#include <string>

#include "core/maindlg.h"
#include "core/modeltable.h"
#include "core/setcfgsheet.h"
#include "pages/led/ledxj4aidlg.h"
#include "pages/led/ledxj4almdlg.h"
#include "pages/led/ledxj4aodlg.h"
#include "pages/led/ledxj4sysdlg.h"
#include "pages/led/ledxjai2dlg.h"
#include "pages/led/ledxjaidlg.h"
#include "pages/led/ledxjalmdlg.h"
#include "pages/led/ledxjaodlg.h"
#include "pages/led/ledxjsysdlg.h"
#include "platform/fltk/fltkbackend.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/tempworkdir.h"

namespace {

// Checks patrol meter pages in two ways: one test follows channel values from simulated register
// banks through the serial link and the sheet into the widgets, the other draws single pages
// without an instrument and looks for dark pixels where labels should be. Both rest on one
// fixture, which remembers the starting directory for the pictures before it moves to a private
// one. Widgets can be read only once the sheet is created, and events are pumped after each action
// so that its effects are visible.
void WritePpm(const std::string& path, const fltkui::Screenshot& s) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", s.width, s.height);
    std::fwrite(s.rgb.data(), 1, s.rgb.size(), f);
    std::fclose(f);
}

std::string EditShows(CWnd& page, int id) {
    // The cast gives null for a widget that is no text input, and the marker returned then shows
    // up in the failed comparison.
    auto* in = dynamic_cast<Fl_Input_*>(fltkui::WidgetOf(*page.m_hWnd->Child(id)));
    return in ? std::string(in->value()) : std::string("<no input>");
}

std::string ListShows(CWnd& page, int id) {
    auto* c = dynamic_cast<Fl_Choice*>(fltkui::WidgetOf(*page.m_hWnd->Child(id)));
    if (!c) return "<no list>";
    // FLTK reports -1 when no entry is chosen, which is returned as empty text and not as the
    // marker for a wrong widget.
    if (c->value() < 0 || !c->text()) return "";
    return c->text();
}

class PatrolPagesOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "run under xvfb-run";
        static bool installed = false;
        if (!installed) {
            InstallFltkBackend();
            installed = true;
        }
        char dir[4096];
        // Must come before the private directory is set up, or the pictures would be written
        // there. If getcwd fails, the default "." stays.
        if (getcwd(dir, sizeof dir)) m_startDir = dir;
        m_work.emplace("patrolscreen");
        ASSERT_TRUE(m_work->Ok());
    }
    void TearDown() override {
        fltkui::PumpEvents();
        m_work.reset();
    }
    std::optional<TempWorkDir> m_work;
    std::string m_startDir = ".";  // where the picture goes (the working directory is a private one)
};

TEST_F(PatrolPagesOnScreen, SecondInputTabReadsItsChannelsFromTheInstrument) {
    const int kLj02 = 15;
    sim::InstrumentSim inst(kLj02, 1);
    ASSERT_FALSE(inst.StartPty().empty());
    // The relative path lands in the private working directory made by SetUp.
    ASSERT_TRUE(inst.LinkCom(1, "data"));
    inst.AddSelectBank(42, 23, 16);     // channel select, channel window 43..65
    inst.AddSelectBank(86, 10, 1, 42);  // the selected channel's alarms, 87..96
    // Channels count from 0 here, so 8 to 15 are the tab's 9 to 16, and control index 0 on the
    // page belongs to channel 8.
    for (int c = 8; c < 16; ++c) {
        // Seven registers, 43 to 49. Channel 10 alone gets signal code 30, which is why
        // SignalCtrl(2) is expected to differ from SignalCtrl(0).
        inst.SetItemRegs(42, c, 43, {1, static_cast<uint16_t>(c == 10 ? 30 : 27), 1, 7, 0, 20, 3});
        // A value that depends on the channel exposes mixed-up channels: channel 8 must show 800
        // and channel 15 must show 1500.
        inst.SetItemFloat(42, c, 60, 100.0f * static_cast<float>(c));
        // The alarm bank is nested: its item 0 is stored separately for each channel selected in
        // register 42, which the last argument names.
        inst.SetItemRegs(86, 0, 87, {1, 2}, c);
        inst.SetItemFloat(86, 0, 89, 12.5f, c);
    }

    CMainDlg main;
    main.m_nModelIndex = kLj02;
    main.m_nCommType = 0;
    main.m_nAddress = inst.Address();
    ASSERT_TRUE(main.m_comm[0].Open("COM1", 115200, 0, 0));
    CSetCfgSheet sheet(g_strModelNames[kLj02], &main, 0);
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();

    auto* strip = dynamic_cast<fltkui::TabStrip*>(fltkui::WidgetOf(*sheet.GetTabControl()->m_hWnd));
    ASSERT_NE(strip, nullptr);
    ASSERT_GE(strip->children(), 6);
    EXPECT_EQ(strip->child(0)->label(), fltkui::GbkToUtf8("系统参数"));
    EXPECT_EQ(strip->child(1)->label(), fltkui::GbkToUtf8("1-8输入通道"));
    EXPECT_EQ(strip->child(2)->label(), fltkui::GbkToUtf8("9-16输入通道"));
    EXPECT_EQ(strip->child(3)->label(), fltkui::GbkToUtf8("输出通道"));
    EXPECT_EQ(strip->child(4)->label(), fltkui::GbkToUtf8("报警通道"));

    // Changing the selection and then running the callback imitates a click on the third tab; the
    // page's window is asserted to exist before its controls are used.
    strip->value(strip->child(2));
    strip->do_callback();
    fltkui::PumpEvents();
    CLedXjAi2Dlg& page = sheet.m_ledXjAi2Dlg;
    ASSERT_EQ(sheet.GetActivePage(), &page);
    ASSERT_NE(page.m_hWnd, nullptr);
    EXPECT_TRUE(fltkui::WidgetOf(*page.m_hWnd)->visible());
    ASSERT_TRUE(platform::input::Click(*page.m_hWnd->Child(1087)));
    fltkui::PumpEvents();

    EXPECT_EQ(ListShows(page, CXjAi8Page::EnableCtrl(0)), fltkui::GbkToUtf8("开"));
    EXPECT_EQ(ListShows(page, CXjAi8Page::SignalCtrl(0)), "4-20mA");
    EXPECT_EQ(ListShows(page, CXjAi8Page::SignalCtrl(2)), fltkui::GbkToUtf8("保留"));  // the LJ02's index 30
    EXPECT_EQ(ListShows(page, CXjAi8Page::UnitCtrl(5)), fltkui::GbkToUtf8("℃"));
    EXPECT_EQ(EditShows(page, CXjAi8Page::FilterCtrl(7)), "20");
    EXPECT_EQ(ListShows(page, CXjAi8Page::BrkdisCtrl(1)), fltkui::GbkToUtf8("断线前测量值"));
    EXPECT_EQ(EditShows(page, CXjAi8Page::RangeCtrl(0)), "800");
    EXPECT_EQ(EditShows(page, CXjAi8Page::RangeCtrl(7)), "1500");
    EXPECT_EQ(ListShows(page, CXjAi8Page::Alm2TypeCtrl(4)), fltkui::GbkToUtf8("上限报警"));
    EXPECT_EQ(EditShows(page, CXjAi8Page::Alm1ValueCtrl(6)), "12.5");

    fltkui::Screenshot shot;
    ASSERT_TRUE(fltkui::CaptureWindow(*sheet.m_hWnd, shot));
    WritePpm(m_startDir + "/patrol_input_page.ppm", shot);
    EXPECT_LE(shot.width, 1280);
    EXPECT_LE(shot.height, 800);

    // One request plus three for each of the eight channels makes 25, so a channel skipped or read
    // twice shows up even if the widgets look right.
    EXPECT_EQ(inst.RequestCount(), 1u + 8u * 3u);
    // Taken down in reverse order of setup: the window first, then the port it reads through, then
    // the simulator at the other end.
    sheet.DestroyWindow();
    main.m_comm[0].Close();
    inst.Stop();
}

// ---- every page on the screen ---------------------------------------------------------------

struct ScreenCase {
    const char* name;
    // Kept apart from the page class because one class is tried under several types, such as
    // CLedXjAoDlg under 13 and 15.
    int model;
    std::function<std::unique_ptr<CRegPage>()> make;
};

template <class Page>
ScreenCase Case(const char* name, int model) {
    // The captureless lambda hides the concrete page type, so different pages fit in one parameter
    // list; each call builds a new page.
    return {name, model, [] { return std::make_unique<Page>(); }};
}

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

CRect InTopLevel(const WndState& wnd) {
    CRect r = wnd.rect;
    // Adds the offsets of the enclosing windows but leaves out the topmost one, since the picture
    // starts at that window's own corner.
    for (const WndState* p = wnd.parent; p && p->parent; p = p->parent) r.OffsetRect(p->rect.left, p->rect.top);
    return r;
}

// Pixels in r that are clearly darker than the page background.
int DarkPixels(const fltkui::Screenshot& s, const CRect& r) {
    int n = 0;
    // Right and bottom are exclusive, and the area is cut to the picture so that a label reaching
    // over the edge reads no pixel outside the buffer.
    for (int y = std::max(0, static_cast<int>(r.top)); y < std::min(s.height, static_cast<int>(r.bottom)); ++y)
        for (int x = std::max(0, static_cast<int>(r.left)); x < std::min(s.width, static_cast<int>(r.right)); ++x) {
            // Rows are packed at three bytes per pixel: in a picture 100 wide, x 2 and y 1 start
            // at byte 306.
            const size_t i = (static_cast<size_t>(y) * s.width + x) * 3;
            if (s.rgb[i] + s.rgb[i + 1] + s.rgb[i + 2] < 3 * 110) ++n;
        }
    return n;
}

class PatrolPageOnScreen : public PatrolPagesOnScreen, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(PatrolPageOnScreen, FitsTheScreenAndEveryLabelShowsItsText) {
    CMainDlg main;
    // Set before the page is created, so that the page is built for the type under test.
    main.m_nModelIndex = GetParam().model;
    std::unique_ptr<CRegPage> page = GetParam().make();
    page->SetMainDlg(&main);
    CPropertySheet sheet("参数设置");
    sheet.AddPage(page.get());
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();
    fltkui::Screenshot shot;
    ASSERT_TRUE(fltkui::CaptureWindow(*sheet.m_hWnd, shot));
    WritePpm(m_startDir + "/patrol_" + GetParam().name + ".ppm", shot);
    EXPECT_LE(shot.width, 1280);
    EXPECT_LE(shot.height, 800);
    int labels = 0;
    for (const auto& child : page->m_hWnd->children) {
        // Hidden labels draw nothing, so they are neither checked nor counted in the minimum
        // below.
        if (child->kind != WndKind::Static || child->text.IsEmpty() || !child->visible) continue;
        ++labels;
        EXPECT_GT(DarkPixels(shot, InTopLevel(*child)), 10)
            << "label drew nothing: \"" << fltkui::GbkToUtf8(child->text.GetString()) << "\"";
    }
    EXPECT_GT(labels, 8);
    sheet.DestroyWindow();
}

// The names become both test suffixes and picture file names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Pages, PatrolPageOnScreen,
    ::testing::Values(Case<CLedXjSysDlg>("SysLJ00", 13), Case<CLedXjSysDlg>("SysGL02", 16),
                      Case<CLedXJ4SysDlg>("SysLJ40", 14), Case<CLedXjAiDlg>("AiLJ00", 13),
                      Case<CLedXjAi2Dlg>("Ai2GL02", 16), Case<CLedXJ4AiDlg>("AiLJ40", 14),
                      Case<CLedXjAoDlg>("AoLJ00", 13), Case<CLedXjAoDlg>("AoLJ02", 15),
                      Case<CLedXJ4AoDlg>("AoLJ40", 14), Case<CLedXjAlmDlg>("AlmLJ00", 13),
                      Case<CLedXJ4AlmDlg>("AlmLJ40", 14)),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
