/*
 * Runs a file dialog as a modal window with its own event loop and hands back an absolute path, or
 * nothing when cancelled. The widget callbacks find their window through the widget and either
 * call its methods or set its fields. Navigation ends in ShowFolder, which reads a folder through
 * the chosen type's patterns and replaces the shown folder, the entries and the list together.
 * Accept sorts what was typed into a pattern, a folder or a file. The loop in RunFileChooser pumps
 * events until a callback sets the done flag, then returns the result.
 */
#include "platform/fltk/filechooser.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <strings.h>

#include "platform/fltk/messagebox.h"
#include "platform/fltk/textcodec.h"

namespace fltkui {
namespace {

// The cast to unsigned char matters: std::tolower is undefined for negative values, which UTF-8
// bytes above 127 would give where char is signed.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// '*' any run, '?' one byte, letters of either case.
bool Glob(const char* name, const char* pat) {
    for (; *pat; ++pat, ++name) {
        // After a run of stars the rest of the pattern is tried at each remaining byte of the
        // name. For "a.KVF" against "*.kvf" the try at "a" fails and the one at "." succeeds. The
        // empty end of the name needs no try, because what follows the stars takes at least one
        // byte.
        if (*pat == '*') {
            while (*pat == '*') ++pat;
            if (!*pat) return true;
            for (; *name; ++name)
                if (Glob(name, pat)) return true;
            return false;
        }
        // A name that ends early fails here, before its terminator could match '?'. As '?' takes
        // one byte, a character of three UTF-8 bytes needs three of them.
        if (!*name || (*pat != '?' && Lower(*pat) != Lower(*name))) return false;
    }
    return !*name;
}

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// Blank parts are dropped, so "*.a; *.b;" gives "*.a" and "*.b", and an empty string gives no
// patterns.
std::vector<std::string> SplitPatterns(const std::string& patterns) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t end = patterns.find(';', start);
        std::string p = Trim(patterns.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (!p.empty()) out.push_back(p);
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

// Order counts and so does length: "*.a;*.b" equals "*.A; *.B" but not "*.b;*.a" or "*.a" alone.
bool SamePatterns(const std::string& a, const std::string& b) {
    std::vector<std::string> pa = SplitPatterns(a), pb = SplitPatterns(b);
    return std::equal(pa.begin(), pa.end(), pb.begin(), pb.end(),
                      [](const std::string& x, const std::string& y) { return strcasecmp(x.c_str(), y.c_str()) == 0; });
}

bool IsPattern(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// stat follows symbolic links, so a link to a folder counts as a folder. A path that cannot be
// examined, such as a broken link, does not.
bool IsFolder(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string WorkingFolder() {
    char buf[4096];
    return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string("/");
}

// An absolute path with "." and ".." worked out and no doubled or trailing '/'.
std::string Normal(const std::string& path) {
    // Works on the text alone and does not resolve links. "/a/./b//../c/" collects a and b, drops
    // b at "..", adds c and gives "/a/c". A ".." at the root has nothing to remove and is ignored.
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string part = path.substr(start, end - start);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out;
    for (const std::string& p : parts) out += "/" + p;
    return out.empty() ? "/" : out;
}

// A typed path made absolute: from the home folder for "~", else from `folder`.
std::string Absolute(const std::string& typed, const std::string& folder) {
    // Just "~" and "~/..." mean the home folder; "~name" is an ordinary name inside the given
    // folder. With HOME unset or empty, "/" stands in for it.
    if (typed == "~" || typed.rfind("~/", 0) == 0) {
        const char* home = std::getenv("HOME");
        return Normal(std::string(home && *home ? home : "/") + typed.substr(1));
    }
    if (!typed.empty() && typed[0] == '/') return Normal(typed);
    return Normal(folder + "/" + typed);
}

// Text of the GBK literals here, for the widgets.
std::string U8(const char* gbk) { return GbkToUtf8(gbk); }

void OnList(Fl_Widget* w, void*) {
    auto* win = static_cast<FileChooserWindow*>(w->window());
    const int line = win->list->value();
    if (line < 1 || line > static_cast<int>(win->Entries().size())) return;
    const FileChooserWindow::Entry e = win->Entries()[static_cast<size_t>(line - 1)];
    const bool twice = Fl::event_clicks() > 0;
    // A single click on a folder leaves the name field alone, so a name typed for saving survives
    // browsing. A double click opens the folder.
    if (e.folder) {
        if (twice) win->ShowFolder(Normal(win->Folder() + "/" + e.name));
        return;
    }
    win->nameField->value(e.name.c_str());
    if (twice) win->Accept();
}

void OnFolderField(Fl_Widget* w, void*) {
    auto* win = static_cast<FileChooserWindow*>(w->window());
    // On success ShowFolder rewrites the field with the normalised path. On failure the typed text
    // stays there to be corrected.
    if (!win->ShowFolder(Absolute(Trim(win->folderField->value()), win->Folder()))) fl_beep();
}

void OnUp(Fl_Widget* w, void*) {
    auto* win = static_cast<FileChooserWindow*>(w->window());
    win->ShowFolder(Normal(win->Folder() + "/.."));
}

void OnType(Fl_Widget* w, void*) {
    auto* win = static_cast<FileChooserWindow*>(w->window());
    win->ShowType(win->typeChoice->value());
}

void OnOk(Fl_Widget* w, void*) { static_cast<FileChooserWindow*>(w->window())->Accept(); }

// Cancel, Esc and the close box.
void OnCancel(Fl_Widget* w, void*) {
    // For Esc and the close box the widget is the dialog itself, while for the button it is a
    // child whose window must be looked up.
    Fl_Window* top = w->as_window() ? w->as_window() : w->window();
    auto* win = static_cast<FileChooserWindow*>(top);
    win->result.reset();
    win->done = true;
}

}  // namespace

bool MatchesPatterns(const std::string& name, const std::string& patterns) {
    for (const std::string& p : SplitPatterns(patterns))
        if (p == "*.*" || Glob(name.c_str(), p.c_str())) return true;
    return false;
}

FileChooserWindow::FileChooserWindow(const FileChooserParams& p) : Fl_Double_Window(560, 392), m_types(p.types) {
    constexpr int kMargin = 12, kLabelW = 78, kButtonW = 80, kRowH = 24;
    // With a width of 560 the fields start at 90 and are 370 wide, ending at 460; the buttons
    // start at 468, which leaves a gap of 8.
    const int fieldX = kMargin + kLabelW, fieldW = w() - fieldX - kMargin - kButtonW - 8;
    const int buttonX = w() - kMargin - kButtonW;
    copy_label(p.title.c_str());

    folderField = new EditInput(fieldX, kMargin, fieldW, kRowH);
    folderField->copy_label(U8(p.save ? "保存在:" : "查找范围:").c_str());
    folderField->when(FL_WHEN_ENTER_KEY_ALWAYS);
    folderField->callback(OnFolderField);
    upButton = new Fl_Button(buttonX, kMargin, kButtonW, kRowH);
    upButton->copy_label(U8("上一级").c_str());
    upButton->callback(OnUp);

    const int listY = kMargin + kRowH + 10;
    // The rows are measured up from the bottom: 392 - 12 - 48 - 8 puts the name row at 324. The
    // list fills 46 to 314, and the type row at 356 ends 12 above the edge.
    const int nameY = h() - kMargin - 2 * kRowH - 8;
    list = new Fl_Hold_Browser(kMargin, listY, w() - 2 * kMargin, nameY - 10 - listY);
    list->format_char(0);  // names show as they are
    list->callback(OnList);

    nameField = new EditInput(fieldX, nameY, fieldW, kRowH);
    nameField->copy_label(U8("文件名:").c_str());
    okButton = new Fl_Return_Button(buttonX, nameY, kButtonW, kRowH);
    okButton->copy_label(U8("确定").c_str());
    okButton->callback(OnOk);

    const int typeY = nameY + kRowH + 8;
    typeChoice = new Fl_Choice(fieldX, typeY, fieldW, kRowH);
    typeChoice->copy_label(U8(p.save ? "保存类型:" : "文件类型:").c_str());
    typeChoice->callback(OnType);
    cancelButton = new Fl_Button(buttonX, typeY, kButtonW, kRowH);
    cancelButton->copy_label(U8("取消").c_str());
    cancelButton->callback(OnCancel);
    end();
    callback(OnCancel);
    // Fixed in size, as the other dialogs: a window manager draws no resize handle under it.
    size_range(w(), h(), w(), h());

    // At least one type must exist: the clamp below needs a valid upper bound, and ShowFolder
    // indexes the types without checking. The type must also be chosen before the first folder is
    // read, since it filters the files.
    if (m_types.empty()) m_types.emplace_back(U8("所有文件(*.*)"), "*.*");
    SetTypeItems();
    typeChoice->value(std::clamp(p.type, 0, static_cast<int>(m_types.size()) - 1));

    // The folder and name the program gives; a pattern for a name picks the type instead.
    std::string folder = p.folder.empty() ? WorkingFolder() : p.folder;
    std::string name = p.initial;
    // The slash stays with the folder part, so "/a.kvf" gives "/" and not an empty path. A
    // relative part is taken from the given folder, and "~/" works too.
    if (size_t slash = name.rfind('/'); slash != std::string::npos) {
        folder = Absolute(name.substr(0, slash + 1), folder);
        name = name.substr(slash + 1);
    }
    // Falls back from the folder asked for to the working directory and then to the root, stopping
    // at the first that can be read.
    if (!ShowFolder(Normal(folder)) && !ShowFolder(WorkingFolder())) ShowFolder("/");
    // Comes after the folder is shown, because taking a pattern lists the current folder again.
    // The name field then stays empty.
    if (IsPattern(name)) TakePattern(name);
    else nameField->value(name.c_str());
}

// The choice shows entries held by m_typeItems, so the menu is attached again whenever they are
// rebuilt. Both callers set the chosen index afterwards.
void FileChooserWindow::SetTypeItems() {
    std::vector<std::string> texts;
    for (const auto& t : m_types) texts.push_back(t.first);
    m_typeItems.Set(texts, typeChoice->textfont(), typeChoice->textsize());
    typeChoice->menu(m_typeItems.Menu());
}

// The path should already be normalised, since it is compared with "/" and extended as text. The
// name field is not touched.
bool FileChooserWindow::ShowFolder(const std::string& path) {
    DIR* d = ::opendir(path.c_str());
    // Leaves before any member changes, which keeps the old folder and its list intact on failure.
    if (!d) return false;
    std::vector<Entry> folders, files;
    const int type = std::max(0, typeChoice->value());
    const std::string& patterns = m_types[static_cast<size_t>(type)].second;
    while (dirent* de = ::readdir(d)) {
        std::string name = de->d_name;
        if (name.empty() || name[0] == '.') continue;  // hidden, "." and ".."
        const std::string full = path == "/" ? "/" + name : path + "/" + name;
        if (IsFolder(full)) folders.push_back({name, true});
        else if (MatchesPatterns(name, patterns)) files.push_back({name, false});
    }
    ::closedir(d);
    auto byName = [](const Entry& a, const Entry& b) { return strcasecmp(a.name.c_str(), b.name.c_str()) < 0; };
    std::sort(folders.begin(), folders.end(), byName);
    std::sort(files.begin(), files.end(), byName);

    // From here the entries and the list lines must stay in step: line n shows entry n - 1, with
    // ".." first except at the root. The trailing "/" of a folder belongs to the list text and is
    // not in the entry's name.
    m_folder = path;
    m_entries.clear();
    if (path != "/") m_entries.push_back({"..", true});
    m_entries.insert(m_entries.end(), folders.begin(), folders.end());
    m_entries.insert(m_entries.end(), files.begin(), files.end());
    list->clear();
    for (const Entry& e : m_entries) list->add((e.folder ? e.name + "/" : e.name).c_str());
    folderField->value(m_folder.c_str());
    if (path != "/") upButton->activate();
    else upButton->deactivate();
    redraw();
    return true;
}

void FileChooserWindow::ShowType(int index) {
    if (index < 0 || index >= static_cast<int>(m_types.size())) return;
    typeChoice->value(index);
    // Reads the folder again, as entries left out by the previous type were not kept.
    ShowFolder(m_folder);
}

void FileChooserWindow::TakePattern(const std::string& pattern) {
    for (size_t i = 0; i < m_types.size(); ++i)
        if (SamePatterns(m_types[i].second, pattern)) return ShowType(static_cast<int>(i));
    // A pattern of no listed type is shown as a type of its own (the last one typed).
    if (m_typedType) m_types.back() = {pattern, pattern};
    else m_types.emplace_back(pattern, pattern);
    m_typedType = true;
    SetTypeItems();
    ShowType(static_cast<int>(m_types.size()) - 1);
}

// The order of the tests decides the meaning: empty name, then pattern, then existing folder, and
// what remains is a file. Only that last case ends the dialog.
void FileChooserWindow::Accept() {
    const std::string typed = Trim(nameField->value());
    if (typed.empty()) {
        // A folder chosen in the list is opened.
        const int line = list->value();
        if (line >= 1 && line <= static_cast<int>(m_entries.size()) && m_entries[static_cast<size_t>(line - 1)].folder)
            ShowFolder(Normal(m_folder + "/" + m_entries[static_cast<size_t>(line - 1)].name));
        return;
    }
    const std::string path = Absolute(typed, m_folder);
    const size_t slash = typed.rfind('/');
    const std::string last = slash == std::string::npos ? typed : typed.substr(slash + 1);
    if (IsPattern(last)) {
        const std::string folder = Absolute(slash == std::string::npos ? "." : typed.substr(0, slash + 1), m_folder);
        // If the folder cannot be read, the type and the typed text stay as they were.
        if (folder != m_folder && !ShowFolder(folder)) {
            fl_beep();
            return;
        }
        // The folder part is removed because it has been followed; left in, a relative one would
        // be applied again from the new folder at the next OK.
        nameField->value(last.c_str());
        TakePattern(last);
        return;
    }
    if (IsFolder(path)) {
        ShowFolder(path);
        nameField->value("");
        return;
    }
    // The file need not exist, and nothing is asked about overwriting; those checks are left to
    // the caller.
    result = path;
    done = true;
}

std::optional<std::string> RunFileChooser(const FileChooserParams& params, const std::function<void()>& pump) {
    FileChooserWindow win(params);
    PlaceOver(&win, params.owner);
    // FLTK wants a window made modal before it is shown.
    win.set_modal();
    win.show();
    MarkAsDialog(&win);
    win.nameField->take_focus();
    // The name given is selected, so that what is typed replaces it.
    win.nameField->position(win.nameField->size(), 0);
    while (!win.done) pump();
    // The callbacks just set the flag, so the window is hidden and destroyed here, after the event
    // round that ended the dialog has returned.
    win.hide();
    return win.result;
}

}  // namespace fltkui
