// A real property sheet under X: Chinese text, a drop-down list and tabs are
// drawn, at the size the window model gives, with glyphs rather than boxes.
#include <FL/Fl_Choice.H>

#include "core/aboutdlg.h"
#include "fltk_fixture.h"
#include "pngfile.h"
#include "screenshot_util.h"

namespace {

DlgTemplate InputPage() {
    DlgTemplate t{.id = 9101, .caption = "输入设置", .cx = 180, .cy = 110, .controls = {}};
    t.controls = {
        Label("输入类型", 1000).At(8, 10, 40, 10),
        DropList(1001, {"K型", "E型", "S型"}).At(52, 8, 80, 80),
        Label("一", 1002).At(8, 30, 12, 12),
        Label("国", 1003).At(24, 30, 12, 12),
        EditBox(1004).At(52, 28, 80, 12),
        GroupBox("报警输出", 1005).At(6, 50, 168, 50),
        CheckBox(1006, "上限报警").At(14, 64, 70, 12),
        RadioButton(1007, "常开").At(90, 64, 40, 12),
        Label("℃", 1008).At(140, 30, 14, 12),
    };
    return t;
}

DlgTemplate AlarmPage() {
    DlgTemplate t{.id = 9102, .caption = "报警设置", .cx = 180, .cy = 110, .controls = {}};
    t.controls = {Label("报警值", 1100).At(8, 10, 40, 10)};
    return t;
}

class TwoPageSheet : public CPropertySheet {
public:
    TwoPageSheet() : CPropertySheet("仪表组态") {
        AddPage(&input);
        AddPage(&alarm);
    }
    CPropertyPage input{InputPage()};
    CPropertyPage alarm{AlarmPage()};
};

const WndState& Node(CWnd& page, int id) { return *page.GetDlgItem(id)->m_hWnd; }

TEST_F(FltkTest, SheetIsDrawnWithChineseTextListAndTabs) {
    TwoPageSheet sheet;
    ASSERT_TRUE(sheet.Create());
    auto* list = static_cast<CComboBox*>(sheet.input.GetDlgItem(1001));
    list->SetCurSel(1);

    fltkui::Screenshot shot;
    ASSERT_TRUE(fltkui::CaptureWindow(*sheet.m_hWnd, shot));
    ASSERT_TRUE(WritePng("fltk_sheet.png", shot.width, shot.height, shot.rgb));

    // The size the model gives the sheet, which holds the page template (2 pixels per dialog unit).
    EXPECT_EQ(shot.width, sheet.m_hWnd->rect.Width());
    EXPECT_EQ(shot.height, sheet.m_hWnd->rect.Height());
    EXPECT_GE(shot.width, 180 * 2);
    EXPECT_GE(shot.height, 110 * 2);

    // Not blank: a good part of the window is drawn in other colours than the background.
    const Rgb bg = MostCommonColor(shot);
    const Ink all = InkIn(shot, CRect(0, 0, shot.width, shot.height), bg);
    EXPECT_GT(all.count, shot.width * shot.height / 50);

    // Chinese labels drew in their rectangles: on the page, and in the tab row.
    EXPECT_GT(InkIn(shot, RectInTopLevel(Node(sheet.input, 1000)), bg).count, 30);
    EXPECT_GT(InkIn(shot, RectInTopLevel(Node(sheet.input, 1006)), bg).count, 30);

    // Glyphs, not boxes: "一" is one thin horizontal stroke, "国" a full square of strokes.
    const Ink one = InkIn(shot, RectInTopLevel(Node(sheet.input, 1002)), bg);
    const Ink guo = InkIn(shot, RectInTopLevel(Node(sheet.input, 1003)), bg);
    ASSERT_GT(one.count, 0);
    EXPECT_LE(one.extent.Height(), 4) << "\"一\" drew more than a stroke: missing glyph or wrong encoding";
    EXPECT_GE(one.extent.Width(), 7);
    EXPECT_GE(guo.extent.Height(), 8);
    EXPECT_GT(guo.count, 2 * one.count);
    // The unit signs of the instruments' lists are in the font too.
    EXPECT_GT(InkIn(shot, RectInTopLevel(Node(sheet.input, 1008)), bg).count, 10) << "\"℃\" drew blank";

    // The list shows the chosen entry, one line high although its template rectangle holds the dropped list.
    auto* choice = dynamic_cast<Fl_Choice*>(fltkui::WidgetOf(Node(sheet.input, 1001)));
    ASSERT_NE(choice, nullptr);
    ASSERT_NE(choice->text(), nullptr);
    EXPECT_EQ(std::string(choice->text()), Utf8("E型"));
    EXPECT_LT(choice->h(), 40);
    CRect listArea = RectInTopLevel(Node(sheet.input, 1001));
    listArea.bottom = listArea.top + choice->h();
    EXPECT_GT(InkIn(shot, listArea, bg).count, 30);

    const WndState& tab = *sheet.GetTabControl()->m_hWnd;
    CRect tabRow = RectInTopLevel(tab);
    tabRow.bottom = tabRow.top + 24;
    EXPECT_GT(InkIn(shot, tabRow, bg).count, 60);
}

TEST_F(FltkTest, DialogScreenshotHasTheTemplateSize) {
    DlgTemplate t{.id = 9103, .caption = "通讯设置", .cx = 150, .cy = 60, .controls = {}};
    t.controls = {Label("串口号", 1200).At(8, 10, 40, 10), DropList(1201, {"COM1", "COM2"}).At(52, 8, 60, 60),
                  PushButton(IDOK, "确定").At(92, 40, 50, 14)};
    CDialog dlg(t);
    ASSERT_TRUE(dlg.Create());
    fltkui::Screenshot shot;
    ASSERT_TRUE(fltkui::CaptureWindow(*dlg.m_hWnd, shot));
    EXPECT_EQ(shot.width, 300);
    EXPECT_EQ(shot.height, 120);
    const Rgb bg = MostCommonColor(shot);
    EXPECT_GT(InkIn(shot, RectInTopLevel(*dlg.GetDlgItem(1200)->m_hWnd), bg).count, 30);
    EXPECT_GT(InkIn(shot, RectInTopLevel(*dlg.GetDlgItem(IDOK)->m_hWnd), bg).count, 30);
    dlg.DestroyWindow();
}

TEST_F(FltkTest, IconStaticDrawsItsIcon) {
    CAboutDlg about;
    ASSERT_TRUE(about.Create());
    fltkui::Screenshot shot;
    ASSERT_TRUE(fltkui::CaptureWindow(*about.m_hWnd, shot));
    // The icon static at 11,17 dialog units; pixel 16,27 of the icon is its blue tile.
    const Rgb tile = PixelAt(shot, 22 + 16, 34 + 27);
    EXPECT_EQ(tile, (Rgb{0x1F, 0x4E, 0x79}));
    about.DestroyWindow();
}

}  // namespace
