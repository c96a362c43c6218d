// The configuration-file page of the RB00 indicator's sheet in real windows
// under X: its buttons pressed through their FLTK widgets, the file chosen
// in the file chooser (typed into it or picked in its list, OK pressed), the replace prompt
// answered in a real message box; the loaded values show on the menu pages
// when their tabs are chosen. The XT00 sheet's tab-separated file the same way.
#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Window.H>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/maindlg.h"
#include "core/setcfgsheet.h"
#include "platform/afx.h"
#include "platform/fltk/filechooser.h"
#include "platform/fltk/fltkbackend.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "platform/input.h"
#include "tests/support/gui/screentest.h"
#include "tests/support/gui/sheetscreen.h"
#include "tests/support/sourcepath.h"

// Last: Xlib's macros would clash with the names above.
#include <X11/keysym.h>

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

struct ModalWait {
    std::function<bool(Fl_Window*)> ready;
    std::function<void(Fl_Window*)> act;
};

void PollModal(void* data) {
    auto* wait = static_cast<ModalWait*>(data);
    Fl_Window* win = Fl::modal();
    if (!win || !wait->ready(win)) {
        Fl::repeat_timeout(0.01, PollModal, data);
        return;
    }
    std::unique_ptr<ModalWait> owned(wait);
    owned->act(win);
    fltkui::WakeLoop();
}

// Runs act on the modal window as soon as ready says it is the awaited one.
void WhenModal(std::function<bool(Fl_Window*)> ready, std::function<void(Fl_Window*)> act) {
    Fl::add_timeout(0.01, PollModal, new ModalWait{std::move(ready), std::move(act)});
}

bool IsMessageBox(Fl_Window* win) {
    for (int i = 0; win && i < win->children(); ++i)
        if (dynamic_cast<fltkui::StaticText*>(win->child(i))) return true;
    return false;
}

// The file chooser, when it opens, gets path typed in and its OK pressed.
void ChooseWhenAsked(const std::string& path) {
    WhenFileChooser([path](fltkui::FileChooserWindow& c) {
        c.nameField->value(path.c_str());
        c.okButton->do_callback();
    });
}

// Presses a page's push button through its FLTK widget, as a mouse click does.
void Press(CWnd& page, int id) {
    CWnd* ctl = page.GetDlgItem(id);
    ASSERT_NE(ctl, nullptr);
    Fl_Widget* w = fltkui::WidgetOf(*ctl->m_hWnd);
    ASSERT_NE(w, nullptr);
    w->do_callback();
    fltkui::PumpEvents();
}

class CfgFileWindowTest : public ScreenTest {
protected:
    const char* WorkName() const override { return "cfgfilegui"; }
    void TearDown() override {
        for (auto& s : m_sheets)
            if (s->GetSafeHwnd()) s->DestroyWindow();
        m_sheets.clear();
        ScreenTest::TearDown();
    }

    // The sheet of a type shown on screen, on its file page (tab `fileTab`).
    CSetCfgSheet& OpenOnFilePage(TypeId model, const char* version, const char* caption, int fileTab,
                                 std::function<void(CSetCfgSheet&)> before = {}) {
        m_mains.push_back(std::make_unique<CMainDlg>());
        CMainDlg& main = *m_mains.back();
        main.m_nModelIndex = IndexOf(model);
        main.m_strVersion = version;
        m_sheets.push_back(std::make_unique<CSetCfgSheet>(caption, &main, 0));
        CSetCfgSheet& s = *m_sheets.back();
        if (before) before(s);
        EXPECT_TRUE(s.Create());
        s.ShowWindow(SW_SHOW);
        EXPECT_TRUE(platform::input::SelectTab(*s.m_hWnd, fileTab));
        EXPECT_EQ(s.GetActivePage(), &s.m_jlyV32CfgFile);
        fltkui::PumpEvents();
        return s;
    }
    // The RB00 sheet shown on screen, on its last page.
    CSetCfgSheet& OpenOnLastPage(std::function<void(CSetCfgSheet&)> before = {}) {
        return OpenOnFilePage(TypeId::RB00, "V5.00", "RB00单路表 V5.00", 2, std::move(before));
    }

    std::vector<std::unique_ptr<CMainDlg>> m_mains;
    std::vector<std::unique_ptr<CSetCfgSheet>> m_sheets;
};

CString Text(CWnd& page, int id) {
    CString t;
    if (CWnd* c = page.GetDlgItem(id)) c->GetWindowText(t);
    return t;
}

TEST_F(CfgFileWindowTest, SavesAndLoadsThroughTheFileChooser) {
    const std::string path = Work().Path() + "/rb00.kvf";
    CSetCfgSheet& a = OpenOnLastPage([](CSetCfgSheet& s) {
        s.m_ledx1Cfg1Dlg.m_loc = 7;
        s.m_ledx1Cfg1Dlg.m_almvalue1 = 100.5f;
        s.m_ledx1Cfg2Dlg.m_filter = 20;
        s.m_ledx1Cfg2Dlg.m_pb = -1.5f;
    });
    ChooseWhenAsked(path);
    Press(a.m_jlyV32CfgFile, 1022);
    const std::string saved = Slurp(path);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.rfind("[QTVRB00 Config]\nVersion=1.0\n\n[Level-1 Config]\nloc=7\nalmvalue1=100.500000\n", 0), 0u);
    EXPECT_NE(saved.find("\nfilter=20\n"), std::string::npos);
    EXPECT_NE(saved.find("\npb=-1.500000\n"), std::string::npos);
    EXPECT_EQ(a.m_jlyV32CfgFile.m_strFilePath, "");

    // Saving again over the same file asks first; "是" replaces it.
    a.m_ledx1Cfg1Dlg.m_loc = 8;
    ChooseWhenAsked(path);
    bool asked = false;
    WhenModal(IsMessageBox, [&](Fl_Window* box) {
        asked = true;
        // Its buttons are "是" and "否", in that order.
        for (int i = 0; i < box->children(); ++i)
            if (auto* yes = dynamic_cast<Fl_Button*>(box->child(i))) {
                yes->do_callback();
                break;
            }
    });
    Press(a.m_jlyV32CfgFile, 1022);
    EXPECT_TRUE(asked);
    EXPECT_NE(Slurp(path).find("\nloc=8\n"), std::string::npos);

    CSetCfgSheet& b = OpenOnLastPage();
    ChooseWhenAsked(path);
    Press(b.m_jlyV32CfgFile, 1087);
    EXPECT_EQ(b.m_ledx1Cfg1Dlg.m_loc, 8);
    EXPECT_FLOAT_EQ(b.m_ledx1Cfg2Dlg.m_pb, -1.5f);
    EXPECT_EQ(b.m_jlyV32CfgFile.m_strFilePath, CString(path.c_str()));
    EXPECT_EQ(Text(b.m_jlyV32CfgFile, 1725), CString(path.c_str()));

    // The first menu page shows the loaded values when its tab is chosen.
    ASSERT_TRUE(platform::input::SelectTab(*b.m_hWnd, 0));
    fltkui::PumpEvents();
    EXPECT_EQ(Text(b.m_ledx1Cfg1Dlg, 1098), "8");
}

// The save chooser proposes "cfg0001.kvf" selected: what the operator types, key by key, replaces
// it; a name without an extension gets ".KVF" (so the "*.kvf" filter lists it), a relative path
// is taken from the chooser's folder, an absolute one as it is. A save the system refuses names
// the file and, on a line of its own, the system's reason.
TEST_F(CfgFileWindowTest, NameTypedInTheSaveChooserReplacesTheProposedOne) {
    const std::string work = Work().Path();
    std::filesystem::create_directory(work + "/sub");
    struct Case {
        const char* what;
        std::string typed;
        std::string saved;   // the file written ("" for none)
        std::string reason;  // the second line of the message ("" for none)
    } cases[] = {
        {"a name", "rd00b", work + "/rd00b.KVF", ""},
        {"a name with its extension", "pump.kvf", work + "/pump.kvf", ""},
        {"an absolute path", work + "/sub/abs", work + "/sub/abs.KVF", ""},
        {"a relative path", "sub/../sub/rel.kvf", work + "/sub/rel.kvf", ""},
        {"into a missing folder", work + "/missing/x", "", std::strerror(ENOENT)},
        {"into a file", work + "/rd00b.KVF/x.kvf", "", std::strerror(ENOTDIR)},
    };
    CSetCfgSheet& s = OpenOnLastPage([](CSetCfgSheet& sheet) { sheet.m_ledx1Cfg1Dlg.m_loc = 6; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string proposed, folder, field;
        int caret = -1, mark = -1;
        WhenFileChooser([&](fltkui::FileChooserWindow& chooser) {
            // Each chooser opens where the last save went: the working folder, as the cases go.
            chooser.ShowFolder(work);
            proposed = chooser.nameField->value();
            caret = chooser.nameField->position();
            mark = chooser.nameField->mark();
            TypeIn(&chooser, c.typed);
            field = chooser.nameField->value();
            PressKeyIn(&chooser, XK_Return);
        });
        MessageBoxAnswers boxes;
        Press(s.m_jlyV32CfgFile, 1022);
        EXPECT_EQ(proposed, "cfg0001.kvf");
        EXPECT_EQ(caret, static_cast<int>(proposed.size())) << "the caret after the name";
        EXPECT_EQ(mark, 0) << "the whole name selected";
        EXPECT_EQ(field, c.typed);
        if (!c.saved.empty()) {
            EXPECT_NE(Slurp(c.saved).find("\nloc=6\n"), std::string::npos);
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{});
        } else {
            const std::string path = c.typed.ends_with(".kvf") ? c.typed : c.typed + ".KVF";
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{fltkui::GbkToUtf8("无法保存文件：") + path + "\n" + c.reason});
        }
    }
    EXPECT_FALSE(std::filesystem::exists(work + "/cfg0001.kvf"));
    EXPECT_FALSE(std::filesystem::exists(work + "/missing"));
}

// The open chooser starts in the working folder under its first filter and lists the .kvf files
// there, "*.*" every file; the file picked in its list loads.
TEST_F(CfgFileWindowTest, OpenChooserListsTheFilesAndLoadsThePickedOne) {
    CSetCfgSheet& a = OpenOnLastPage([](CSetCfgSheet& s) { s.m_ledx1Cfg1Dlg.m_loc = 9; });
    ChooseWhenAsked("rb00.kvf");  // relative to the folder shown: the working one
    Press(a.m_jlyV32CfgFile, 1022);
    ASSERT_FALSE(Slurp(Work().Path() + "/rb00.kvf").empty());
    std::ofstream(Work().Path() + "/other.kvf") << "x";
    std::ofstream(Work().Path() + "/README.md") << "x";

    CSetCfgSheet& b = OpenOnLastPage();
    std::string folder;
    std::vector<std::string> kvf, all;
    WhenFileChooser([&](fltkui::FileChooserWindow& c) {
        folder = c.Folder();
        kvf = ChooserLists(c, true);
        c.typeChoice->value(1);
        c.typeChoice->do_callback();
        all = ChooserLists(c, true);
        c.typeChoice->value(0);
        c.typeChoice->do_callback();
        const auto& entries = c.Entries();
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].name == "rb00.kvf") c.list->value(static_cast<int>(i) + 1);
        c.list->do_callback();
        c.okButton->do_callback();
    });
    Press(b.m_jlyV32CfgFile, 1087);
    EXPECT_EQ(folder, Work().Path());
    EXPECT_EQ(kvf, (std::vector<std::string>{"other.kvf", "rb00.kvf"}));
    EXPECT_EQ(all, (std::vector<std::string>{"other.kvf", "rb00.kvf", "README.md"}));
    EXPECT_EQ(b.m_jlyV32CfgFile.m_strFilePath, CString((Work().Path() + "/rb00.kvf").c_str()));
    EXPECT_EQ(b.m_ledx1Cfg1Dlg.m_loc, 9);
}

// The XT00 file loaded before the other pages were first shown: each shows it when its tab is
// chosen (the channel combos keep the loaded codes), and after every page was visited and left
// saving writes the same file back.
TEST_F(CfgFileWindowTest, XT00FileReachesPagesNotShownYetAndSavesBack) {
    const std::string golden =
        Slurp((filetest::SourcePath(__FILE__).parent_path().parent_path().parent_path() / "cfgfile/golden/xt00/xt00.kvf").string());
    ASSERT_FALSE(golden.empty());
    const std::string in = Work().Path() + "/xt00.kvf";
    const std::string out = Work().Path() + "/xt00_saved.kvf";
    std::ofstream(in, std::ios::binary) << golden;

    CSetCfgSheet& s = OpenOnFilePage(TypeId::XT00, "V1.00", "XT00记录仪", 9);
    ASSERT_EQ(s.GetActivePage(), &s.m_jlyV32CfgFile);
    auto tab = [&s](int t) {
        EXPECT_TRUE(platform::input::SelectTab(*s.m_hWnd, t));
        fltkui::PumpEvents();
    };
    ChooseWhenAsked(in);
    Press(s.m_jlyV32CfgFile, 1087);
    EXPECT_EQ(s.m_jlyXB00NAoDlg.m_Chan[0], "0006");

    tab(5);
    EXPECT_EQ(ShownGbk(s.m_jlyXB00NAoDlg, CJlyXB00NAoDlg::ChanId(0)), "0006");
    EXPECT_EQ(ShownGbk(s.m_jlyXB00NAoDlg, CJlyXB00NAoDlg::ChanId(11)), "H017");
    EXPECT_EQ(ShownGbk(s.m_jlyXB00NAoDlg, CJlyXB00NAoDlg::TypeId(5)), "0～10V");
    tab(1);
    EXPECT_EQ(ShownGbk(s.m_dlgJlyV16Rec, 1578), "0105");  // the alarm-trigger channel
    tab(2);
    EXPECT_EQ(ShownGbk(s.m_jlyXB00NDisDlg, CJlyXB00NDisDlg::NameId(1)), "组合2温度");
    EXPECT_EQ(ShownGbk(s.m_jlyXB00NDisDlg, CJlyXB00NDisDlg::ChanId(2, 2)), "0012");
    tab(6);
    EXPECT_EQ(ShownGbk(s.m_jlyXB00NAiDlgAnalog, CJlyXB00NAiDlg::TagId(0)), "AI-01-进口温度");
    tab(7);
    EXPECT_EQ(ShownGbk(s.m_jlyXB00NAiDlgDigital, CJlyXB00NAiDlg::TagId(0)), "DI-01-进口温度");
    tab(8);
    tab(0);
    EXPECT_EQ(ShownGbk(s.m_jlyXB00NSysDlg, CJlyXB00NSysDlg::kMachineNameId), "XT00-锅炉房 1#");
    EXPECT_EQ(ShownGbk(s.m_jlyXB00NSysDlg, CJlyXB00NSysDlg::kColdAdjId), "-1.5");
    tab(3);
    tab(4);
    EXPECT_EQ(ShownGbk(s.m_jlyXB00NNetDlg, CJlyXB00NNetDlg::kIPId), "192.168.1.10");

    tab(9);
    ChooseWhenAsked(out);
    Press(s.m_jlyV32CfgFile, 1022);
    EXPECT_EQ(Slurp(out), golden);
}

}  // namespace
