// File dialogs on FLTK's chooser: the name chosen comes back as GBK, and a
// name with a character GBK lacks is refused with a message.
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_ask.H>

#include <unistd.h>

#include "fltk_fixture.h"

namespace {

// The chooser's OK button, or the button with the given label.
Fl_Button* FindButton(Fl_Group* g, const char* label = nullptr) {
    for (int i = 0; i < g->children(); ++i) {
        auto* b = dynamic_cast<Fl_Button*>(g->child(i));
        if (b && !label && dynamic_cast<Fl_Return_Button*>(b)) return b;
        if (b && label && b->label() && std::string(b->label()) == label) return b;
        if (Fl_Group* sub = g->child(i)->as_group())
            if (Fl_Button* found = FindButton(sub, label)) return found;
    }
    return nullptr;
}

// Types `utf8Path` into the open chooser and presses its OK button.
void ChooseInFileChooser(const std::string& utf8Path) {
    Fl_Window* win = ModalWindow();
    ASSERT_NE(win, nullptr);
    auto* chooser = static_cast<Fl_File_Chooser*>(win->user_data());
    ASSERT_NE(chooser, nullptr);
    chooser->value(utf8Path.c_str());
    Fl_Button* ok = FindButton(win);
    ASSERT_NE(ok, nullptr);
    ok->do_callback();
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
                  [](Fl_Window* chooser) {
                      Fl_Button* cancel = FindButton(chooser, fl_cancel);
                      ASSERT_NE(cancel, nullptr);
                      cancel->do_callback();
                  });
    });
    CFileDialog dlg(FALSE, "kvf", nullptr, OFN_HIDEREADONLY, "组态文件(*.kvf)|*.kvf||");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(message, Utf8("文件名中有的字符没有GBK编码，请换一个文件名。"));
    rmdir(dir);
}

}  // namespace
