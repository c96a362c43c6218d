// A key or a paste into an edit (or an editable combo) with a byte limit, as a toolkit reports
// it: the whole text after the change and the caret after what was put in. The edit keeps its
// text as it was and puts in only what fits, whole characters only; the caret stays after what
// was taken, or where it was when nothing was.
#include "fixture.h"

#include "platform/input.h"

namespace {

class ChangeDlg : public CDialog {
public:
    ChangeDlg() : CDialog(TestTemplate()) {}
    int changes = 0;

protected:
    void OnChange() { ++changes; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ChangeDlg, CDialog)
    ON_EN_CHANGE(kEdit, &ChangeDlg::OnChange)
    ON_EN_CHANGE(kCombo, &ChangeDlg::OnChange)
END_MESSAGE_MAP()

struct ChangeCase {
    const char* name;
    int id;
    UINT limit;
    const char* before;    // set by the program (not limited)
    const char* reported;  // the whole text the toolkit reports after the key or paste
    int reportedCaret;
    const char* kept;
    int caret, anchor;
    bool taken, cut;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class LimitedEdit : public HeadlessTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(LimitedEdit, TakesWhatFitsWhereItWasPutAndNothingElse) {
    const ChangeCase& c = GetParam();
    ChangeDlg dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.SetDlgItemText(c.id, c.before);
    WndState& ctl = *dlg.GetDlgItem(c.id)->m_hWnd;
    ctl.limit = c.limit;
    bool cut = !c.cut;
    EXPECT_EQ(platform::input::EditText(ctl, c.reported, c.reportedCaret, &cut), c.taken);
    EXPECT_EQ(cut, c.cut);
    CString text;
    dlg.GetDlgItemText(c.id, text);
    EXPECT_EQ(text, c.kept);
    EXPECT_EQ(ctl.caret, c.caret);
    EXPECT_EQ(ctl.anchor, c.anchor);
    EXPECT_EQ(dlg.changes, c.taken ? 1 : 0);
    dlg.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LimitedEdit,
    ::testing::Values(
        ChangeCase{"KeyAtTheEndOfAFullField", kEdit, 8, "TEMP-ABC", "TEMP-ABCD", 9, "TEMP-ABC", 8, 8, false, true},
        // Cut from the end, the key put in front would push the last character out.
        ChangeCase{"KeyAtTheStartOfAFullField", kEdit, 8, "TEMP-ABC", "GTEMP-ABC", 1, "TEMP-ABC", 0, 0, false, true},
        ChangeCase{"KeyInTheMiddleOfAFullField", kEdit, 8, "TEMP-ABC", "TEMPX-ABC", 5, "TEMP-ABC", 4, 4, false, true},
        ChangeCase{"ChineseKeyIntoAFullField", kEdit, 6, "一二三", "一二四三", 6, "一二三", 4, 4, false, true},
        // One byte left: never half a character.
        ChangeCase{"ChineseKeyWithOneByteLeft", kEdit, 7, "一二三", "一二三四", 8, "一二三", 6, 6, false, true},
        ChangeCase{"KeyThatFits", kEdit, 8, "TEMP", "TEMP-", 5, "TEMP-", 5, 5, true, false},
        ChangeCase{"ComboKeyPastItsLimit", kCombo, 6, "温度AB", "温X度AB", 3, "温度AB", 2, 2, false, true},
        ChangeCase{"ComboChineseKeyThatFits", kCombo, 6, "AB", "A温B", 3, "A温B", 3, 3, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Pastes, LimitedEdit,
    ::testing::Values(
        // The rest of the text stays after what was put in.
        ChangeCase{"CutAtAWholeCharacterInTheMiddle", kEdit, 7, "AB", "A中文字B", 7, "A中文B", 5, 5, true, true},
        ChangeCase{"CutAtTheEnd", kEdit, 13, "", "一二三四五六七", 14, "一二三四五六", 12, 12, true, true},
        ChangeCase{"AsciiCutInTheMiddle", kEdit, 8, "TEMP", "TEABCDEFGHIJKLMP", 14, "TEABCDMP", 6, 6, true, true},
        ChangeCase{"OverASelection", kEdit, 5, "abcde", "a中de", 3, "a中de", 3, 3, true, false},
        ChangeCase{"ComboCutAtAWholeCharacter", kCombo, 6, "", "温度值A", 7, "温度值", 6, 6, true, true},
        ChangeCase{"NothingFits", kCombo, 6, "温度值", "温度一二值", 8, "温度值", 4, 4, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Deleting, LimitedEdit,
    ::testing::Values(
        // A longer text the program set loses what was deleted, nothing more.
        ChangeCase{"FromAProgramsLongerText", kEdit, 4, "由代码写入", "由代码写", 8, "由代码写", 8, 8, true, false},
        ChangeCase{"InTheMiddle", kEdit, 8, "TEMP-ABC", "TEMPABC", 4, "TEMPABC", 4, 4, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessTest, AKeyPastTheLimitLeavesAPickedComboEntryChosen) {
    ChangeDlg dlg;
    ASSERT_TRUE(dlg.Create());
    WndState& combo = *dlg.GetDlgItem(kCombo)->m_hWnd;
    ASSERT_TRUE(headless::Pick(dlg, kCombo, 1));  // "COM2"
    combo.limit = 4;
    EXPECT_FALSE(platform::input::EditText(combo, "COM25", 5));
    EXPECT_EQ(static_cast<CComboBox*>(dlg.GetDlgItem(kCombo))->GetCurSel(), 1);
    EXPECT_TRUE(platform::input::EditText(combo, "COM", 3));  // Backspace: typed text, no entry
    EXPECT_EQ(static_cast<CComboBox*>(dlg.GetDlgItem(kCombo))->GetCurSel(), -1);
    dlg.DestroyWindow();
}

}  // namespace
