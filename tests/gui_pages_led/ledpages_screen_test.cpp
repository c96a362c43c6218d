// The LED menu pages in real windows under X: each page fits a common screen
// and every label draws its text inside its own rectangle (so no label is cut
// off or hidden behind its control). Each page is saved as a PPM picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/maindlg.h"
#include "pages/led/ledllcfg1dlg.h"
#include "pages/led/ledllcfg2dlg.h"
#include "pages/led/ledmancfg1dlg.h"
#include "pages/led/ledmancfg2dlg.h"
#include "pages/led/ledx1cfg1dlg.h"
#include "pages/led/ledx1cfg2dlg.h"
#include "pages/led/ledx2cfg1dlg.h"
#include "pages/led/ledx2cfg2dlg.h"
#include "platform/afx.h"
#include "platform/fltk/fltkbackend.h"

namespace {

struct ScreenCase {
    const char* name;
    std::function<std::unique_ptr<CRegPage>()> make;
};

template <class Page>
ScreenCase Case(const char* name) {
    return {name, [] { return std::make_unique<Page>(); }};
}

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

CRect InTopLevel(const WndState& wnd) {
    CRect r = wnd.rect;
    for (const WndState* p = wnd.parent; p && p->parent; p = p->parent) r.OffsetRect(p->rect.left, p->rect.top);
    return r;
}

unsigned Pixel(const fltkui::Screenshot& s, int x, int y) {
    const size_t i = (static_cast<size_t>(y) * s.width + x) * 3;
    return (s.rgb[i] << 16) | (s.rgb[i + 1] << 8) | s.rgb[i + 2];
}

// Pixels in r that are clearly darker than the page background.
int DarkPixels(const fltkui::Screenshot& s, const CRect& r) {
    int n = 0;
    for (int y = std::max(0, static_cast<int>(r.top)); y < std::min(s.height, static_cast<int>(r.bottom)); ++y)
        for (int x = std::max(0, static_cast<int>(r.left)); x < std::min(s.width, static_cast<int>(r.right)); ++x) {
            unsigned p = Pixel(s, x, y);
            int lum = ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
            if (lum < 3 * 110) ++n;
        }
    return n;
}

void WritePpm(const std::string& path, const fltkui::Screenshot& s) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", s.width, s.height);
    std::fwrite(s.rgb.data(), 1, s.rgb.size(), f);
    std::fclose(f);
}

class LedPageOnScreen : public ::testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override {
        static bool installed = false;
        const char* display = std::getenv("DISPLAY");
        ASSERT_TRUE(display && *display) << "run under xvfb-run";
        if (!installed) {
            InstallFltkBackend();
            installed = true;
        }
    }
    void TearDown() override { fltkui::PumpEvents(); }
};

TEST_P(LedPageOnScreen, FitsTheScreenAndEveryLabelShowsItsText) {
    CMainDlg main;
    std::unique_ptr<CRegPage> page = GetParam().make();
    page->SetMainDlg(&main);
    CPropertySheet sheet("参数设置");
    sheet.AddPage(page.get());
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();
    fltkui::Screenshot shot;
    ASSERT_TRUE(fltkui::CaptureWindow(*sheet.m_hWnd, shot));
    WritePpm(std::string("ledpage_") + GetParam().name + ".ppm", shot);

    EXPECT_LE(shot.width, 1280);
    EXPECT_LE(shot.height, 800);
    int labels = 0;
    for (const auto& child : page->m_hWnd->children) {
        if (child->kind != WndKind::Static || child->text.IsEmpty()) continue;
        ++labels;
        EXPECT_GT(DarkPixels(shot, InTopLevel(*child)), 10) << "label drew nothing: id " << child->id;
    }
    EXPECT_GT(labels, 5);
    sheet.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Pages, LedPageOnScreen,
                         ::testing::Values(Case<CLedLLCfg1Dlg>("LedLLCfg1"), Case<CLedLLCfg2Dlg>("LedLLCfg2"),
                                           Case<CLedManCfg1Dlg>("LedManCfg1"), Case<CLedManCfg2Dlg>("LedManCfg2"),
                                           Case<CLedx1Cfg1Dlg>("Ledx1Cfg1"), Case<CLedx1Cfg2Dlg>("Ledx1Cfg2"),
                                           Case<CLedx2Cfg1Dlg>("Ledx2Cfg1"), Case<CLedx2Cfg2Dlg>("Ledx2Cfg2")),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
