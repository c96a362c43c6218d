// Open and save dialog drawn with FLTK: a folder with its sub-folders and the files of the chosen
// type, and a name field that takes a name, a relative or absolute path, a folder to go to, or a
// pattern ("*.kvf") that becomes the type shown.
#pragma once

#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Hold_Browser.H>
#include <FL/Fl_Return_Button.H>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/fltk/nativewidgets.h"

namespace fltkui {

struct FileChooserParams {
    bool save = false;
    std::string title;  // UTF-8
    std::vector<std::pair<std::string, std::string>> types;  // UTF-8 (description, "*.a;*.b")
    int type = 0;          // the type shown first
    std::string initial;   // UTF-8 name, path or pattern; a pattern picks the type
    std::string folder;    // folder shown when `initial` names none (empty: the working directory)
    Fl_Window* owner = nullptr;  // centred over it
};

// Whether a file name matches one of "*.a;*.b" (ASCII letters of either case; "*.*" and "*"
// match every name, as they do in these filter strings).
bool MatchesPatterns(const std::string& name, const std::string& patterns);

class FileChooserWindow : public Fl_Double_Window {
public:
    explicit FileChooserWindow(const FileChooserParams& p);

    struct Entry {
        std::string name;  // ".." for the parent folder
        bool folder = false;
    };
    // What the list shows, line by line.
    const std::vector<Entry>& Entries() const { return m_entries; }
    const std::string& Folder() const { return m_folder; }
    // Shows a folder (absolute); false, with the shown one kept, when it cannot be read.
    bool ShowFolder(const std::string& path);
    void ShowType(int index);
    // "确定": the typed name (or the chosen folder) is gone to, taken as the type, or chosen.
    void Accept();

    EditInput* folderField;
    Fl_Button* upButton;
    Fl_Hold_Browser* list;
    EditInput* nameField;
    Fl_Choice* typeChoice;
    Fl_Return_Button* okButton;
    Fl_Button* cancelButton;

    bool done = false;
    std::optional<std::string> result;  // UTF-8 path

private:
    void TakePattern(const std::string& pattern);
    void SetTypeItems();

    std::vector<std::pair<std::string, std::string>> m_types;
    MenuItems m_typeItems;
    bool m_typedType = false;  // the last type is a typed pattern
    std::string m_folder;
    std::vector<Entry> m_entries;
};

// Shows the dialog until a file is chosen (its UTF-8 path) or it is cancelled; the name given
// shows selected in the name field, so that what is typed replaces it. `pump` runs one round
// of the event loop.
std::optional<std::string> RunFileChooser(const FileChooserParams& params, const std::function<void()>& pump);

}  // namespace fltkui
