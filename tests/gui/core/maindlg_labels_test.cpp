// The main window on real widgets: every label and button reaches FLTK as
// the right UTF-8 text, and what start-up hides is not shown.
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/maindlg.h"
#include "platform/fltk/fltkbackend.h"
#include "platform/fltk/nativewidgets.h"

namespace {

// UTF-8 literals have type char8_t, which std::string does not take; the cast changes the pointer
// type and leaves the bytes as they are.
std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

TEST(MainWindowWidgets, ShowTheChineseLabels) {
    const char* display = std::getenv("DISPLAY");
    ASSERT_TRUE(display && *display) << "needs an X display: run under xvfb-run";
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // mkdtemp overwrites the six X's in place, so the template must be a writable array;
    // afterwards it holds the real path.
    char tmpl[] = "/tmp/mainwndgui.XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    ASSERT_EQ(chdir(tmpl), 0);
    // The path is relative, so this must follow the chdir to land in the scratch directory.
    std::filesystem::create_directories("data");
    InstallFltkBackend();

    CMainDlg dlg;
    ASSERT_TRUE(dlg.Create());
    fltkui::PumpEvents();
    Fl_Widget* top = fltkui::WidgetOf(*dlg.m_hWnd);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(std::string(top->label()), U8(u8"仪表设置 V4.96"));
    EXPECT_TRUE(top->as_window()->shown());

    std::vector<std::string> shown;
    for (const auto& c : dlg.m_hWnd->children) {
        Fl_Widget* w = fltkui::WidgetOf(*c);
        // visible() tests the widget's own flag, so a hidden control never enters the list, which
        // the absence checks below rely on.
        if (!w || !w->visible()) continue;
        if (auto* text = dynamic_cast<fltkui::StaticText*>(w))
            shown.push_back(text->Text());
        else if (w->label())
            shown.emplace_back(w->label());
    }
    for (const char8_t* text : {u8"通讯方式：", u8"仪表串口：", u8"波  特  率：", u8"校  验  位：", u8"停  止  位：",
                                u8"仪表地址：", u8"IP地址：", u8"仪表类型：", u8"仪表版本：", u8"参数设置", u8"退出"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), U8(text)), shown.end()) << U8(text);
    // Whole strings are compared, so a longer label that merely contains one of these would not
    // count.
    for (const char8_t* hidden : {u8"标定", u8"实时数据", u8"通道号："})
        EXPECT_EQ(std::find(shown.begin(), shown.end(), U8(hidden)), shown.end()) << U8(hidden);

    dlg.DestroyWindow();
    fltkui::PumpEvents();
    ASSERT_EQ(chdir(cwd), 0);
    // With an error_code, remove_all reports failure without throwing, so a failed clean-up does
    // not fail the test.
    std::error_code ec;
    std::filesystem::remove_all(tmpl, ec);
}

}  // namespace
