// The GE00 regulator's system page in a real configuration sheet under X: a
// click on its tab shows the page, a click on "读取" reads the block from the
// simulated instrument and the widgets show the values. The picture is saved
// as lcd_system_page.ppm in the directory the test starts in, to be looked at.
// Every system page fits a common screen and draws each visible label.
#include <gtest/gtest.h>

#include <FL/Fl_Choice.H>
#include <FL/Fl_Input_.H>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/maindlg.h"
#include "core/modeltable.h"
#include "core/setcfgsheet.h"
#include "pages/lcd/lcdjlysyscfgdlg.h"
#include "pages/lcd/lcdpidsysdlg.h"
#include "pages/lcd/lcdrjysysdlg.h"
#include "pages/lcd/lcdspidsysdlg.h"
#include "platform/fltk/fltkbackend.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/tempworkdir.h"

namespace {

void WritePpm(const std::string& path, const fltkui::Screenshot& s) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", s.width, s.height);
    std::fwrite(s.rgb.data(), 1, s.rgb.size(), f);
    std::fclose(f);
}

std::string EditShows(CWnd& page, int id) {
    auto* in = dynamic_cast<Fl_Input_*>(fltkui::WidgetOf(*page.m_hWnd->Child(id)));
    return in ? std::string(in->value()) : std::string("<no input>");
}

std::string ListShows(CWnd& page, int id) {
    auto* c = dynamic_cast<Fl_Choice*>(fltkui::WidgetOf(*page.m_hWnd->Child(id)));
    if (!c) return "<no list>";
    if (c->value() < 0 || !c->text()) return "";
    return c->text();
}

void InstallOnce() {
    static bool installed = false;
    if (!installed) {
        InstallFltkBackend();
        installed = true;
    }
}

class LcdSystemOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "run under xvfb-run";
        InstallOnce();
        m_work.emplace("lcdsysscreen");
        ASSERT_TRUE(m_work->Ok());
    }
    void TearDown() override {
        fltkui::PumpEvents();
        m_work.reset();
    }
    std::optional<TempWorkDir> m_work;
};

TEST_F(LcdSystemOnScreen, TabShowsThePageAndItReadsTheInstrument) {
    sim::InstrumentSim inst(25, 1);
    ASSERT_FALSE(inst.StartPty().empty());
    ASSERT_TRUE(inst.LinkCom(1, "data"));
    inst.SetFloat(74, 0.25f);
    inst.SetFloat(76, 1.5f);
    inst.SetRegs(78, {17, 3, 1, 600, 8, 30, 1, 4, 5, 6});

    CMainDlg main;
    main.m_nModelIndex = 25;
    main.m_nCommType = 0;
    main.m_nAddress = inst.Address();
    ASSERT_TRUE(main.m_comm[0].Open("COM1", 115200, 0, 0));
    CSetCfgSheet sheet(g_strModelNames[25], &main, 0);
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();

    auto* strip = dynamic_cast<fltkui::TabStrip*>(fltkui::WidgetOf(*sheet.GetTabControl()->m_hWnd));
    ASSERT_NE(strip, nullptr);
    ASSERT_GE(strip->children(), 7);
    EXPECT_EQ(strip->child(6)->label(), fltkui::GbkToUtf8("系统参数"));

    strip->value(strip->child(6));
    strip->do_callback();
    fltkui::PumpEvents();
    CLcdPidSysDlg& page = sheet.m_lcdPidSysDlg;
    ASSERT_EQ(sheet.GetActivePage(), &page);
    ASSERT_NE(page.m_hWnd, nullptr);
    EXPECT_TRUE(fltkui::WidgetOf(*page.m_hWnd)->visible());
    ASSERT_TRUE(platform::input::Click(*page.m_hWnd->Child(1087)));
    fltkui::PumpEvents();

    EXPECT_EQ(EditShows(page, 1300), "0.25");
    EXPECT_EQ(EditShows(page, 1301), "1.5");
    EXPECT_EQ(EditShows(page, 1302), "17");
    EXPECT_EQ(ListShows(page, 1303), "9600");
    EXPECT_EQ(ListShows(page, 1304), "AS");
    EXPECT_EQ(EditShows(page, 1305), "600");
    EXPECT_EQ(ListShows(page, 1313), "8");
    EXPECT_EQ(ListShows(page, 1314), "30");
    EXPECT_EQ(ListShows(page, 1306), fltkui::GbkToUtf8("有"));
    EXPECT_EQ(ListShows(page, 1312), "15s");
    EXPECT_EQ(ListShows(page, 1308), fltkui::GbkToUtf8("给定"));
    EXPECT_EQ(ListShows(page, 1310), fltkui::GbkToUtf8("阀位"));

    fltkui::Screenshot shot;
    ASSERT_TRUE(fltkui::CaptureWindow(*sheet.m_hWnd, shot));
    WritePpm(m_work->OldDir() + "/lcd_system_page.ppm", shot);
    EXPECT_LE(shot.width, 1280);
    EXPECT_LE(shot.height, 800);

    EXPECT_EQ(inst.RequestCount(), 2u);  // the model check and the block
    sheet.DestroyWindow();
    main.m_comm[0].Close();
    inst.Stop();
}

struct ScreenCase {
    const char* name;
    int model;
    std::function<std::unique_ptr<CRegPage>()> make;
};

template <class Page>
ScreenCase Case(const char* name, int model) {
    return {name, model, [] { return std::make_unique<Page>(); }};
}

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

CRect InTopLevel(const WndState& wnd) {
    CRect r = wnd.rect;
    for (const WndState* p = wnd.parent; p && p->parent; p = p->parent) r.OffsetRect(p->rect.left, p->rect.top);
    return r;
}

int DarkPixels(const fltkui::Screenshot& s, const CRect& r) {
    int n = 0;
    for (int y = std::max(0, static_cast<int>(r.top)); y < std::min(s.height, static_cast<int>(r.bottom)); ++y)
        for (int x = std::max(0, static_cast<int>(r.left)); x < std::min(s.width, static_cast<int>(r.right)); ++x) {
            const size_t i = (static_cast<size_t>(y) * s.width + x) * 3;
            if (s.rgb[i] + s.rgb[i + 1] + s.rgb[i + 2] < 3 * 110) ++n;
        }
    return n;
}

class LcdSysPageOnScreen : public ::testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "run under xvfb-run";
        InstallOnce();
    }
    void TearDown() override { fltkui::PumpEvents(); }
};

TEST_P(LcdSysPageOnScreen, FitsTheScreenAndEveryLabelShowsItsText) {
    CMainDlg main;
    main.m_nModelIndex = GetParam().model;
    std::unique_ptr<CRegPage> page = GetParam().make();
    page->SetMainDlg(&main);
    CPropertySheet sheet("参数设置");
    sheet.AddPage(page.get());
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();
    fltkui::Screenshot shot;
    ASSERT_TRUE(fltkui::CaptureWindow(*sheet.m_hWnd, shot));
    EXPECT_LE(shot.width, 1280);
    EXPECT_LE(shot.height, 800);
    int labels = 0;
    for (const auto& child : page->m_hWnd->children) {
        if (child->kind != WndKind::Static || child->text.IsEmpty() || !child->visible) continue;
        ++labels;
        EXPECT_GT(DarkPixels(shot, InTopLevel(*child)), 10) << "label drew nothing: id " << child->id;
    }
    EXPECT_GE(labels, 3);
    sheet.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Pages, LcdSysPageOnScreen,
                         ::testing::Values(Case<CLcdJlySysCfgDlg>("JlyNS00", 18), Case<CLcdJlySysCfgDlg>("JlyGA00", 23),
                                           Case<CLcdPidSysDlg>("Pid", 25), Case<CLcdRjySysDlg>("Rjy", 29),
                                           Case<CLcdsPidSysDlg>("sPid", 19)),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
