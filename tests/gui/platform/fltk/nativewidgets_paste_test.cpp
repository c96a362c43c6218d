// Pastes with Ctrl+V into real edits, editable lists and IP-address controls, from a clipboard
// that another program holds (xclip), each key sent to the window at a person's pace. A paste
// that is not UTF-8 changes nothing and beeps once, also after a paste taken before it; one
// with a character that has no GBK form is refused with one message. A single-line edit takes
// a paste up to its first line end and no control character; a multi-line edit keeps the line
// ends. An IP-address control takes a dotted address into its four fields and refuses anything
// else with a refused key's beep. The toolkit dialogs' fields (the file choosers' name and
// folder, the colour dialog's numbers) take a paste through the same check; a number field
// only a number.
#include <FL/Fl.H>
#include <FL/Fl_Input.H>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fltk_fixture.h"
#include "platform/clock.h"
#include "platform/fltk/colorchooser.h"
#include "platform/fltk/filechooser.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/ipaddressctrl.h"
#include "pngfile.h"
#include "tests/support/gui/screentest.h"
#include "tests/support/gui/xclipboard.h"
#include "tests/support/gui/xevents.h"

// Last: Xlib's macros would clash with the names above.
#include <FL/x.H>
#include <X11/keysym.h>

namespace {

enum : int { kName = 1800, kUnit, kNotes, kIp };

DlgTemplate PasteTemplate() {
    DlgTemplate t{.id = 9602, .caption = "粘贴", .cx = 220, .cy = 120, .controls = {}};
    t.controls = {EditBox(kName).At(8, 8, 150, 12), DropCombo(kUnit, {"℃", "mA"}).At(8, 26, 80, 60),
                  EditBox(kNotes, ES_MULTILINE).At(8, 44, 150, 40), IpAddress(kIp).At(8, 92, 100, 12)};
    return t;
}

// The bytes of a literal, NULs inside it too.
template <size_t N>
std::string Bytes(const char8_t (&s)[N]) {
    return std::string(reinterpret_cast<const char*>(s), N - 1);
}

// Handles events until `done` holds (the pasted text comes from the other program a few round
// trips after the key), for five seconds at most; then all the paste brings is handled, so
// whatever would follow it (a second beep or message) has come too.
bool Until(const std::function<bool()>& done) {
    bool held = false;
    for (const DWORD start = GetTickCount(); !(held = done()) && GetTickCount() - start < 5000;) Fl::wait(0.01);
    HandleSent();
    return held;
}

// Answers every message box that opens with its first button and keeps its text.
class BoxAnswers {
public:
    BoxAnswers() { Fl::add_timeout(0.01, Poll, this); }
    ~BoxAnswers() { Fl::remove_timeout(Poll, this); }
    std::vector<std::string> texts;

private:
    static void Poll(void* data) {
        auto* self = static_cast<BoxAnswers*>(data);
        Fl_Window* box = ModalWindow();
        if (box != self->m_answered && IsMessageBox(box)) {
            self->texts.push_back(BoxText(box));
            self->m_answered = box;  // still shown until its loop sees the answer
            PressBoxButton(box, 0);
            fltkui::WakeLoop();
        } else if (box != self->m_answered) {
            self->m_answered = nullptr;
        }
        Fl::repeat_timeout(0.01, Poll, data);
    }
    Fl_Window* m_answered = nullptr;
};

class Pastes : public FltkTest {
protected:
    void SetUp() override {
        FltkTest::SetUp();
        ASSERT_TRUE(dlg.Create());
        win = WindowOf(dlg);
        win->wait_for_expose();
        HandleSent();
    }
    void TearDown() override {
        dlg.DestroyWindow();
        FltkTest::TearDown();
    }
    Fl_Input* Input(int id) {
        Fl_Widget* w = fltkui::WidgetOf(*dlg.GetDlgItem(id)->m_hWnd);
        return id == kUnit ? static_cast<fltkui::ComboEdit*>(w)->input : static_cast<Fl_Input*>(w);
    }
    fltkui::IpAddressInput& Ip() { return *static_cast<fltkui::IpAddressInput*>(fltkui::WidgetOf(*dlg.GetDlgItem(kIp)->m_hWnd)); }
    void ClickInto(Fl_Widget* w) {
        SendClick(win, w->x() + 4, w->y() + w->h() / 2, HandleSent);
        ASSERT_EQ(Fl::focus(), w);
    }
    // Ctrl+V with `bytes` on the clipboard; true once `done` holds.
    bool Paste(const std::string& bytes, const std::function<bool()>& done) {
        if (!clipboard.Hold(bytes)) {
            ADD_FAILURE() << "xclip took no hold of the clipboard";
            return false;
        }
        SendKeysym(win, XK_v, HandleSent, ControlMask);
        return Until(done);
    }
    CString Held(int id) {
        CString text;
        dlg.GetDlgItemText(id, text);
        return text;
    }
    void Shot(const std::string& name) {
        fltkui::Screenshot shot;
        ASSERT_TRUE(fltkui::CaptureWindow(*dlg.m_hWnd, shot));
        ASSERT_TRUE(WritePng("paste_" + name + ".png", shot.width, shot.height, shot.rgb));
    }

    CDialog dlg{PasteTemplate()};
    Fl_Window* win = nullptr;
    OtherProgramClipboard clipboard;
    BellCount bells;
    BoxAnswers boxes;
};

template <class Case>
class PasteCases : public Pastes, public ::testing::WithParamInterface<Case> {};

struct RefusedCase {
    const char* name;
    int id;
    std::string paste;
    const char* message;  // the one message (GBK), or null for a beep alone
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
using RefusedPaste = PasteCases<RefusedCase>;

TEST_P(RefusedPaste, AfterATakenOneChangesNothingAndTellsOnce) {
    const RefusedCase& c = GetParam();
    Fl_Input* in = Input(c.id);
    ClickInto(in);
    ASSERT_TRUE(Paste(Bytes(u8"温度"), [&] { return in->size() > 0; }));
    ASSERT_EQ(std::string(in->value()), Utf8("温度"));
    const int caret = in->position();
    const int rungBefore = bells.Rung();
    ASSERT_GE(rungBefore, 0) << "the X server tells no bells";

    EXPECT_TRUE(Paste(c.paste, [&] { return bells.Rung() > rungBefore; })) << "no beep";
    EXPECT_EQ(bells.Rung() - rungBefore, 1) << "one beep for one paste";
    EXPECT_EQ(boxes.texts, c.message ? std::vector<std::string>{Utf8(c.message)} : std::vector<std::string>{});
    EXPECT_EQ(std::string(in->value()), Utf8("温度"));
    EXPECT_EQ(in->position(), caret);
    EXPECT_EQ(in->mark(), caret);
    EXPECT_EQ(Held(c.id), "温度");
    if (c.id == kName) Shot(std::string("refused_") + c.name);

    // The field goes on taking keys where it was.
    EXPECT_EQ(Fl::focus(), in) << "the field keeps the focus, also after the message";
    TypeCharacters(win, "7", HandleSent);
    EXPECT_EQ(Held(c.id), "温度7");
    EXPECT_EQ(std::string(in->value()), Utf8("温度7"));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, RefusedPaste,
    ::testing::Values(
        // The last character cut short.
        RefusedCase{"CutShortAtTheEnd", kName, Bytes(u8"ABCDE") + "\xe4", nullptr},
        RefusedCase{"CutShortAtTheEndOfAList", kUnit, Bytes(u8"mA") + "\xe4\xb8", nullptr},
        // Bytes no UTF-8 text holds.
        RefusedCase{"StrayBytesInside", kName, "AB\xff\xfe" "CD", nullptr},
        RefusedCase{"StrayBytesInAList", kUnit, "A\xff\xfe" "B", nullptr},
        // GBK bytes, as an older program may put them on the clipboard.
        RefusedCase{"GbkBytes", kName, "\xce\xc2\xb6\xc8", nullptr},
        // Past the first line end, where a single line takes nothing: refused all the same.
        RefusedCase{"CutShortOnTheSecondLine", kName, Bytes(u8"AB\nCD") + "\xe4", nullptr},
        // Valid UTF-8 without a GBK form: the typed character's message, once.
        RefusedCase{"NoGbkForm", kName, Bytes(u8"温\U0001F600度"), "这个字符没有GBK编码，不能输入。"},
        RefusedCase{"NoGbkFormInAList", kUnit, Bytes(u8"m\U00020000"), "这个字符没有GBK编码，不能输入。"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TakenCase {
    const char* name;
    int id;
    std::string paste;
    const char* held;  // GBK, as the window model holds it
};

void PrintTo(const TakenCase& c, std::ostream* os) { *os << c.name; }
using TakenPaste = PasteCases<TakenCase>;

TEST_P(TakenPaste, StopsAtTheFirstLineEndOfASingleLineAndTakesNoControlCharacter) {
    const TakenCase& c = GetParam();
    Fl_Input* in = Input(c.id);
    ClickInto(in);
    const int rung = bells.Rung();
    EXPECT_TRUE(Paste(c.paste, [&] { return in->size() > 0; }));
    EXPECT_EQ(Held(c.id), c.held);
    std::string shown = Utf8(c.held);
    std::erase(shown, '\r');  // the multi-line edit's widget holds LF line ends
    EXPECT_EQ(std::string(in->value()), shown);
    EXPECT_EQ(in->position(), static_cast<int>(shown.size())) << "the caret after what was taken";
    EXPECT_EQ(bells.Rung(), rung) << "nothing beeps";
    EXPECT_TRUE(boxes.texts.empty());
    if (c.id == kName || c.id == kNotes) Shot(std::string("taken_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, TakenPaste,
    ::testing::Values(
        TakenCase{"TabAndLineFeed", kName, Bytes(u8"AB\tCD\nEF"), "ABCD"},
        TakenCase{"WindowsLineEnd", kName, Bytes(u8"12.5\r\n"), "12.5"},
        TakenCase{"CarriageReturn", kName, Bytes(u8"温度\r上限"), "温度"},
        TakenCase{"BlanksBeforeTheLineEnd", kName, Bytes(u8"上限  \n下限"), "上限"},
        TakenCase{"OtherControls", kName, Bytes(u8"A\x01" "B\x1b" "C\x7f" "D\u0085E\0F\nG"), "ABCDEF"},
        TakenCase{"LineEndsOfAList", kUnit, Bytes(u8"m\tA\r\ncm"), "mA"},
        // A multi-line edit keeps each line end (held as CR LF) and leaves out the rest.
        TakenCase{"MultiLine", kNotes, Bytes(u8"第一\t行\r\n第二行\n第三\x01行\r末"), "第一行\r\n第二行\r\n第三行\r\n末"}),
    [](const auto& info) { return std::string(info.param.name); });

struct AddressCase {
    const char* name;
    std::string paste;
    bool taken;
    DWORD address;                     // what the control holds after it
    std::vector<const char*> fields;  // what its fields show after it
};

void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }
using AddressPaste = PasteCases<AddressCase>;

// A paste the control refuses: it keeps the address it held before (10.1.2.3).
AddressCase Refused(const char* name, std::string paste) {
    return {name, std::move(paste), false, 0x0A010203u, {"10", "1", "2", "3"}};
}

TEST_P(AddressPaste, FillsTheFourFieldsOrIsRefusedWithABeep) {
    const AddressCase& c = GetParam();
    auto& ctl = *static_cast<CIPAddressCtrl*>(dlg.GetDlgItem(kIp));
    ctl.SetAddress(10, 1, 2, 3);
    fltkui::IpAddressInput& ip = Ip();
    ClickInto(ip.fields[1]);  // into the second field: the address still fills all four
    const int rung = bells.Rung();
    auto fieldsNow = [&] {
        std::vector<std::string> v;
        for (auto* f : ip.fields) v.push_back(f->value());
        return v;
    };
    const std::vector<std::string> before = fieldsNow();
    EXPECT_TRUE(Paste(c.paste, [&] { return c.taken ? fieldsNow() != before : bells.Rung() > rung; }));
    EXPECT_EQ(fieldsNow(), std::vector<std::string>(c.fields.begin(), c.fields.end()));
    DWORD a = 0;
    EXPECT_EQ(ctl.GetAddress(a), 4);
    EXPECT_EQ(a, c.address);
    EXPECT_EQ(bells.Rung() - rung, c.taken ? 0 : 1);
    EXPECT_TRUE(boxes.texts.empty());
    if (c.taken) {
        EXPECT_EQ(Fl::focus(), ip.fields[3]) << "in the last field, as after typing the address";
        EXPECT_EQ(ip.fields[3]->position(), ip.fields[3]->size());
    } else {
        EXPECT_EQ(Fl::focus(), ip.fields[1]);
    }
    Shot(std::string("address_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, AddressPaste,
    ::testing::Values(
        AddressCase{"Dotted", "192.168.1.20", true, 0xC0A80114u, {"192", "168", "1", "20"}},
        AddressCase{"CopiedWithItsLineEnd", " 172.16.0.254\r\n", true, 0xAC1000FEu, {"172", "16", "0", "254"}},
        AddressCase{"LeadingZeros", "010.001.000.009", true, 0x0A010009u, {"10", "1", "0", "9"}},
        Refused("ThreeNumbers", "192.168.1"),
        Refused("FiveNumbers", "192.168.1.20.5"),
        Refused("ANumberAbove255", "192.168.1.256"),
        Refused("FourDigits", "192.168.1.0020"),
        Refused("AnEmptyNumber", "192.168..20"),
        Refused("ANumberAlone", "25"),
        Refused("WithAPort", "192.168.1.20:502"),
        Refused("Commas", "192,168,1,20"),
        Refused("TwoLines", "192.168.1.20\n10.0.0.1"),
        Refused("FullWidthDigits", Bytes(u8"１９２.１６８.１.２０")),
        Refused("NotUtf8", "192.168.1.2\xe4"),
        Refused("TextCutShort", Bytes(u8"ABCDE") + "\xe4"),
        Refused("StrayBytes", "AB\xff\xfe" "CD")),
    [](const auto& info) { return std::string(info.param.name); });

// The toolkit dialogs' fields, each pasted into as a person does: clicked into, all of it
// selected (Home, Shift+End), a paste that is taken, then one that is refused.
enum class Dialog { kSave, kOpen, kColour };

struct DialogFieldCase {
    const char* name;
    Dialog dialog;
    int field;            // chooser: 0 the name, 1 the folder; colour dialog: the number field
    std::string first;    // taken whole
    std::string refused;  // then refused with a beep, the field keeping `first`
};

void PrintTo(const DialogFieldCase& c, std::ostream* os) { *os << c.name; }

class DialogFieldPaste : public FltkTest, public ::testing::WithParamInterface<DialogFieldCase> {
protected:
    // Ctrl+V in `win` with `bytes` on the clipboard; true once `done` holds.
    bool Paste(Fl_Window* win, const std::string& bytes, const std::function<bool()>& done) {
        if (!clipboard.Hold(bytes)) {
            ADD_FAILURE() << "xclip took no hold of the clipboard";
            return false;
        }
        SendKeysym(win, XK_v, HandleSent, ControlMask);
        return Until(done);
    }
    // The case's pastes into `field` of `win`.
    void PasteInto(Fl_Window* win, Fl_Input* field) {
        const DialogFieldCase& c = GetParam();
        SendClick(win, field->x() + 4, field->y() + field->h() / 2, HandleSent);
        ASSERT_EQ(Fl::focus(), field);
        SendKeysym(win, XK_Home, HandleSent);
        SendKeysym(win, XK_End, HandleSent, ShiftMask);
        ASSERT_EQ(field->mark(), 0);
        ASSERT_EQ(field->position(), field->size()) << "all of it selected";
        EXPECT_TRUE(Paste(win, c.first, [&] { return std::string(field->value()) == c.first; }))
            << "held " << field->value();
        const int rung = bells.Rung();
        ASSERT_GE(rung, 0) << "the X server tells no bells";
        EXPECT_TRUE(Paste(win, c.refused, [&] { return bells.Rung() > rung; })) << "no beep";
        EXPECT_EQ(bells.Rung() - rung, 1) << "one beep for one paste";
        EXPECT_EQ(std::string(field->value()), c.first);
        EXPECT_EQ(Fl::focus(), field);
    }

    OtherProgramClipboard clipboard;
    BellCount bells;
};

TEST_P(DialogFieldPaste, IsCheckedAsInEveryEdit) {
    const DialogFieldCase& c = GetParam();
    if (c.dialog == Dialog::kColour) {
        RunLater([&] {
            auto* w = dynamic_cast<fltkui::ColorChooserWindow*>(ModalWindow());
            ASSERT_NE(w, nullptr);
            w->formChoice->value(fltkui::ColorChooserWindow::kBytes);
            w->formChoice->do_callback();
            PasteInto(w, w->fields[static_cast<size_t>(c.field)]);
            w->cancelButton->do_callback();
        });
        uchar r = 1, g = 2, b = 3;
        EXPECT_FALSE(fltkui::RunColorChooser(Utf8("颜色"), nullptr, r, g, b, [] { Fl::wait(0.01); }));
        return;
    }
    WhenFileChooser([&](fltkui::FileChooserWindow& w) {
        PasteInto(&w, c.field == 0 ? w.nameField : w.folderField);
        w.cancelButton->do_callback();
    });
    CFileDialog dlg(c.dialog == Dialog::kOpen, "kvf", "a.kvf", OFN_HIDEREADONLY, "组态文件(*.kvf)|*.kvf||");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

const std::string kCutShort = Bytes(u8"ABCDE") + "\xe4";
const std::string kStray = "AB\xff\xfe" "CD";

INSTANTIATE_TEST_SUITE_P(
    ToolkitDialogs, DialogFieldPaste,
    ::testing::Values(DialogFieldCase{"SaveNameCutShort", Dialog::kSave, 0, "ABC", kCutShort},
                      DialogFieldCase{"SaveNameStrayBytes", Dialog::kSave, 0, "ABC", kStray},
                      DialogFieldCase{"SaveFolderCutShort", Dialog::kSave, 1, "ABC", kCutShort},
                      DialogFieldCase{"SaveFolderStrayBytes", Dialog::kSave, 1, "ABC", kStray},
                      DialogFieldCase{"OpenNameCutShort", Dialog::kOpen, 0, "ABC", kCutShort},
                      DialogFieldCase{"OpenNameStrayBytes", Dialog::kOpen, 0, "ABC", kStray},
                      DialogFieldCase{"OpenFolderCutShort", Dialog::kOpen, 1, "ABC", kCutShort},
                      DialogFieldCase{"OpenFolderStrayBytes", Dialog::kOpen, 1, "ABC", kStray},
                      DialogFieldCase{"ColourNumberCutShort", Dialog::kColour, 0, "200", Bytes(u8"20") + "\xe4"},
                      DialogFieldCase{"ColourNumberStrayBytes", Dialog::kColour, 1, "200", kStray},
                      DialogFieldCase{"ColourNumberText", Dialog::kColour, 2, "200", "ABC"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
