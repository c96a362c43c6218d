// Edits and editable lists with a byte limit, typed into as a person does: X key events sent to
// the real window one at a time, each handled before the next, and pastes with Ctrl+V. Past the
// limit a key is refused and a paste cut at a whole character; what the field holds is never
// reordered, the caret stays after what was taken, and what data exchange takes (what a page
// writes) is what the field shows.
#include <FL/Fl.H>
#include <FL/Fl_Input.H>

#include <string>

#include "fltk_fixture.h"
#include "platform/fltk/nativewidgets.h"
#include "platform/fltk/textcodec.h"
#include "pngfile.h"
#include "tests/support/gui/xevents.h"

// Last: Xlib's macros would clash with the names above.
#include <FL/x.H>
#include <X11/keysym.h>

namespace {

enum : int { kName = 1700, kTag, kUnit };

DlgTemplate LimitTemplate() {
    DlgTemplate t{.id = 9601, .caption = "长度限制", .cx = 200, .cy = 80, .controls = {}};
    t.controls = {EditBox(kName).At(8, 8, 150, 12), EditBox(kTag).At(8, 26, 80, 12),
                  DropCombo(kUnit, {"℃", "mA"}).At(8, 44, 80, 60)};
    return t;
}

// The recorders' name (13 bytes), tag (8) and unit (6), limited as their pages limit them.
class LimitDialog : public CDialog {
public:
    LimitDialog() : CDialog(LimitTemplate()) {}
    CString name, tag, unit;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, kName, name);
        DDV_MaxChars(pDX, name, 13);
        DDX_Text(pDX, kTag, tag);
        DDV_MaxChars(pDX, tag, 8);
        DDX_CBString(pDX, kUnit, unit);
        DDV_MaxChars(pDX, unit, 6);
    }
};

struct LimitCase {
    const char* name;
    int id;
    const char8_t* keys;   // one key each; '\x01' Home, '\x02' Right, '\x16' Ctrl+V
    const char8_t* paste;  // what Ctrl+V pastes
    const char* shown;
    const char* beforeCaret;
    std::string Keys() const { return reinterpret_cast<const char*>(keys); }
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class TypedPastTheLimit : public FltkTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(TypedPastTheLimit, KeepsTheFirstCharactersWholeAndTheCaretAfterThem) {
    const LimitCase& c = GetParam();
    LimitDialog dlg;
    ASSERT_TRUE(dlg.Create());
    Fl_Window* win = WindowOf(dlg);
    win->wait_for_expose();
    WndState& node = *dlg.GetDlgItem(c.id)->m_hWnd;
    Fl_Widget* w = fltkui::WidgetOf(node);
    auto* in = c.id == kUnit ? static_cast<fltkui::ComboEdit*>(w)->input : static_cast<Fl_Input*>(w);
    SendClick(win, in->x() + 4, in->y() + in->h() / 2, HandleSent);
    ASSERT_EQ(Fl::focus(), in);

    if (c.paste) {
        const std::string paste = reinterpret_cast<const char*>(c.paste);
        Fl::copy(paste.c_str(), static_cast<int>(paste.size()), 1);
    }
    const std::string keys = c.Keys();
    std::string chars;
    auto typeChars = [&] {
        TypeCharacters(win, chars, HandleSent);
        chars.clear();
    };
    for (const char* k = keys.c_str(); *k; ++k) {
        if (*k != '\x01' && *k != '\x02' && *k != '\x16') {
            chars += *k;
            continue;
        }
        typeChars();
        if (*k == '\x16') SendKeysym(win, XK_v, HandleSent, ControlMask);
        else SendKeysym(win, *k == '\x01' ? XK_Home : XK_Right, HandleSent);
    }
    typeChars();

    EXPECT_EQ(std::string(in->value()), Utf8(c.shown));
    const int caret = static_cast<int>(Utf8(c.beforeCaret).size());
    EXPECT_EQ(in->position(), caret);
    EXPECT_EQ(in->mark(), caret);
    CString held;
    dlg.GetDlgItemText(c.id, held);
    EXPECT_EQ(held, c.shown);
    EXPECT_EQ(node.caret, CString(c.beforeCaret).GetLength());
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    const CString& taken = c.id == kName ? dlg.name : c.id == kTag ? dlg.tag : dlg.unit;
    EXPECT_EQ(taken, c.shown);

    if (c.id == kName) {
        fltkui::Screenshot shot;
        ASSERT_TRUE(fltkui::CaptureWindow(*dlg.m_hWnd, shot));
        ASSERT_TRUE(WritePng(std::string("limit_") + c.name + ".png", shot.width, shot.height, shot.rgb));
    }
    dlg.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TypedPastTheLimit,
    ::testing::Values(
        LimitCase{"EditAsciiTyped", kName, u8"ABCDEFGHIJKLMNOPQRST", nullptr, "ABCDEFGHIJKLM", "ABCDEFGHIJKLM"},
        LimitCase{"EditTagTyped", kTag, u8"TEMP-ABCDEFG", nullptr, "TEMP-ABC", "TEMP-ABC"},
        LimitCase{"EditGbkTyped", kName, u8"一二三四五六七八九十", nullptr, "一二三四五六", "一二三四五六"},
        // Full, the caret moved to the start: a key there is refused too, the caret stays.
        LimitCase{"EditTypedAtTheStartOfAFullField", kTag, u8"TEMP-ABC\x01XY", nullptr, "TEMP-ABC", ""},
        LimitCase{"ComboAsciiTyped", kUnit, u8"ABCDEFGH", nullptr, "ABCDEF", "ABCDEF"},
        LimitCase{"ComboGbkTyped", kUnit, u8"一二三四", nullptr, "一二三", "一二三"},
        // The rest of the text stays after what the paste put in; typing goes on at the caret.
        LimitCase{"EditAsciiPastedInTheMiddle", kTag, u8"TEMP\x01\x02\x02\x16Z", u8"ABCDEFGHIJKL", "TEABCDMP", "TEABCD"},
        LimitCase{"EditGbkPasted", kName, u8"AB\x16", u8"一二三四五六七", "AB一二三四五", "AB一二三四五"},
        LimitCase{"ComboGbkPastedThenTyped", kUnit, u8"A\x16" u8"B", u8"温度值", "A温度B", "A温度B"},
        LimitCase{"ComboAsciiPasted", kUnit, u8"\x16", u8"mA/cm2x", "mA/cm2", "mA/cm2"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
