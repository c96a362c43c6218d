// The GE00 regulator's alarm and output pages in a real configuration sheet
// under X: a click on a tab shows the page, a click on "读取" reads every
// contact or output from the simulated instrument and the widgets show the
// values. The pictures are saved as lcd_alarm_page.ppm and lcd_output_page.ppm
// in the directory the test starts in, to be looked at.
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
#include "pages/lcd/lcdgasalmdlg.h"
#include "pages/lcd/lcdgasaodlg.h"
#include "pages/lcd/lcdjlyalmcfg.h"
#include "pages/lcd/lcdjlyaocfgdlg.h"
#include "pages/lcd/lcdllaodlg.h"
#include "pages/lcd/lcdmanalmdlg.h"
#include "pages/lcd/lcdmanaodlg.h"
#include "pages/lcd/lcdmpidalmdlg.h"
#include "pages/lcd/lcdmpidaodlg.h"
#include "pages/lcd/lcdpidalmdlg.h"
#include "pages/lcd/lcdpidaodlg.h"
#include "pages/lcd/lcdrjyalmdlg.h"
#include "pages/lcd/lcdrjyaodlg.h"
#include "pages/lcd/lcdrlalmdlg.h"
#include "pages/lcd/lcdspidalmdlg.h"
#include "pages/lcd/lcdspidaodlg.h"
#include "platform/fltk/fltkbackend.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/tempworkdir.h"

namespace {

// A binary PPM is a short text header followed by the raw RGB bytes, which is how the screenshot
// already holds them. When the file cannot be opened the picture is skipped without failing the
// test.
void WritePpm(const std::string& path, const fltkui::Screenshot& s) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", s.width, s.height);
    std::fwrite(s.rgb.data(), 1, s.rgb.size(), f);
    std::fclose(f);
}

// Asks the FLTK widget rather than the page's own data, so a value that never reached the screen
// is noticed. The id must exist in the page; a widget of another kind gives a marker text that
// fails the comparison.
std::string EditShows(CWnd& page, int id) {
    auto* in = dynamic_cast<Fl_Input_*>(fltkui::WidgetOf(*page.m_hWnd->Child(id)));
    return in ? std::string(in->value()) : std::string("<no input>");
}

// The selected entry in UTF-8. No selection gives an empty text, which stays distinct from the
// marker for a widget that is not a list.
std::string ListShows(CWnd& page, int id) {
    auto* c = dynamic_cast<Fl_Choice*>(fltkui::WidgetOf(*page.m_hWnd->Child(id)));
    if (!c) return "<no list>";
    if (c->value() < 0 || !c->text()) return "";
    return c->text();
}

// Gives the test the FLTK backend and a temporary work directory.
class LcdAlarmOutputOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        // A fatal failure in SetUp keeps the test body from running, so nothing tries to open a
        // window without a display.
        ASSERT_TRUE(display && *display) << "run under xvfb-run";
        // Static, so the backend is installed once for this fixture however many tests it gets.
        static bool installed = false;
        if (!installed) {
            InstallFltkBackend();
            installed = true;
        }
        m_work.emplace("lcdalmscreen");
        ASSERT_TRUE(m_work->Ok());
    }
    void TearDown() override {
        // Events still waiting are handled while the work directory exists.
        fltkui::PumpEvents();
        m_work.reset();
    }
    // Optional so that SetUp can create it and assert on the result, and TearDown can end it at a
    // chosen moment.
    std::optional<TempWorkDir> m_work;
};

TEST_F(LcdAlarmOutputOnScreen, TabsShowThePagesAndTheyReadTheInstrument) {
    // The simulator runs and is linked as port 1 before COM1 is opened below.
    sim::InstrumentSim inst(25, 1);
    ASSERT_FALSE(inst.StartPty().empty());
    ASSERT_TRUE(inst.LinkCom(1, "data"));
    // Both banks have six registers per item, two words and then two floats of two registers each:
    // six contacts behind select register 55, four outputs behind 62.
    inst.AddSelectBank(55, 6, 6);
    inst.AddSelectBank(62, 6, 4);
    for (int i = 0; i < 6; ++i) {
        // Contact 4 (i = 3) gets code 11 instead of 4, so that the far end of its list is tested
        // too.
        inst.SetItemRegs(55, i, 56, {static_cast<uint16_t>(i % 2), static_cast<uint16_t>(i == 3 ? 11 : i + 1)});
        inst.SetItemFloat(55, i, 58, 10.0f * static_cast<float>(i + 1));
        inst.SetItemFloat(55, i, 60, 0.5f);
    }
    for (int i = 0; i < 4; ++i) {
        inst.SetItemRegs(62, i, 63, {static_cast<uint16_t>(i), 3});
        inst.SetItemFloat(62, i, 65, 0.0f);
        // The values differ by item, so a widget filled from the wrong one shows: the fourth
        // output gets 100 * 4 = 400, expected in edit 1297 below.
        inst.SetItemFloat(62, i, 67, 100.0f * static_cast<float>(i + 1));
    }

    // Declared before the sheet, which keeps working with its address, and therefore destroyed
    // after it.
    CMainDlg main;
    main.m_nModelIndex = 25;
    main.m_nCommType = 0;
    main.m_nAddress = inst.Address();
    ASSERT_TRUE(main.m_comm[0].Open("COM1", 115200, 0, 0));
    CSetCfgSheet sheet(g_strModelNames[25], &main, 0);
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();

    // The tab control's widget must really be a TabStrip, since the test drives it directly.
    auto* strip = dynamic_cast<fltkui::TabStrip*>(fltkui::WidgetOf(*sheet.GetTabControl()->m_hWnd));
    ASSERT_NE(strip, nullptr);
    ASSERT_GE(strip->children(), 3);
    // FLTK labels are UTF-8 while the program's texts are GBK, so the expected text is converted.
    EXPECT_EQ(strip->child(1)->label(), fltkui::GbkToUtf8("报警参数"));
    EXPECT_EQ(strip->child(2)->label(), fltkui::GbkToUtf8("输出参数"));

    // The alarm page.
    strip->value(strip->child(1));
    // The tab is switched by setting the strip's value and running its callback by hand, whereas
    // the button below gets a real click.
    strip->do_callback();
    fltkui::PumpEvents();
    CLcdPidAlmDlg& alarms = sheet.m_lcdPidAlmDlg;
    ASSERT_EQ(sheet.GetActivePage(), &alarms);
    ASSERT_NE(alarms.m_hWnd, nullptr);
    EXPECT_TRUE(fltkui::WidgetOf(*alarms.m_hWnd)->visible());
    // Button 1087 starts the read. The events are pumped afterwards so that the widgets are up to
    // date when they are queried.
    ASSERT_TRUE(platform::input::Click(*alarms.m_hWnd->Child(1087)));
    fltkui::PumpEvents();
    EXPECT_EQ(ListShows(alarms, 1258), "2");
    EXPECT_EQ(ListShows(alarms, 1264), fltkui::GbkToUtf8("上限报警"));
    EXPECT_EQ(ListShows(alarms, 1266), fltkui::GbkToUtf8("反转输出"));  // contact 4's twelfth entry
    // The sixth contact's first float, 10 * (5 + 1).
    EXPECT_EQ(EditShows(alarms, 1274), "60");
    EXPECT_EQ(EditShows(alarms, 1275), "0.5");
    fltkui::Screenshot shot;
    ASSERT_TRUE(fltkui::CaptureWindow(*sheet.m_hWnd, shot));
    // Written to the old directory because the work directory is given up in TearDown.
    WritePpm(m_work->OldDir() + "/lcd_alarm_page.ppm", shot);
    EXPECT_LE(shot.width, 1280);
    EXPECT_LE(shot.height, 800);

    // The output page.
    strip->value(strip->child(2));
    strip->do_callback();
    fltkui::PumpEvents();
    CLcdPidAoDlg& outputs = sheet.m_lcdPidAoDlg;
    ASSERT_EQ(sheet.GetActivePage(), &outputs);
    ASSERT_TRUE(platform::input::Click(*outputs.m_hWnd->Child(1087)));
    fltkui::PumpEvents();
    EXPECT_EQ(ListShows(outputs, 1288), fltkui::GbkToUtf8("PID控制输出"));
    EXPECT_EQ(ListShows(outputs, 1285), fltkui::GbkToUtf8("4～20mA"));
    EXPECT_EQ(EditShows(outputs, 1297), "400");
    ASSERT_TRUE(fltkui::CaptureWindow(*sheet.m_hWnd, shot));
    WritePpm(m_work->OldDir() + "/lcd_output_page.ppm", shot);

    // Each page's read costs one request and then two per item: 1 + 6 * 2 for the contacts and 1 +
    // 4 * 2 for the outputs, 22 in all. A page that also read when its tab opened would break the
    // sum.
    EXPECT_EQ(inst.RequestCount(), 1u + 12u + 1u + 8u);
    // The window goes first, then the port, then the instrument behind it, so no page outlives
    // what it talks to.
    sheet.DestroyWindow();
    main.m_comm[0].Close();
    inst.Stop();
}

// Every alarm and output page fits a common screen and each label draws its text inside its own
// rectangle (so no label is cut off or hidden behind its control).
struct ScreenCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    int model;
    // A factory rather than a page: the cases are made when the tests are registered, before SetUp
    // has installed the backend, and GoogleTest copies them, which a unique_ptr would not allow.
    std::function<std::unique_ptr<CRegPage>()> make;
};

template <class Page>
ScreenCase Case(const char* name, int model) {
    return {name, model, [] { return std::make_unique<Page>(); }};
}

// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

// The top-level window's own position is left out, since the screenshot starts at that window.
CRect InTopLevel(const WndState& wnd) {
    CRect r = wnd.rect;
    for (const WndState* p = wnd.parent; p && p->parent; p = p->parent) r.OffsetRect(p->rect.left, p->rect.top);
    return r;
}

// Counts pixels whose channels average below 110: grey 109 sums to 327 and counts, grey 110 gives
// 330 and does not. The part of the rectangle outside the picture is ignored.
int DarkPixels(const fltkui::Screenshot& s, const CRect& r) {
    int n = 0;
    for (int y = std::max(0, static_cast<int>(r.top)); y < std::min(s.height, static_cast<int>(r.bottom)); ++y)
        for (int x = std::max(0, static_cast<int>(r.left)); x < std::min(s.width, static_cast<int>(r.right)); ++x) {
            const size_t i = (static_cast<size_t>(y) * s.width + x) * 3;
            if (s.rgb[i] + s.rgb[i + 1] + s.rgb[i + 2] < 3 * 110) ++n;
        }
    return n;
}

class LcdPageOnScreen : public ::testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "run under xvfb-run";
        static bool installed = false;
        if (!installed) {
            InstallFltkBackend();
            installed = true;
        }
    }
    void TearDown() override { fltkui::PumpEvents(); }
};

// Puts one page alone into a plain property sheet, with no port and no instrument, because only
// its layout is looked at.
TEST_P(LcdPageOnScreen, FitsTheScreenAndEveryLabelShowsItsText) {
    CMainDlg main;
    main.m_nModelIndex = GetParam().model;
    std::unique_ptr<CRegPage> page = GetParam().make();
    // The page learns its main dialog, model included, before Create builds the window.
    page->SetMainDlg(&main);
    CPropertySheet sheet("参数设置");
    // The sheet gets a plain pointer and the test keeps ownership; the page is declared first, so
    // it outlives the sheet.
    sheet.AddPage(page.get());
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();
    fltkui::Screenshot shot;
    ASSERT_TRUE(fltkui::CaptureWindow(*sheet.m_hWnd, shot));
    EXPECT_LE(shot.width, 1280);
    EXPECT_LE(shot.height, 800);
    int labels = 0;
    for (const auto& child : page->m_hWnd->children) {
        // Only visible labels with a text are expected to draw something.
        if (child->kind != WndKind::Static || child->text.IsEmpty() || !child->visible) continue;
        ++labels;
        EXPECT_GT(DarkPixels(shot, InTopLevel(*child)), 10) << "label drew nothing: id " << child->id;
    }
    // Without a minimum the loop could pass by finding no labels.
    EXPECT_GE(labels, 5);  // the smallest page: two headings and three row labels
    sheet.DestroyWindow();
}

// Several pages share model 25, so the tests are named after the page, as in ".../PidAlm".
INSTANTIATE_TEST_SUITE_P(
    Pages, LcdPageOnScreen,
    ::testing::Values(Case<CLcdPidAlmDlg>("PidAlm", 25), Case<CLcdManAlmDlg>("ManAlm", 27),
                      Case<CLcdRjyAlmDlg>("RjyAlm", 29), Case<CLcdMPidAlmDlg>("MPidAlm", 26),
                      Case<CLcdsPidAlmDlg>("sPidAlm", 19), Case<CLcdJlyAlmCfg>("JlyAlm", 23),
                      Case<CLcdRLAlmDlg>("RLAlm", 25), Case<CLcdGasAlmDlg>("GasAlm", 25),
                      Case<CLcdPidAoDlg>("PidAo", 25), Case<CLcdManAoDlg>("ManAo", 27),
                      Case<CLcdRjyAoDlg>("RjyAo", 29), Case<CLcdMPidAoDlg>("MPidAo", 26),
                      Case<CLcdsPidAoDlg>("sPidAo", 19), Case<CLcdJlyAoCfgDlg>("JlyAoNS00", 18),
                      Case<CLcdLLAoDlg>("LLAo", 25), Case<CLcdGasAoDlg>("GasAo", 25)),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
