// The RD00 regulator's configuration sheet in a real window under X: the
// first menu reads the instrument into its widgets; a click on the second
// tab opens the second menu, which reads its four blocks (the "V5.00" one
// with the control hysteresis). Each of the four regulator menus fits a
// common screen and every label draws its text. The pictures are saved as
// PPM files in the directory the test starts in, to be looked at.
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
#include "pages/led/ledpid1cfg1dlg.h"
#include "pages/led/ledpid1cfg2dlg.h"
#include "pages/led/ledpidcfg1dlg.h"
#include "pages/led/ledpidcfg2dlg.h"
#include "platform/fltk/fltkbackend.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/tempworkdir.h"

namespace {

// Drives regulator menus from simulated registers to on-screen widgets, then judges the rendered
// window by its pixels. Free helpers turn a widget or an area of a screenshot into a string or a
// count, and the fixture supplies the display backend, a private working directory and the shared
// picture check. The first test needs the simulator linked before the main dialog opens its port,
// and it pumps events after each action before reading widgets. The parameterised test opens no
// port and only checks how a lone page is drawn.
void WritePpm(const std::string& path, const fltkui::Screenshot& s) {
    FILE* f = std::fopen(path.c_str(), "wb");
    // An unwritable directory costs only the picture: the checks use the screenshot in memory, so
    // no test fails here.
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", s.width, s.height);
    std::fwrite(s.rgb.data(), 1, s.rgb.size(), f);
    std::fclose(f);
}

std::string Shown(CWnd& page, int id) {
    // A widget of another kind gives a marker text, so the comparison fails readably instead of
    // dereferencing null. The id must belong to a child of a page whose window exists.
    auto* in = dynamic_cast<Fl_Input_*>(fltkui::WidgetOf(*page.m_hWnd->Child(id)));
    return in ? std::string(in->value()) : std::string("<no input>");
}

// The entry the widget shows, in UTF-8.
std::string Chosen(CWnd& page, int id) {
    auto* choice = dynamic_cast<Fl_Choice*>(fltkui::WidgetOf(*page.m_hWnd->Child(id)));
    if (!choice) return "<no choice>";
    // mvalue() is null while nothing is chosen; that yields an empty string, distinct from the
    // marker for a wrong widget kind.
    const Fl_Menu_Item* item = choice->mvalue();
    return item && item->label() ? std::string(item->label()) : std::string();
}

CRect InTopLevel(const WndState& wnd) {
    CRect r = wnd.rect;
    // Child rectangles are relative to their parent, so the offsets of the ancestors are added up.
    // The walk stops before the topmost window, whose own position is not part of its picture: a
    // label at left 10 in a page at left 5 ends at 15.
    for (const WndState* p = wnd.parent; p && p->parent; p = p->parent) r.OffsetRect(p->rect.left, p->rect.top);
    return r;
}

// Pixels in r that are clearly darker than the page background.
int DarkPixels(const fltkui::Screenshot& s, const CRect& r) {
    int n = 0;
    // Clipping to the picture keeps the index in range; a label lying wholly outside counts 0 and
    // so fails the check.
    for (int y = std::max(0, static_cast<int>(r.top)); y < std::min(s.height, static_cast<int>(r.bottom)); ++y)
        for (int x = std::max(0, static_cast<int>(r.left)); x < std::min(s.width, static_cast<int>(r.right)); ++x) {
            const size_t i = (static_cast<size_t>(y) * s.width + x) * 3;
            // The three channels must sum to less than 330: grey 109 gives 327 and counts, grey
            // 110 gives 330 and does not.
            if (s.rgb[i] + s.rgb[i + 1] + s.rgb[i + 2] < 3 * 110) ++n;
        }
    return n;
}

class RegulatorSheetOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "run under xvfb-run";
        // The fixture is rebuilt for each test, but the backend is installed once per process.
        static bool installed = false;
        if (!installed) {
            InstallFltkBackend();
            installed = true;
        }
        m_work.emplace("ledpidscreen");
        ASSERT_TRUE(m_work->Ok());
    }
    void TearDown() override {
        fltkui::PumpEvents();
        m_work.reset();
    }
    // Saves the picture and checks the page fits the screen with every label drawn.
    void Check(CWnd& top, CWnd& page, const char* name) {
        fltkui::Screenshot shot;
        ASSERT_TRUE(fltkui::CaptureWindow(*top.m_hWnd, shot));
        // Saved before the checks below, so the picture is there to look at when one of them
        // fails.
        WritePpm(m_work->OldDir() + "/" + name, shot);
        EXPECT_LE(shot.width, 1280);
        EXPECT_LE(shot.height, 800);
        int labels = 0;
        for (const auto& child : page.m_hWnd->children) {
            if (child->kind != WndKind::Static || child->text.IsEmpty()) continue;
            ++labels;
            EXPECT_GT(DarkPixels(shot, InTopLevel(*child)), 10) << "label drew nothing: id " << child->id;
        }
        // Keeps the loop from passing on a page with few or no labels; at least 11 must have been
        // checked.
        EXPECT_GT(labels, 10);
    }
    std::optional<TempWorkDir> m_work;
};

TEST_F(RegulatorSheetOnScreen, BothMenusReadTheInstrument) {
    sim::InstrumentSim inst(4, 1);
    inst.SetFloat(31, 120.5f);   // 第一报警值
    inst.SetReg(53, 125);        // 抑制系数 1.25
    inst.SetReg(60, 1);          // 自整定 "进行"
    inst.SetFloat(2, 36.6f);     // 给定值
    inst.SetReg(70, 27);         // "4～20mA"
    inst.SetReg(74, 9);          // "正转输出"
    inst.SetReg(87, 4);          // "光柱:输出值,数字:输出值"
    inst.SetFloat(148, 0.75f);   // 控制回差, "V5.00" only
    // The pseudo-terminal must be running before it is linked as port 1, and the link must exist
    // before COM1 is opened below.
    ASSERT_FALSE(inst.StartPty().empty());
    ASSERT_TRUE(inst.LinkCom(1, m_work->Path() + "/data"));

    CMainDlg main;
    main.m_nModelIndex = 4;
    main.m_strVersion = "V5.00";
    main.m_nCommType = 0;
    main.m_nAddress = 1;
    ASSERT_TRUE(main.m_comm[0].Open("COM1", 9600, 0, 0));
    CSetCfgSheet sheet(g_strModelNames[4] + g_strAppVersion, &main, 0);
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_ledPid1Cfg1Dlg);

    CLedPid1Cfg1Dlg& first = sheet.m_ledPid1Cfg1Dlg;
    ASSERT_TRUE(platform::input::Click(*first.m_hWnd->Child(1087)));
    fltkui::PumpEvents();
    EXPECT_EQ(Shown(first, 1092), "120.5");
    EXPECT_EQ(Shown(first, 1309), "1.25");
    EXPECT_EQ(Chosen(first, 1108), fltkui::GbkToUtf8("进行"));
    Check(sheet, first, "ledpid_rd00_menu1.ppm");

    auto* strip = dynamic_cast<fltkui::TabStrip*>(fltkui::WidgetOf(*sheet.GetTabControl()->m_hWnd));
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->children(), 3);
    EXPECT_EQ(strip->child(1)->label(), fltkui::GbkToUtf8("二级菜单"));
    // Selecting the tab and running its callback by hand stand in for the user's click; the
    // assertion on the active page proves that the sheet followed.
    strip->value(strip->child(1));
    strip->do_callback();
    fltkui::PumpEvents();
    ASSERT_EQ(sheet.GetActivePage(), &sheet.m_ledPid1Cfg2Dlg);

    CLedPid1Cfg2Dlg& second = sheet.m_ledPid1Cfg2Dlg;
    ASSERT_TRUE(platform::input::Click(*second.m_hWnd->Child(1087)));
    fltkui::PumpEvents();
    EXPECT_EQ(Shown(second, 1124), "36.6");
    EXPECT_EQ(Chosen(second, 1079), fltkui::GbkToUtf8("4～20mA"));
    EXPECT_EQ(Chosen(second, 1094), fltkui::GbkToUtf8("正转输出"));
    EXPECT_EQ(Chosen(second, 1141), fltkui::GbkToUtf8("光柱:输出值,数字:输出值"));
    EXPECT_EQ(Shown(second, 1097), "0.75");
    Check(sheet, second, "ledpid_rd00_menu2.ppm");

    sheet.DestroyWindow();
    main.m_comm[0].Close();
    inst.Stop();
}

struct PageCase {
    const char* name;
    // A factory rather than a page, because the parameters are built when the tests are
    // registered, before SetUp has installed the backend.
    std::function<std::unique_ptr<CRegPage>()> make;
};

template <class Page>
PageCase Case(const char* name) {
    return {name, [] { return std::make_unique<Page>(); }};
}

void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class RegulatorMenuOnScreen : public RegulatorSheetOnScreen, public ::testing::WithParamInterface<PageCase> {};

TEST_P(RegulatorMenuOnScreen, FitsTheScreenAndEveryLabelShowsItsText) {
    CMainDlg main;
    main.m_strVersion = "V5.00";
    // Declared before the sheet, which gets only a raw pointer, so the page is destroyed after it.
    std::unique_ptr<CRegPage> page = GetParam().make();
    page->SetMainDlg(&main);
    CPropertySheet sheet("参数设置");
    sheet.AddPage(page.get());
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();
    Check(sheet, *page, (std::string("ledpid_") + GetParam().name + ".ppm").c_str());
    sheet.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Pages, RegulatorMenuOnScreen,
                         ::testing::Values(Case<CLedPid1Cfg1Dlg>("LedPid1Cfg1"), Case<CLedPid1Cfg2Dlg>("LedPid1Cfg2"),
                                           Case<CLedPidCfg1Dlg>("LedPidCfg1"), Case<CLedPidCfg2Dlg>("LedPidCfg2")),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
