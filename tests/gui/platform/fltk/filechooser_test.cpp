// File dialogs on the FLTK chooser: the files each filter names are listed, a
// pattern given as the name becomes the filter, the name given shows selected
// so that keys typed replace it, paths typed key by key are taken as typed,
// the name chosen comes back as GBK, and a name with a character GBK lacks is
// refused with a message.
#include <FL/Fl.H>

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fltk_fixture.h"
#include "pngfile.h"
#include "screenshot_util.h"
#include "xprops.h"
#include "platform/fltk/filechooser.h"
#include "platform/fltk/screenfit.h"
#include "tests/support/gui/screentest.h"
#include "tests/support/gui/xevents.h"

// Last: Xlib's macros would clash with the names above.
#include <X11/keysym.h>

namespace {

using fltkui::FileChooserWindow;

// Puts `utf8Path` into the open chooser's name field and presses its OK button.
void ChooseInFileChooser(const std::string& utf8Path) {
    auto* chooser = dynamic_cast<FileChooserWindow*>(ModalWindow());
    ASSERT_NE(chooser, nullptr);
    chooser->nameField->value(utf8Path.c_str());
    chooser->okButton->do_callback();
}

// Types text key by key into the window's focused widget, as X delivers the keys.
void TypeKeys(Fl_Window* win, const std::string& text) {
    for (char c : text) {
        static char buf[2];
        buf[0] = c;
        Fl::e_keysym = c == '\r' ? FL_Enter : static_cast<unsigned char>(c);
        Fl::e_state = 0;
        Fl::e_text = buf;
        Fl::e_length = 1;
        Fl::handle(FL_KEYBOARD, win);
    }
}

// A folder of files of several kinds, removed with the test.
class ChooserFolder : public FltkTest {
protected:
    void SetUp() override {
        FltkTest::SetUp();
        char tmpl[] = "/tmp/fltkchooser.XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        std::filesystem::create_directory(dir + "/sub");
        for (const char* name : {"a.kvf", "B.KVF", "notes.txt", "README", ".hidden.kvf", "sub/c.kvf"})
            std::ofstream(dir + "/" + name) << "x";
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        FltkTest::TearDown();
    }
    std::string dir;
};

TEST_F(ChooserFolder, EachFilterListsTheFilesItNames) {
    std::vector<std::vector<std::string>> shown;
    std::vector<std::string> types, labels;
    std::string name;
    WhenFileChooser([&](FileChooserWindow& c) {
        name = c.nameField->value();
        for (int i = 0; i < c.typeChoice->size() - 1; ++i) types.push_back(c.typeChoice->text(i));
        for (Fl_Widget* w : {static_cast<Fl_Widget*>(c.nameField), static_cast<Fl_Widget*>(c.typeChoice),
                             static_cast<Fl_Widget*>(c.okButton), static_cast<Fl_Widget*>(c.cancelButton)})
            labels.push_back(w->label());
        shown.push_back(ChooserLists(c));
        for (int t = 1; t < 3; ++t) {
            c.typeChoice->value(t);
            c.typeChoice->do_callback();
            shown.push_back(ChooserLists(c));
        }
        c.cancelButton->do_callback();
    });
    // The pattern given as the name picks the first filter; the name field stays empty.
    CFileDialog dlg(TRUE, "*", CString((dir + "/*.kvf").c_str()), OFN_FILEMUSTEXIST,
                    "All Files(*.kvf)|*.kvf|Text Files(*.txt;*.kvf)|*.txt;*.kvf|All Files(*.*)|*.*||");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(name, "");
    EXPECT_EQ(types, (std::vector<std::string>{"All Files(*.kvf)", "Text Files(*.txt;*.kvf)", "All Files(*.*)"}));
    EXPECT_EQ(labels, (std::vector<std::string>{Utf8("文件名:"), Utf8("文件类型:"), Utf8("确定"), Utf8("取消")}));
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0], (std::vector<std::string>{"../", "sub/", "a.kvf", "B.KVF"}));
    EXPECT_EQ(shown[1], (std::vector<std::string>{"../", "sub/", "a.kvf", "B.KVF", "notes.txt"}));
    EXPECT_EQ(shown[2], (std::vector<std::string>{"../", "sub/", "a.kvf", "B.KVF", "notes.txt", "README"}));
}

TEST_F(ChooserFolder, PatternOfNoFilterBecomesAFilterOfItsOwn) {
    std::vector<std::string> shown;
    std::string type;
    WhenFileChooser([&](FileChooserWindow& c) {
        shown = ChooserLists(c);
        type = c.typeChoice->text();
        c.cancelButton->do_callback();
    });
    CFileDialog dlg(TRUE, "*", CString((dir + "/*.txt").c_str()), OFN_FILEMUSTEXIST, "All Files(*.kvf)|*.kvf||");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(type, "*.txt");
    EXPECT_EQ(shown, (std::vector<std::string>{"../", "sub/", "notes.txt"}));
}

// Keys typed into the name field stay as typed ("/" first included); Enter goes to a folder,
// takes a pattern as the filter, and chooses a file by a relative or an absolute path.
TEST_F(ChooserFolder, TypedPathsAreTakenAsTyped) {
    std::vector<std::string> fieldAfterSlash, folders, inSub;
    WhenFileChooser([&](FileChooserWindow& c) {
        c.nameField->take_focus();
        TypeKeys(&c, "/");
        fieldAfterSlash.push_back(c.nameField->value());
        TypeKeys(&c, dir.substr(1) + "/sub");
        fieldAfterSlash.push_back(c.nameField->value());
        TypeKeys(&c, "\r");
        folders.push_back(c.Folder());
        fieldAfterSlash.push_back(c.nameField->value());
        inSub = ChooserLists(c);
        TypeKeys(&c, "../*.txt\r");
        folders.push_back(c.Folder());
        folders.push_back(c.typeChoice->text());
        c.nameField->value("");
        c.nameField->take_focus();
        TypeKeys(&c, "sub/../notes.txt\r");
    });
    CFileDialog dlg(TRUE, "*", "*.kvf", OFN_FILEMUSTEXIST, "All Files(*.kvf)|*.kvf||");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(fieldAfterSlash, (std::vector<std::string>{"/", dir + "/sub", ""}));
    EXPECT_EQ(folders, (std::vector<std::string>{dir + "/sub", dir, "*.txt"}));
    EXPECT_EQ(inSub, (std::vector<std::string>{"../", "c.kvf"}));
    EXPECT_EQ(dlg.GetPathName(), CString((dir + "/notes.txt").c_str()));
}

// The name the program gives shows selected with the caret after it, so the first key typed
// (X key events, one at a time) replaces it; Enter chooses what was typed.
TEST_F(ChooserFolder, NameGivenIsSelectedAndTypingReplacesIt) {
    std::string proposed, typed;
    int caret = -1, mark = -1;
    bool focused = false;
    WhenFileChooser([&](FileChooserWindow& c) {
        proposed = c.nameField->value();
        caret = c.nameField->position();
        mark = c.nameField->mark();
        focused = Fl::focus() == c.nameField;
        TypeIn(&c, "n");
        typed = c.nameField->value();
        TypeIn(&c, "ew");
        PressKeyIn(&c, XK_Return);
    });
    CFileDialog dlg(FALSE, "kvf", CString((dir + "/a.kvf").c_str()), OFN_HIDEREADONLY, "All Files(*.kvf)|*.kvf||");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(proposed, "a.kvf");
    EXPECT_EQ(caret, 5);
    EXPECT_EQ(mark, 0);
    EXPECT_TRUE(focused);
    EXPECT_EQ(typed, "n");
    EXPECT_EQ(dlg.GetPathName(), CString((dir + "/new.kvf").c_str()));
}

std::string U8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

TEST_F(FltkTest, SaveDialogGivesTheChosenNameInGbk) {
    char dir[] = "/tmp/fltkfiledlg.XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string folder = dir;
    RunLater([&] { ChooseInFileChooser(folder + U8(u8"/温度组态.kvf")); });
    CFileDialog dlg(FALSE, "kvf", nullptr, OFN_HIDEREADONLY, "组态文件(*.kvf)|*.kvf||");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFileName(), "温度组态.kvf");
    EXPECT_EQ(dlg.GetPathName(), CString(folder.c_str()) + "/温度组态.kvf");
    rmdir(dir);
}

TEST_F(FltkTest, FileNameWithoutGbkFormIsRefused) {
    char dir[] = "/tmp/fltkfiledlg.XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string folder = dir;
    std::string message;
    RunLater([&] { ChooseInFileChooser(folder + U8(u8"/\U0001F600.kvf")); });
    // The refusal shows a box; after it the chooser comes back, and the user gives up.
    WhenModal(IsMessageBox, [&](Fl_Window* box) {
        message = BoxText(box);
        PressBoxButton(box, 0);
        WhenModal([](Fl_Window* w) { return !IsMessageBox(w); },
                  [](Fl_Window* chooser) { static_cast<FileChooserWindow*>(chooser)->cancelButton->do_callback(); });
    });
    CFileDialog dlg(FALSE, "kvf", nullptr, OFN_HIDEREADONLY, "组态文件(*.kvf)|*.kvf||");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(message, Utf8("文件名中有的字符没有GBK编码，请换一个文件名。"));
    rmdir(dir);
}

// What the chooser shows on the screen, its frame included, as the operator sees it: saved for
// looking at, and the widgets' extents (window coordinates).
struct ChooserSeen {
    int w = 0, h = 0;
    int lowest = 0;           // the bottom of the lowest widget
    int leftmost = 1 << 20, rightmost = 0;
    bool inside = true;       // every widget within the window
    std::vector<long> type, mwm;  // what it tells the window manager
    std::vector<long> frame;      // what the manager's frame adds: left, right, top, bottom
    bool fixed = true;
};

ChooserSeen SeeChooser(bool save, const std::string& shotName) {
    ChooserSeen seen;
    WhenFileChooser([&](FileChooserWindow& c) {
        seen.w = c.w();
        seen.h = c.h();
        for (int i = 0; i < c.children(); ++i) {
            const Fl_Widget* w = c.child(i);
            seen.lowest = std::max(seen.lowest, w->y() + w->h());
            seen.leftmost = std::min(seen.leftmost, w->x());
            seen.rightmost = std::max(seen.rightmost, w->x() + w->w());
            if (w->x() < 0 || w->y() < 0 || w->x() + w->w() > c.w() || w->y() + w->h() > c.h()) seen.inside = false;
        }
        // Under a window manager, the frame as it is drawn once the manager has read the hints:
        // its bottom edge as thin as its sides.
        for (int i = 0; i < 500 && fltkui::WindowManagerRuns(); ++i) {
            const std::vector<long> frame = WindowProperty(&c, "_NET_FRAME_EXTENTS");
            if (frame.size() == 4 && frame[3] == frame[0]) break;
            Fl::wait(0.01);
        }
        seen.frame = WindowProperty(&c, "_NET_FRAME_EXTENTS");
        seen.type = WindowProperty(&c, "_NET_WM_WINDOW_TYPE");
        seen.mwm = WindowProperty(&c, "_MOTIF_WM_HINTS");
        seen.fixed = FixedSize(&c);
        HandleSent();
        fltkui::Screenshot shot;
        if (CaptureScreen(c.x_root() - 16, c.y_root() - 40, c.w() + 32, c.h() + 60, shot))
            WritePng(shotName, shot.width, shot.height, shot.rgb);
        c.cancelButton->do_callback();
    });
    CFileDialog dlg(!save, "kvf", "a.kvf", OFN_HIDEREADONLY, "组态文件(*.kvf)|*.kvf||");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    return seen;
}

// The chooser ends a margin under its last row (保存类型 or 文件类型 and 取消), as wide a margin as
// at its sides, and its frame is a dialog's border with no resize handle drawn under that row:
// a dialog fixed in size, moved and closed, neither minimised nor maximised.
void ExpectEndsUnderItsLastRow(const char* screen) {
    for (bool save : {true, false}) {
        SCOPED_TRACE(save ? "save" : "open");
        const ChooserSeen seen = SeeChooser(save, std::string("chooser_") + (save ? "save_" : "open_") + screen + ".png");
        EXPECT_TRUE(seen.inside);
        EXPECT_EQ(seen.h - seen.lowest, seen.leftmost) << "the margin under the last row";
        EXPECT_EQ(seen.w - seen.rightmost, seen.leftmost);
        EXPECT_EQ(seen.type, std::vector<long>{AtomOf("_NET_WM_WINDOW_TYPE_DIALOG")});
        ASSERT_EQ(seen.mwm.size(), 5u);
        EXPECT_EQ(seen.mwm[1] & (1 | 2 | 8 | 16), 0) << "neither resized, minimised nor maximised";
        EXPECT_EQ(seen.mwm[2] & (1 | 4 | 32 | 64), 0) << "no resize handle, no minimise or maximise button";
        EXPECT_TRUE(seen.fixed);
        if (fltkui::WindowManagerRuns()) {
            ASSERT_EQ(seen.frame.size(), 4u);
            EXPECT_EQ(seen.frame[3], seen.frame[0]) << "the frame under it no thicker than beside it";
        }
    }
}

TEST_F(FltkTest, ChooserEndsUnderItsLastRow) { ExpectEndsUnderItsLastRow("1280x1024"); }

using ChooserOnLaptop = LaptopOnly<FltkTest>;

TEST_F(ChooserOnLaptop, EndsUnderItsLastRow) { ExpectEndsUnderItsLastRow("1366x768"); }

}  // namespace
