/*
 * Exercises the control wrappers on one dialog made from the shared test template: combo box,
 * edit, check and radio buttons, address field, colour button, fonts, geometry and lookup by id.
 * Simulated input goes in through the headless helpers and the results are read back through the
 * wrapper methods or from what the dialog's handlers recorded. The fixture creates a fresh dialog
 * for each test, so selections, limits and recorded clicks do not carry over. Lengths and limits
 * count GBK bytes, two for a Chinese character and one for an ASCII one.
 */
#include "fixture.h"

#include <algorithm>
#include <climits>
#include <vector>

// Dialog that records what its handlers see. clicked and checkWhenClicked grow together, so equal
// indexes belong to the same click.
class CtlDlg : public CDialog {
public:
    CtlDlg() : CDialog(TestTemplate()) {}
    CComboBox m_list;
    CEdit m_edit;
    std::vector<int> clicked;
    std::vector<int> checkWhenClicked;
    int colorClicks = 0;
    COLORREF colorSeen = 0;
    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        // Ties the member to the control's window; from then on GetDlgItem returns this member for
        // the id.
        DDX_Control(pDX, kList, m_list);
        DDX_Control(pDX, kEdit, m_edit);
    }
    void OnClick(UINT id) {
        clicked.push_back(static_cast<int>(id));
        // Reads the state while the handler runs, which shows whether the button changed before or
        // after the notification.
        checkWhenClicked.push_back(static_cast<int>(IsDlgButtonChecked(static_cast<int>(id))));
    }
    void OnColor() {
        ++colorClicks;
        // The cast relies on kColor being a colour button in the template, as GetDlgItem returns a
        // wrapper of the control's kind.
        colorSeen = static_cast<CColorButton*>(GetDlgItem(kColor))->GetColor();
    }
};
BEGIN_MESSAGE_MAP(CtlDlg, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, kCheck, kRadio2, &CtlDlg::OnClick)
    ON_BN_CLICKED(kColor, &CtlDlg::OnColor)
END_MESSAGE_MAP()

class Controls : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // A failed assertion in SetUp keeps the test body from running, so tests may use dlg
        // without checking it. The dlg member itself is constructed before SetUp is called.
        ASSERT_TRUE(dlg.Create());
    }
    CtlDlg dlg;
};

TEST_F(Controls, ComboListKeepsOrderAndSelectionRules) {
    CComboBox& cb = dlg.m_list;
    EXPECT_EQ(cb.GetCount(), 3);  // entries of the template
    EXPECT_EQ(cb.GetCurSel(), -1);
    cb.ResetContent();
    EXPECT_EQ(cb.GetCount(), 0);
    EXPECT_EQ(cb.AddString("通道2"), 0);
    EXPECT_EQ(cb.AddString("通道1"), 1);  // never sorted
    EXPECT_EQ(cb.SetCurSel(1), 1);
    CString t;
    cb.GetWindowText(t);
    EXPECT_EQ(t, "通道1");
    // Two characters of two bytes plus one digit: 2 + 2 + 1 = 5.
    EXPECT_EQ(cb.GetLBText(0, t), 5);  // bytes
    EXPECT_EQ(t, "通道2");
    // An index past the end is an error that also clears the selection, so the window text becomes
    // empty.
    EXPECT_EQ(cb.SetCurSel(5), CB_ERR);
    EXPECT_EQ(cb.GetCurSel(), -1);
    cb.GetWindowText(t);
    EXPECT_EQ(t, "");
    cb.SetCurSel(0);
    // Returns CB_ERR even though clearing with -1 works, so the return value alone does not tell
    // success from failure here.
    EXPECT_EQ(cb.SetCurSel(-1), CB_ERR);
    EXPECT_EQ(cb.GetCurSel(), -1);
    EXPECT_EQ(cb.GetLBText(7, t), CB_ERR);
    // Text on a drop-down list selects the entry equal to it; other texts change nothing.
    cb.SetWindowText("通道1");
    EXPECT_EQ(cb.GetCurSel(), 1);
    cb.SetWindowText("通道9");
    EXPECT_EQ(cb.GetCurSel(), 1);
}

TEST_F(Controls, GetDlgItemReturnsAttachedMemberElseStandInOfTheKind) {
    EXPECT_EQ(dlg.GetDlgItem(kList), &dlg.m_list);
    auto* combo = dynamic_cast<CComboBox*>(dlg.GetDlgItem(kCombo));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetCount(), 2);
    EXPECT_NE(dynamic_cast<CIPAddressCtrl*>(dlg.GetDlgItem(kIp)), nullptr);
    EXPECT_EQ(dlg.GetDlgItem(9999), nullptr);
    EXPECT_EQ(dlg.GetDlgItem(kEdit)->GetDlgCtrlID(), kEdit);
}

TEST_F(Controls, EditLimitCountsBytesAndNeverSplitsACharacter) {
    dlg.m_edit.SetLimitText(5);
    // With a limit of 5 the first two characters take 4 bytes and the third would need 6, so it is
    // dropped whole. The call still reports success.
    EXPECT_TRUE(headless::Type(dlg, kEdit, "中文字"));  // 6 bytes; the third character does not fit
    CString t;
    dlg.m_edit.GetWindowText(t);
    EXPECT_EQ(t, "中文");
    // Replaces the earlier text and fits exactly: 1 + 1 + 2 + 1 = 5 bytes.
    EXPECT_TRUE(headless::Type(dlg, kEdit, "ab中c"));
    dlg.m_edit.GetWindowText(t);
    EXPECT_EQ(t, "ab中c");
    dlg.m_edit.SetWindowText("由代码写入的长文本");  // code is not limited
    // Nine characters of two bytes each, well over the limit of 5 that applies to typing.
    EXPECT_EQ(dlg.m_edit.GetWindowTextLength(), 18);
}

TEST_F(Controls, ReadOnlyEditRefusesTyping) {
    dlg.m_edit.SetReadOnly(TRUE);
    EXPECT_FALSE(headless::Type(dlg, kEdit, "x"));
    dlg.m_edit.SetReadOnly(FALSE);
    EXPECT_TRUE(headless::Type(dlg, kEdit, "x"));
}

TEST_F(Controls, CheckTogglesAndRadiosEachOwnGroupCheckThemselvesBeforeHandler) {
    EXPECT_TRUE(headless::Click(dlg, kRadio1));
    EXPECT_TRUE(headless::Click(dlg, kRadio2));
    EXPECT_EQ(dlg.IsDlgButtonChecked(kRadio1), 1u);  // not cleared by the other radio
    EXPECT_EQ(dlg.IsDlgButtonChecked(kRadio2), 1u);
    EXPECT_TRUE(headless::Click(dlg, kRadio2));
    EXPECT_EQ(dlg.IsDlgButtonChecked(kRadio2), 1u);  // a radio does not uncheck itself
    EXPECT_TRUE(headless::Click(dlg, kCheck));
    EXPECT_TRUE(headless::Click(dlg, kCheck));
    EXPECT_EQ(dlg.clicked, (std::vector<int>{kRadio1, kRadio2, kRadio2, kCheck, kCheck}));
    // The last 0 is the second click on the check box: it was already cleared when the handler
    // ran. The third 1 is the repeated click on the second radio.
    EXPECT_EQ(dlg.checkWhenClicked, (std::vector<int>{1, 1, 1, 1, 0}));
}

TEST_F(Controls, IpAddressFirstOctetIsHighByte) {
    auto* ip = static_cast<CIPAddressCtrl*>(dlg.GetDlgItem(kIp));
    EXPECT_TRUE(ip->IsBlank());
    ip->SetAddress(192, 168, 1, 20);
    DWORD a = 0;
    // The result is the number of filled fields: 4 here, and 0 after ClearAddress.
    EXPECT_EQ(ip->GetAddress(a), 4);
    // The first octet lands in the highest byte: 192, 168, 1, 20 are C0, A8, 01, 14 in hex.
    EXPECT_EQ(a, 0xC0A80114u);
    EXPECT_TRUE(headless::SetIp(dlg, kIp, 0x0A000001));
    BYTE f0, f1, f2, f3;
    ip->GetAddress(f0, f1, f2, f3);
    EXPECT_EQ((std::vector<int>{f0, f1, f2, f3}), (std::vector<int>{10, 0, 0, 1}));
    ip->ClearAddress();
    EXPECT_EQ(ip->GetAddress(a), 0);
}

TEST_F(Controls, MoveWindowUsesClientPixelsAndKeepsSize) {
    CWnd* b = dlg.GetDlgItem(kButton);
    CRect r;
    b->GetWindowRect(&r);
    // GetWindowRect gives screen coordinates while MoveWindow on a child takes client ones, so the
    // rectangle is converted before it is compared or reused.
    dlg.ScreenToClient(&r);
    EXPECT_EQ(r, CRect(300, 20, 380, 48));  // template 150,10 40x14 at 2 px per unit
    b->MoveWindow(325, 125, r.Width(), r.Height());
    b->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    // The size stays 80 by 28: 325 + 80 = 405 and 125 + 28 = 153.
    EXPECT_EQ(r, CRect(325, 125, 405, 153));
    CRect client;
    dlg.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 400, 300));
}

TEST_F(Controls, SetFontCopiesFaceHeightWidthWeight) {
    CWnd* s = dlg.GetDlgItem(kStatic);
    FontSpec inherited = s->GetFontSpec();
    EXPECT_EQ(inherited.face, "System");
    {
        CFont f;
        // A negative height asks for character height instead of cell height; the copied spec
        // holds its magnitude, 40.
        f.CreateFont(-40, 16, 0, 0, FW_BOLD, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
        s->SetFont(&f);
    }  // the font object may go; the window keeps its copy
    FontSpec spec = s->GetFontSpec();
    EXPECT_EQ(spec.face, "宋体");
    EXPECT_EQ(spec.height, 40);
    EXPECT_EQ(spec.width, 16);
    EXPECT_EQ(spec.weight, FW_BOLD);
}

TEST_F(Controls, ColorButtonPicksFromPaletteThenNotifies) {
    auto* cb = static_cast<CColorButton*>(dlg.GetDlgItem(kColor));
    cb->SetColor(RGB(1, 2, 3));
    // No colour answer is queued yet, so the palette counts as cancelled. The click itself still
    // succeeds, but the handler is not called.
    EXPECT_TRUE(headless::Click(dlg, kColor));  // palette cancelled: nothing changes
    EXPECT_EQ(cb->GetColor(), RGB(1, 2, 3));
    EXPECT_EQ(dlg.colorClicks, 0);
    headless::AnswerColor(RGB(255, 128, 0));
    EXPECT_TRUE(headless::Click(dlg, kColor));
    // A COLORREF keeps red in the lowest byte: 255 gives FF, 128 gives 80 in the next byte, and
    // blue is 0.
    EXPECT_EQ(cb->GetColor(), 0x000080FFu);
    EXPECT_EQ(dlg.colorClicks, 1);
    EXPECT_EQ(dlg.colorSeen, RGB(255, 128, 0));
}

TEST_F(Controls, GroupBoxCaptionAndStaticTextSettable) {
    dlg.SetDlgItemText(kGroup, "曲线组合6");
    CString t;
    dlg.GetDlgItemText(kGroup, t);
    EXPECT_EQ(t, "曲线组合6");
    char buf[5];
    // The size of 5 includes the terminating zero, which leaves 4 bytes for text.
    dlg.GetDlgItem(kGroup)->GetWindowText(buf, 5);  // 4 bytes fit: two characters, not a half
    EXPECT_STREQ(buf, "曲线");
}

// Controls are found by id whether ids lie close together or far apart: every control by its
// id, the first of two with one id, nothing for an id no control has (below, between and
// beyond them, negative included).
TEST_F(Controls, ControlsAreFoundByIdHoweverTheIdsAreSpread) {
    // The first layout has ids close together with small gaps, the second has them far apart. Both
    // repeat an id and include negative ones.
    const std::vector<std::vector<int>> layouts = {
        {IDC_STATIC, IDOK, IDCANCEL, 1000, 1001, 1003, 1050, 1050, 1099, IDC_STATIC},
        {IDC_STATIC, 5, 70000, 2000000, 2000000, -7},
    };
    for (const auto& ids : layouts) {
        DlgTemplate t;
        t.id = kTestDlg + 1;
        t.caption = "查找";
        t.cx = 100;
        t.cy = 100;
        for (size_t i = 0; i < ids.size(); ++i)
            t.controls.push_back(Label(CString::Formatted("c%zu", i), ids[i]).At(0, static_cast<int>(i) * 8, 40, 8));
        CDialog d(t);
        ASSERT_TRUE(d.Create());
        for (size_t i = 0; i < ids.size(); ++i) {
            CWnd* w = d.GetDlgItem(ids[i]);
            ASSERT_NE(w, nullptr) << ids[i];
            CString text;
            w->GetWindowText(text);
            // Each caption carries its position, so the expected text is that of the first control
            // with this id. The two controls with id 1050 sit at 6 and 7, and both lookups must
            // give "c6".
            const size_t first = static_cast<size_t>(std::find(ids.begin(), ids.end(), ids[i]) - ids.begin());
            EXPECT_EQ(text, CString::Formatted("c%zu", first)) << ids[i];
        }
        // Mostly direct neighbours of used ids, such as 1002 between 1001 and 1003, plus both ends
        // of the int range.
        for (int absent : {0, 3, 999, 1002, 1100, 6, 69999, 2000001, -2, -100, 0x7FFFFFFF, INT_MIN}) {
            if (std::find(ids.begin(), ids.end(), absent) == ids.end()) {
                EXPECT_EQ(d.GetDlgItem(absent), nullptr) << absent;
            }
        }
        d.DestroyWindow();
    }
}
