// Configuration and calibration sheets in real windows under X: every page's controls, as
// shown, lie inside the page, the page inside the tab and the tab inside the sheet, and the
// sheet is as large as its largest page, no larger, and fits a 1280x1024 screen.
#include <FL/Fl_Widget.H>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "calibration/biaodingsheet.h"
#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "core/setcfgsheet.h"
#include "platform/fltk/fltkbackend.h"
#include "platform/textcodec.h"
#include "tests/support/gui/screentest.h"
#include "tests/support/typearg.h"

namespace {

// Room a sheet takes beyond its largest page: the tab's border and strip, the sheet's border
// and, when modal, its buttons.
constexpr int kSpareWidth = 40;
constexpr int kSpareHeight = 90;
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

struct SizeCase {
    const char* name;
    TypeArg model;  // every position, then the calibration sheets' types
    bool calibration;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class SheetSizeOnScreen : public ScreenTest, public ::testing::WithParamInterface<SizeCase> {
protected:
    const char* WorkName() const override { return "sheetsize"; }
};

// What the page's controls show: a combo's rectangle holds its dropped list, its widget one line.
CPoint ControlsExtent(const WndState& page) {
    CPoint e(0, 0);
    for (const auto& c : page.children) {
        const Fl_Widget* w = fltkui::WidgetOf(*c);
        const LONG bottom = w ? c->rect.top + w->h() : c->rect.bottom;
        e.x = std::max(e.x, static_cast<LONG>(c->rect.right));
        e.y = std::max(e.y, bottom);
    }
    return e;
}

TEST_P(SheetSizeOnScreen, IsItsLargestPageAndHoldsEveryPage) {
    CMainDlg main;
    main.m_nModelIndex = GetParam().model;
    main.m_strVersion = kTypeRows[GetParam().model].versions.text[0];
    std::unique_ptr<CPropertySheet> sheet;
    if (GetParam().calibration)
        sheet = std::make_unique<CBiaoDingSheet>("标定", &main);
    else
        sheet = std::make_unique<CSetCfgSheet>(CString(kTypeRows[GetParam().model].name) + g_strAppVersion, &main, 0);
    ASSERT_TRUE(sheet->Create());
    fltkui::PumpEvents();
    CTabCtrl* tab = sheet->GetTabControl();
    ASSERT_NE(tab, nullptr);
    const CRect client(0, 0, sheet->m_hWnd->rect.Width(), sheet->m_hWnd->rect.Height());
    const CRect tabRect = tab->m_hWnd->rect;
    EXPECT_TRUE(tabRect.left >= 0 && tabRect.top >= 0 && tabRect.right <= client.right && tabRect.bottom <= client.bottom);
    EXPECT_LE(client.Width(), kScreenWidth);
    EXPECT_LE(client.Height(), kScreenHeight);
    CPoint largest(0, 0);
    for (int i = 0; i < sheet->GetPageCount(); ++i) {
        ClickTab(*sheet, i);
        CPropertyPage* page = sheet->GetPage(i);
        ASSERT_EQ(sheet->GetActivePage(), page);
        SCOPED_TRACE("page " + std::to_string(i) + " \"" + platform::GbkToUtf8(page->GetCaption().GetString()) + "\"");
        const CRect pr = page->m_hWnd->rect;
        largest.x = std::max(largest.x, static_cast<LONG>(pr.Width()));
        largest.y = std::max(largest.y, static_cast<LONG>(pr.Height()));
        const CPoint e = ControlsExtent(*page->m_hWnd);
        EXPECT_LE(e.x, pr.Width());
        EXPECT_LE(e.y, pr.Height());
        EXPECT_GE(pr.left, tabRect.left);
        EXPECT_GT(pr.top, tabRect.top);
        EXPECT_LE(pr.right, tabRect.right);
        EXPECT_LE(pr.bottom, tabRect.bottom);
    }
    if (sheet->GetPageCount() > 0) {  // a sheet without pages keeps its smallest size
        EXPECT_LE(client.Width(), largest.x + kSpareWidth);
        EXPECT_LE(client.Height(), largest.y + kSpareHeight);
    }
    sheet->DestroyWindow();
}

std::vector<SizeCase> Cases() {
    std::vector<SizeCase> out;
    static std::vector<std::string> names;
    names.reserve(2 * kTypeCount);
    for (int m = 0; m < kTypeCount; ++m) {
        names.push_back("Model" + std::to_string(m));
        out.push_back({names.back().c_str(), m, false});
    }
    for (TypeId m : {TypeId::RD00, TypeId::LJ00, TypeId::VE10}) {
        names.push_back("Calibration" + std::to_string(IndexOf(m)));
        out.push_back({names.back().c_str(), m, true});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetSizeOnScreen, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
