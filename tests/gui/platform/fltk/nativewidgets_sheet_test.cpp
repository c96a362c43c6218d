// The tab strip of a real property sheet: a click shows the page (built on
// first show), a page that refuses to be left keeps its tab, and tab texts
// set by index show.
#include <FL/Fl.H>

#include <memory>
#include <vector>

#include "fltk_fixture.h"
#include "platform/fltk/nativewidgets.h"

namespace {

DlgTemplate PageTemplate(UINT id, const char* caption) {
    DlgTemplate t{.id = id, .caption = caption, .cx = 120, .cy = 60, .controls = {}};
    t.controls = {Label(caption, 1500).At(8, 8, 80, 10)};
    return t;
}

class Page : public CPropertyPage {
public:
    Page(UINT id, const char* caption) : CPropertyPage(PageTemplate(id, caption)) {}
    bool refuseLeave = false;
    int inits = 0;
    BOOL OnInitDialog() override {
        ++inits;
        return CPropertyPage::OnInitDialog();
    }
    BOOL OnKillActive() override { return refuseLeave ? FALSE : CPropertyPage::OnKillActive(); }
};

class Sheet : public CPropertySheet {
public:
    Sheet() : CPropertySheet("组态") {
        AddPage(&first);
        AddPage(&second);
        AddPage(&third);
    }
    Page first{9501, "通道"};
    Page second{9502, "报警"};
    Page third{9503, "通道"};  // repeated tab text
};

class FltkSheet : public FltkTest {
protected:
    void SetUp() override {
        FltkTest::SetUp();
        ASSERT_TRUE(sheet.Create());
        strip = dynamic_cast<fltkui::TabStrip*>(fltkui::WidgetOf(*sheet.GetTabControl()->m_hWnd));
        ASSERT_NE(strip, nullptr);
    }
    void TearDown() override {
        sheet.DestroyWindow();
        FltkTest::TearDown();
    }
    void ClickTab(int index) {
        strip->value(strip->child(index));
        strip->do_callback();
    }
    std::string TabLabel(int index) { return strip->child(index)->label(); }
    Sheet sheet;
    fltkui::TabStrip* strip = nullptr;
};

TEST_F(FltkSheet, TabsShowThePagesCaptionsAndAClickBuildsThePage) {
    ASSERT_EQ(strip->children(), 3);
    EXPECT_EQ(TabLabel(0), Utf8("通道"));
    EXPECT_EQ(TabLabel(1), Utf8("报警"));
    EXPECT_EQ(TabLabel(2), Utf8("通道"));
    EXPECT_EQ(sheet.second.m_hWnd, nullptr);

    ClickTab(1);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    ASSERT_NE(sheet.second.m_hWnd, nullptr);
    EXPECT_EQ(sheet.second.inits, 1);
    EXPECT_TRUE(fltkui::WidgetOf(*sheet.second.m_hWnd)->visible());
    EXPECT_FALSE(fltkui::WidgetOf(*sheet.first.m_hWnd)->visible());
    EXPECT_EQ(strip->Current(), 1);

    ClickTab(0);
    ClickTab(1);
    EXPECT_EQ(sheet.second.inits, 1);
}

TEST_F(FltkSheet, APageThatRefusesToBeLeftKeepsItsTab) {
    sheet.first.refuseLeave = true;
    ClickTab(1);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(strip->Current(), 0);
    EXPECT_EQ(sheet.second.m_hWnd, nullptr);
    EXPECT_TRUE(fltkui::WidgetOf(*sheet.first.m_hWnd)->visible());
}

TEST_F(FltkSheet, TabTextSetByIndexShows) {
    char text[] = "下限报警";
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = text;
    ASSERT_TRUE(sheet.GetTabControl()->SetItem(2, &item));
    EXPECT_EQ(TabLabel(2), Utf8("下限报警"));
    EXPECT_EQ(TabLabel(0), Utf8("通道"));
}

// More tabs than the strip is wide: whole tabs scroll behind two arrows, the selected tab is
// brought into view, and a click on a scrolled-in tab selects it.
class ManyTabs : public CPropertySheet {
public:
    ManyTabs() : CPropertySheet("标定") {
        for (int i = 0; i < 15; ++i) {
            pages.push_back(std::make_unique<Page>(9510 + i, i % 2 ? "热电阻" : "热电偶"));
            AddPage(pages.back().get());
        }
    }
    std::vector<std::unique_ptr<Page>> pages;
};

TEST_F(FltkTest, TabsWiderThanTheStripScrollAndStayReachable) {
    ManyTabs sheet;
    ASSERT_TRUE(sheet.Create());
    auto* strip = dynamic_cast<fltkui::TabStrip*>(fltkui::WidgetOf(*sheet.GetTabControl()->m_hWnd));
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->Scrolls());
    int bx, bw;
    strip->TabBox(14, bx, bw);
    EXPECT_EQ(bw, 0) << "the last tab starts out of view";

    ASSERT_TRUE(sheet.SetActivePage(14));
    strip->TabBox(14, bx, bw);
    ASSERT_GT(bw, 0) << "the selected tab is brought into view";
    EXPECT_GT(strip->FirstShown(), 0);
    EXPECT_LE(bx + bw, strip->x() + strip->w());

    // Scrolling is clamped at both ends; the last tab stays reachable at the right end.
    strip->ScrollBy(-100);
    EXPECT_EQ(strip->FirstShown(), 0);
    strip->ScrollBy(100);
    strip->TabBox(14, bx, bw);
    EXPECT_GT(bw, 0);
    int before = strip->FirstShown();
    strip->ScrollBy(1);
    EXPECT_EQ(strip->FirstShown(), before);

    // A click on a shown tab selects its page through the sheet.
    strip->TabBox(13, bx, bw);
    ASSERT_GT(bw, 0);
    Fl::e_x = bx + bw / 2;
    Fl::e_y = strip->y() + strip->TabHeight() / 2;
    EXPECT_EQ(strip->HitTab(Fl::e_x, Fl::e_y), 13);
    EXPECT_EQ(strip->handle(FL_PUSH), 1);
    EXPECT_EQ(sheet.GetActiveIndex(), 13);
    ASSERT_NE(sheet.pages[13]->m_hWnd, nullptr);

    // The arrows sit at the right end of the row.
    EXPECT_EQ(strip->HitTab(strip->x() + strip->w() - 2, Fl::e_y), -3);
    Fl::e_x = strip->x() + strip->w() - 25;
    EXPECT_EQ(strip->HitTab(Fl::e_x, Fl::e_y), -2);
    strip->handle(FL_PUSH);
    EXPECT_EQ(strip->FirstShown(), before - 1);
    Fl::check();  // draws the scrolled row
    sheet.DestroyWindow();
}

}  // namespace
