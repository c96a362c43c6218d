// User input on real widgets reaches the window model (and its handlers),
// and changes made by the program show in the widgets.
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Int_Input.H>

#include <vector>

#include "fltk_fixture.h"
#include "platform/fltk/nativewidgets.h"

namespace {

// Creates one dialog afresh for each test and finds the FLTK widget behind a control by its id.
// The input tests set a widget's value and then call do_callback() themselves, because value()
// alone runs no callback; the result is read back through the dialog or from the log its handlers
// fill. The last test goes the other way, from calls on the controls to the state of the widgets.
// The ids count up from 1400, so a new one put in the middle renumbers those after it.
enum Id {
    kList = 1400,
    kCheck,
    kRadioA,
    kRadioB,
    kEdit,
    kCombo,
    kIp,
    kLabel,
    kGroup,
    kLimited,
};

DlgTemplate WidgetTemplate() {
    DlgTemplate t{.id = 9301, .caption = "控件", .cx = 200, .cy = 150, .controls = {}};
    t.controls = {
        DropList(kList, {"关闭", "打开", "自动"}).At(8, 8, 80, 60),
        CheckBox(kCheck, "报警").At(8, 26, 60, 12),
        RadioButton(kRadioA, "甲").At(8, 42, 40, 12),
        RadioButton(kRadioB, "乙").At(52, 42, 40, 12),
        EditBox(kEdit).At(8, 58, 80, 12),
        DropCombo(kCombo, {"9600", "19200"}).At(8, 74, 80, 60),
        IpAddress(kIp).At(8, 90, 100, 12),
        Label("说明", kLabel).At(100, 8, 60, 10),
        GroupBox("参数", kGroup).At(96, 24, 100, 60),
        EditBox(kLimited).At(100, 110, 80, 12),
    };
    return t;
}

// Each handler logs the state it reads from the control while it runs. An entry such as "selchange
// 2" therefore shows both the order of the notifications and that the model already held the new
// selection when the handler was called.
class WidgetDialog : public CDialog {
public:
    WidgetDialog() : CDialog(WidgetTemplate()) {}
    std::vector<CString> log;

protected:
    void OnSelChange() { log.push_back(CString::Formatted("selchange %d", List().GetCurSel())); }
    void OnSelEndOk() { log.push_back(CString::Formatted("selendok %d", List().GetCurSel())); }
    void OnCheck() { log.push_back(CString::Formatted("check %u", IsDlgButtonChecked(kCheck))); }
    // The cast is unchecked, so kList has to stay a combo box in the template.
    CComboBox& List() { return *static_cast<CComboBox*>(GetDlgItem(kList)); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(WidgetDialog, CDialog)
    ON_CBN_SELCHANGE(kList, &WidgetDialog::OnSelChange)
    ON_CBN_SELENDOK(kList, &WidgetDialog::OnSelEndOk)
    ON_BN_CLICKED(kCheck, &WidgetDialog::OnCheck)
END_MESSAGE_MAP()

class FltkWidgets : public FltkTest {
protected:
    // A failed assertion here makes gtest skip the test body, so the tests can rely on the dialog
    // being there.
    void SetUp() override {
        FltkTest::SetUp();
        ASSERT_TRUE(dlg.Create());
    }
    void TearDown() override {
        dlg.DestroyWindow();
        FltkTest::TearDown();
    }
    // Gives null when the widget is of another class than W, which is what the ASSERT_NE checks in
    // the tests catch. The id itself must exist, as the control is dereferenced unasked.
    template <class W>
    W* Widget(int id) {
        return dynamic_cast<W*>(fltkui::WidgetOf(*dlg.GetDlgItem(id)->m_hWnd));
    }
    WidgetDialog dlg;
};

TEST_F(FltkWidgets, PickingAListEntryRunsBothNotificationsAfterTheSelection) {
    auto* choice = Widget<Fl_Choice>(kList);
    ASSERT_NE(choice, nullptr);
    choice->value(2);
    choice->do_callback();
    EXPECT_EQ(static_cast<CComboBox*>(dlg.GetDlgItem(kList))->GetCurSel(), 2);
    EXPECT_EQ(dlg.log, (std::vector<CString>{"selchange 2", "selendok 2"}));
}

TEST_F(FltkWidgets, CheckBoxIsCheckedBeforeItsHandlerRuns) {
    auto* box = Widget<Fl_Check_Button>(kCheck);
    ASSERT_NE(box, nullptr);
    // The value is not set beforehand, so the tick has to come from the callback itself: 1 after
    // the first call, 0 after the second.
    box->do_callback();
    EXPECT_EQ(dlg.IsDlgButtonChecked(kCheck), 1u);
    EXPECT_EQ(box->value(), 1);
    box->do_callback();
    EXPECT_EQ(dlg.IsDlgButtonChecked(kCheck), 0u);
    EXPECT_EQ(box->value(), 0);
    EXPECT_EQ(dlg.log, (std::vector<CString>{"check 1", "check 0"}));
}

TEST_F(FltkWidgets, EachRadioButtonIsAGroupOfItsOwn) {
    auto* a = Widget<Fl_Button>(kRadioA);
    auto* b = Widget<Fl_Button>(kRadioB);
    a->do_callback();
    b->do_callback();
    // Clicking a checked radio again leaves it checked.
    b->do_callback();
    // The click on the second button must not clear the first, as it would if the two shared a
    // group.
    EXPECT_EQ(dlg.IsDlgButtonChecked(kRadioA), 1u);
    EXPECT_EQ(dlg.IsDlgButtonChecked(kRadioB), 1u);
    EXPECT_EQ(a->value(), 1);
    EXPECT_EQ(b->value(), 1);
}

struct TypedCase {
    const char* name;
    const char8_t* typed;  // UTF-8, as FLTK hands typed text over
    bool accepted;
    // A u8 literal is made of char8_t in C++20, so its bytes are reinterpreted to fit std::string;
    // the text stays UTF-8.
    std::string Typed() const { return reinterpret_cast<const char*>(typed); }
};

// Names the case in test output.
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

class TypedText : public FltkWidgets, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedText, IsKeptAsGbkOrRefusedWithAMessage) {
    const TypedCase& c = GetParam();
    // A known text to start from, so that a refusal can be seen to bring it back.
    dlg.SetDlgItemText(kEdit, "原值");
    auto* in = Widget<Fl_Input>(kEdit);
    ASSERT_NE(in, nullptr);
    std::string shown;
    // Queued before the callback, because the message box is modal and holds do_callback() until
    // somebody presses its button. With accepted text there is no modal window and the step
    // returns at once.
    RunLater([&] {
        if (!ModalWindow()) return;
        shown = BoxText(ModalWindow());
        PressBoxButton(ModalWindow(), 0);
    });
    in->value(c.Typed().c_str());
    in->do_callback();
    CString text;
    dlg.GetDlgItemText(kEdit, text);
    if (c.accepted) {
        EXPECT_EQ(Utf8(text), c.Typed());
        EXPECT_EQ(shown, "");
        // The queued step refers to the local string, so it has to run before this function
        // returns.
        fltkui::PumpEvents();  // the unused step
    } else {
        EXPECT_EQ(text, "原值");
        EXPECT_EQ(std::string(in->value()), Utf8("原值"));
        EXPECT_EQ(shown, Utf8("这个字符没有GBK编码，不能输入。"));
    }
}

// The case names become part of the test names, where gtest takes only ASCII letters, digits and
// underscores, and no duplicates.
INSTANTIATE_TEST_SUITE_P(
    Gbk, TypedText,
    ::testing::Values(TypedCase{"Ascii", u8"12.5", true}, TypedCase{"Chinese", u8"温度上限", true},
                      TypedCase{"FullWidthSigns", u8"０～５Ｖ", true},
                      // In GB18030 but not in GBK: must not slip through as four bytes.
                      TypedCase{"ExtensionB", u8"温\U00020000", false},
                      TypedCase{"Emoji", u8"\U0001F600", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FltkWidgets, TypingBeyondTheByteLimitIsCutAtAWholeCharacter) {
    // Each character typed below takes two bytes, so a limit of 5 falls inside the third one.
    // Cutting there would leave half a character; 4 bytes, two whole characters, remain, in the
    // model and in the widget.
    static_cast<CEdit*>(dlg.GetDlgItem(kLimited))->SetLimitText(5);
    auto* in = Widget<Fl_Input>(kLimited);
    in->value(Utf8("温度值").c_str());  // 6 GBK bytes
    in->do_callback();
    CString text;
    dlg.GetDlgItemText(kLimited, text);
    EXPECT_EQ(text, "温度");
    EXPECT_EQ(std::string(in->value()), Utf8("温度"));
}

TEST_F(FltkWidgets, ComboTakesTypedTextAndPickedEntries) {
    auto* combo = Widget<fltkui::ComboEdit>(kCombo);
    ASSERT_NE(combo, nullptr);
    combo->input->value("4800");
    combo->input->do_callback();
    CString text;
    dlg.GetDlgItemText(kCombo, text);
    EXPECT_EQ(text, "4800");
    // Entries count from 0, so 1 is "19200"; picking it must also replace the typed "4800" in the
    // input part.
    combo->button->value(1);
    combo->button->do_callback();
    dlg.GetDlgItemText(kCombo, text);
    EXPECT_EQ(text, "19200");
    EXPECT_EQ(std::string(combo->input->value()), "19200");
}

TEST_F(FltkWidgets, IpAddressFieldsGiveTheFirstOctetInTheHighByte) {
    auto* ip = Widget<fltkui::IpAddressInput>(kIp);
    ASSERT_NE(ip, nullptr);
    const char* parts[] = {"192", "168", "1", "20"};
    for (int i = 0; i < 4; ++i) {
        ip->fields[static_cast<size_t>(i)]->value(parts[i]);
        ip->fields[static_cast<size_t>(i)]->do_callback();
    }
    DWORD a = 0;
    EXPECT_EQ(static_cast<CIPAddressCtrl*>(dlg.GetDlgItem(kIp))->GetAddress(a), 4);
    // 192 is C0, 168 is A8, 1 is 01 and 20 is 14 in hexadecimal.
    EXPECT_EQ(a, 0xC0A80114u);
    static_cast<CIPAddressCtrl*>(dlg.GetDlgItem(kIp))->SetAddress(10, 0, 0, 7);
    EXPECT_EQ(std::string(ip->fields[0]->value()), "10");
    EXPECT_EQ(std::string(ip->fields[3]->value()), "7");
}

TEST_F(FltkWidgets, IpAddressFieldsEmptiedByTheUserKeepTheirTextAndAllEmptyIsBlank) {
    auto* ip = Widget<fltkui::IpAddressInput>(kIp);
    auto& ctl = *static_cast<CIPAddressCtrl*>(dlg.GetDlgItem(kIp));
    ctl.SetAddress(10, 1, 2, 3);
    // An emptied field reads as 0 and stays empty while the others are typed in.
    ip->fields[1]->value("");
    ip->fields[1]->do_callback();
    ip->fields[2]->value("08");
    ip->fields[2]->do_callback();
    DWORD a = 0;
    EXPECT_EQ(ctl.GetAddress(a), 4);
    // 10, empty, "08" and 3 give 0A, 00, 08 and 03: the leading zero does not make the field
    // octal.
    EXPECT_EQ(a, 0x0A000803u);
    EXPECT_EQ(std::string(ip->fields[1]->value()), "");
    EXPECT_EQ(std::string(ip->fields[2]->value()), "08");
    // Field 1 is empty already, so after this loop all four are, and GetAddress returns 0 where it
    // returned 4 with a single empty field.
    for (auto* f : {ip->fields[0], ip->fields[2], ip->fields[3]}) {
        f->value("");
        f->do_callback();
    }
    EXPECT_TRUE(ctl.IsBlank());
    EXPECT_EQ(ctl.GetAddress(a), 0);
    // The program's address shows whole again.
    ctl.SetAddress(10, 0, 0, 7);
    // The field the user had emptied shows its 0 now, since the address was set by the program.
    EXPECT_EQ(std::string(ip->fields[1]->value()), "0");
}

TEST_F(FltkWidgets, ProgramChangesShowInTheWidgets) {
    auto& list = *static_cast<CComboBox*>(dlg.GetDlgItem(kList));
    auto* choice = Widget<Fl_Choice>(kList);
    list.SetCurSel(1);
    EXPECT_EQ(choice->value(), 1);
    list.SetCurSel(-1);
    EXPECT_EQ(choice->value(), -1);
    list.ResetContent();
    list.AddString("新/项&1");
    list.SetCurSel(0);
    ASSERT_EQ(choice->size(), 2);  // one entry and the end mark
    // text() returns the stored label, in which a doubled ampersand stands for a single drawn one.
    EXPECT_EQ(std::string(choice->text()), Utf8("新/项&&1"));  // shown as typed, not as a submenu or a shortcut

    dlg.SetDlgItemText(kLabel, "新说明");
    EXPECT_EQ(Widget<fltkui::StaticText>(kLabel)->Text(), Utf8("新说明"));

    CWnd* check = dlg.GetDlgItem(kCheck);
    check->EnableWindow(FALSE);
    EXPECT_FALSE(Widget<Fl_Widget>(kCheck)->active());
    check->ShowWindow(SW_HIDE);
    EXPECT_FALSE(Widget<Fl_Widget>(kCheck)->visible());
    check->MoveWindow(10, 20, 90, 18);
    Fl_Widget* w = Widget<Fl_Widget>(kCheck);
    EXPECT_EQ((std::vector<int>{w->x(), w->y(), w->w(), w->h()}), (std::vector<int>{10, 20, 90, 18}));

    CFont bold;
    // A negative height asks for the character height rather than the cell height, hence the label
    // size of 16 below.
    bold.CreateFont(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
    dlg.GetDlgItem(kLabel)->SetFont(&bold);
    EXPECT_EQ(Widget<Fl_Widget>(kLabel)->labelfont(), FL_HELVETICA_BOLD);
    EXPECT_EQ(Widget<Fl_Widget>(kLabel)->labelsize(), 16);

    static_cast<CEdit*>(dlg.GetDlgItem(kEdit))->SetReadOnly(TRUE);
    EXPECT_TRUE(Widget<Fl_Input>(kEdit)->readonly());
}

}  // namespace
