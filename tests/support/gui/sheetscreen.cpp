/*
 * Drives a configuration sheet against a simulated instrument, and single pages without one,
 * through the real widgets. OpenSheet links the main window to the instrument and then creates the
 * sheet; ShowTab, Enter, Choose and WriteOk work on that sheet's pages, so they come after it has
 * succeeded. Steps that change a window end by letting events run, so a check that follows sees
 * the settled state. The laptop variant adds scrolling and screen coordinates, and skips unless
 * its screen is up.
 */
#include "tests/support/gui/sheetscreen.h"

#include <time.h>

#include <FL/Fl_Choice.H>
#include <FL/Fl_Input_.H>

#include "core/types/typerow.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"
#include "tests/support/gui/laptopscreen.h"
#include "tests/support/gui/xevents.h"
#include "tests/support/typearg.h"

// Widgets hold UTF-8, so text is converted before it is returned. Text with no GBK form comes back
// as "", the same as an empty control.
CString ShownGbk(CWnd& page, int id) {
    WndState* c = page.m_hWnd ? page.m_hWnd->Child(id) : nullptr;
    if (!c) return "<no control>";
    Fl_Widget* w = fltkui::WidgetOf(*c);
    if (auto* ip = dynamic_cast<fltkui::IpAddressInput*>(w)) {
        CString dotted;
        for (size_t i = 0; i < ip->fields.size(); ++i) {
            if (i) dotted += ".";
            dotted += ip->fields[i]->value();
        }
        return dotted;
    }
    if (auto* combo = dynamic_cast<fltkui::ComboEdit*>(w)) return CString(fltkui::Utf8ToGbk(combo->input->value()).value_or(""));
    if (auto* in = dynamic_cast<Fl_Input_*>(w)) return CString(fltkui::Utf8ToGbk(in->value()).value_or(""));
    if (auto* choice = dynamic_cast<Fl_Choice*>(w)) {
        const char* t = choice->text();
        return t ? CString(fltkui::Utf8ToGbk(t).value_or("")) : CString();
    }
    return "<unknown widget>";
}

// The sheet goes first because it was built on a pointer to `main`; the port closes before the
// simulator at its other end stops. The base class, which holds the working directory, comes last.
void SheetScreenTest::TearDown() {
    if (m_sheet) {
        m_sheet->DestroyWindow();
        m_sheet.reset();
    }
    main.m_comm[0].Close();
    if (m_inst) {
        m_inst->Stop();
        m_inst.reset();
    }
    ScreenTest::TearDown();
}

sim::InstrumentSim& SheetScreenTest::Instrument(TypeArg modelIndex) {
    // Later calls return the same instrument whatever type they pass, so a test that prepares it
    // before OpenSheet must name the same type in both.
    if (!m_inst) m_inst.emplace(modelIndex, 1);
    return *m_inst;
}

::testing::AssertionResult SheetScreenTest::OpenSheet(TypeArg modelIndex, const CString& caption) {
    if (!LinkMain(main, Instrument(modelIndex), modelIndex)) return ::testing::AssertionFailure() << "no link";
    const CString title = caption.IsEmpty() ? CString(kTypeRows[modelIndex].name) : caption;
    m_sheet = std::make_unique<CSetCfgSheet>(title.GetString(), &main, 0);
    if (!m_sheet->Create()) return ::testing::AssertionFailure() << "the sheet's window";
    fltkui::PumpEvents();
    return ::testing::AssertionSuccess();
}

void SheetScreenTest::ExpectTabs(int tabs, std::initializer_list<std::pair<int, const char*>> labels) {
    fltkui::TabStrip* strip = TabStripOf(Sheet());
    ASSERT_NE(strip, nullptr);
    // Guards the child() lookups below, provided the indexes in `labels` are under `tabs`. A
    // failed ASSERT leaves only this function; the calling test runs on.
    ASSERT_GE(strip->children(), tabs);
    for (const auto& [index, label] : labels) EXPECT_EQ(strip->child(index)->label(), fltkui::GbkToUtf8(label)) << index;
}

::testing::AssertionResult SheetScreenTest::ShowTab(int index, CWnd& page) {
    fltkui::TabStrip* strip = TabStripOf(Sheet());
    if (!strip || index >= strip->children()) return ::testing::AssertionFailure() << "no tab " << index;
    ClickTab(Sheet(), index);
    // Also catches a click that the page being left refused, since the old page then stays active.
    if (Sheet().GetActivePage() != &page) return ::testing::AssertionFailure() << "tab " << index << " shows another page";
    if (!page.m_hWnd) return ::testing::AssertionFailure() << "the page has no window";
    if (!fltkui::WidgetOf(*page.m_hWnd)->visible()) return ::testing::AssertionFailure() << "the page is hidden";
    return ::testing::AssertionSuccess();
}

fltkui::Screenshot SheetScreenTest::Picture(const char* name, int maxHeight) {
    fltkui::Screenshot shot = SaveShot(Sheet(), name);
    EXPECT_LE(shot.width, 1280);
    EXPECT_LE(shot.height, maxHeight);
    return shot;
}

void LaptopSheetTest::SetUp() {
    // The skip returns from here, so the base set-up does not run.
    if (!LaptopScreenUp()) GTEST_SKIP() << "needs the laptop screen: run it alone";
    SheetScreenTest::SetUp();
}

void LaptopSheetTest::TearDown() {
    // Google Test calls TearDown even after a skip in SetUp; the same condition keeps it from
    // undoing a set-up that never ran.
    if (LaptopScreenUp()) SheetScreenTest::TearDown();
}

Fl_Window& LaptopSheetTest::Top() { return *fltkui::WidgetOf(*Sheet().m_hWnd)->as_window(); }

fltkui::ScrollFrame* LaptopSheetTest::Frame() { return fltkui::ScrollFrameOf(&Top()); }

fltkui::ScreenRect LaptopSheetTest::ViewOnScreen() {
    // Needs a sheet that scrolls, as Frame() is null otherwise. The view is relative to the
    // window: x 5 in a window at x 100 becomes 105.
    fltkui::ScreenRect v = Frame()->View();
    v.x += Top().x();
    v.y += Top().y();
    return v;
}

bool LaptopSheetTest::AwaitPlaced() {
    auto placed = [this] { return Top().y() >= fltkui::ClientRoom(Top().x(), Top().y()).y; };
    for (int i = 0; i < 500 && !placed(); ++i) {
        // Handles what the X server has sent, so that a move by the window manager reaches
        // Top().y(); 500 rounds of 10 ms make the five seconds.
        HandleSent();
        const timespec pause{0, 10'000'000};
        nanosleep(&pause, nullptr);
    }
    return placed();
}

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

std::string ScreenCaseName(const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; }

void PageAloneOnScreen::ExpectFitsWithLabels(int minLabels, const char* prefix) {
    // Declared before the page and the sheet, so it outlives both; no port is opened on it.
    CMainDlg main;
    main.m_nModelIndex = IndexOf(GetParam().model);
    if (GetParam().version) main.m_strVersion = GetParam().version;
    std::unique_ptr<CRegPage> page = GetParam().make();
    page->SetMainDlg(&main);
    CPropertySheet sheet("参数设置");
    sheet.AddPage(page.get());
    ASSERT_TRUE(sheet.Create());
    fltkui::PumpEvents();
    fltkui::Screenshot shot;
    if (prefix) {
        shot = SaveShot(sheet, (std::string(prefix) + GetParam().name + ".ppm").c_str());
    } else {
        ASSERT_TRUE(fltkui::CaptureWindow(*sheet.m_hWnd, shot));
    }
    ExpectLabelsDraw(shot, *page, minLabels);
    sheet.DestroyWindow();
}

::testing::AssertionResult SheetScreenTest::Enter(CWnd& page, int id, const char* text) {
    WndState* node = page.m_hWnd ? page.m_hWnd->Child(id) : nullptr;
    if (!node || !platform::input::EditText(*node, text)) return ::testing::AssertionFailure() << id;
    fltkui::PumpEvents();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SheetScreenTest::Choose(CWnd& page, int id, int index) {
    WndState* node = page.m_hWnd ? page.m_hWnd->Child(id) : nullptr;
    if (!node || !platform::input::PickItem(*node, index)) return ::testing::AssertionFailure() << id;
    fltkui::PumpEvents();
    return ::testing::AssertionSuccess();
}

void SheetScreenTest::WriteOk(CWnd& page, int id) {
    CString box;
    // Set up before the click, because the box is modal and would hold the click until someone
    // answers. If no box opens, `box` stays empty and the comparison fails.
    AnswerMessageBox(&box);
    ASSERT_TRUE(ClickButton(page, id));
    EXPECT_EQ(box, "写入成功");
}
