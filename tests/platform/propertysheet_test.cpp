/*
 * Drives a property sheet of three logging pages through the headless backend and checks when page
 * windows appear, in what order the page callbacks run and what can keep a page from being left.
 * The pages append to one log owned by their sheet, so a single vector shows calls across pages in
 * sequence; tests clear it after Create when they care about later steps alone. Pages b and c
 * share the caption "B", so their entries look alike and the active page or index has to tell them
 * apart. Modal tests queue their input first, because DoModal does not return until the sheet
 * ends.
 */
#include "fixture.h"

#include "platform/input.h"

#include <string>
#include <vector>

namespace {
DlgTemplate PageTemplate(UINT id, const char* caption) {
    DlgTemplate t;
    t.id = id;
    t.caption = caption;
    t.cx = 150;
    t.cy = 80;
    t.controls = {EditBox(kEdit).At(10, 10, 60, 12), PushButton(kButton, "读取").At(80, 10, 40, 14)};
    return t;
}
}  // namespace

// Page that writes its callbacks to the sheet's log as "caption:event". It holds a reference to
// that log, so the vector must outlive the page.
class LogPage : public CPropertyPage {
public:
    LogPage(UINT id, const char* caption, std::vector<std::string>& log)
        : CPropertyPage(PageTemplate(id, caption)), m_log(log), m_name(caption) {}
    float m_value = 1.0f;
    // Makes OnKillActive refuse even when the text in the edit box is valid.
    bool refuseLeave = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        // Logged before DDX_Text runs, so a failed conversion still leaves a ":save" entry.
        m_log.push_back(m_name + (pDX->m_bSaveAndValidate ? ":save" : ":show"));
        DDX_Text(pDX, kEdit, m_value);
    }
    BOOL OnInitDialog() override {
        // The base call comes before the log entry. The first exchange happens inside it, which is
        // why the tests expect "A:show" ahead of "A:init".
        CPropertyPage::OnInitDialog();
        m_log.push_back(m_name + ":init");
        return TRUE;
    }
    BOOL OnSetActive() override {
        m_log.push_back(m_name + ":setactive");
        return CPropertyPage::OnSetActive();
    }
    BOOL OnKillActive() override {
        m_log.push_back(m_name + ":killactive");
        // Refusing here skips the base call, so no ":save" follows and m_value keeps its old
        // value.
        if (refuseLeave) return FALSE;
        return CPropertyPage::OnKillActive();
    }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

class TestSheet : public CPropertySheet {
public:
    explicit TestSheet(UINT first = 0)
        : CPropertySheet("参数设置", nullptr, first),
          a(9301, "A", log), b(9302, "B", log), c(9303, "B", log) {
        AddPage(&a);
        AddPage(&b);
        AddPage(&c);
    }
    // Declared before the pages, so it is built before they bind to it and destroyed after them.
    std::vector<std::string> log;
    LogPage a, b, c;
    bool closed = false;
    DECLARE_MESSAGE_MAP()

protected:
    BOOL OnInitDialog() override {
        BOOL r = CPropertySheet::OnInitDialog();
        TCITEM item;
        // The mask limits SetItem to the text, so the other fields of item may stay unset.
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>("通道7-12");
        // Index 2 is page c. The tab text changes while the page keeps "B" as its caption, and the
        // first test checks both.
        GetTabControl()->SetItem(2, &item);
        return r;
    }
    void OnClose() {
        // Set before the base call, which destroys the window. The flag shows that closing went
        // through the message map to this override.
        closed = true;
        CPropertySheet::OnClose();
    }
};
BEGIN_MESSAGE_MAP(TestSheet, CPropertySheet)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

using Sheets = HeadlessTest;

TEST_F(Sheets, TabsArePageCaptionsSettableByIndexAndOnlyFirstPageGetsWindow) {
    TestSheet s;
    EXPECT_EQ(s.a.GetSheet(), &s);
    ASSERT_TRUE(s.Create());
    CTabCtrl* tab = s.GetTabControl();
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->GetItemCount(), 3);
    EXPECT_EQ(tab->GetItemText(0), "A");
    EXPECT_EQ(tab->GetItemText(1), "B");  // repeated texts allowed
    EXPECT_EQ(tab->GetItemText(2), "通道7-12");
    EXPECT_EQ(s.c.GetCaption(), "B");  // the page's own caption stays
    EXPECT_NE(s.a.m_hWnd, nullptr);
    EXPECT_EQ(s.b.m_hWnd, nullptr);
    EXPECT_EQ(s.c.m_hWnd, nullptr);
    // Pages b and c leave no entries, since a page gets its window and its first exchange when it
    // is first shown.
    EXPECT_EQ(s.log, (std::vector<std::string>{"A:show", "A:init", "A:setactive"}));
}

TEST_F(Sheets, StartPageIndexPicksFirstShownPage) {
    TestSheet s(1);
    ASSERT_TRUE(s.Create());
    EXPECT_EQ(s.a.m_hWnd, nullptr);
    EXPECT_NE(s.b.m_hWnd, nullptr);
    EXPECT_EQ(s.GetActiveIndex(), 1);
}

TEST_F(Sheets, PageObjectWorksWithoutWindow) {
    TestSheet s;
    ASSERT_TRUE(s.Create());
    s.c.m_value = 4.0f;  // never shown: members are plain data
    EXPECT_EQ(s.c.m_value, 4.0f);
    EXPECT_FALSE(s.c.UpdateData(TRUE));  // no window, no exchange
    EXPECT_EQ(s.c.m_value, 4.0f);
}

TEST_F(Sheets, SwitchingRunsKillActiveExchangeThenInitOnFirstShow) {
    TestSheet s;
    ASSERT_TRUE(s.Create());
    s.log.clear();
    // Typing changes the control alone; m_value stays 1.0 until the page is left and the save
    // exchange reads 2.5 from the edit box.
    headless::Type(s.a, kEdit, "2.5");
    EXPECT_TRUE(headless::SelectTab(s, 1));
    EXPECT_EQ(s.a.m_value, 2.5f);
    EXPECT_EQ(s.log, (std::vector<std::string>{"A:killactive", "A:save", "B:show", "B:init", "B:setactive"}));
    EXPECT_FALSE(s.a.IsWindowVisible());
    EXPECT_TRUE(s.b.IsWindowVisible());
    EXPECT_EQ(s.GetTabControl()->GetCurSel(), 1);

    // Back to a page that has its window: exchange to the controls, no second init.
    s.log.clear();
    // Changed while page a is hidden. The ":show" exchange on return carries 9.0 into the existing
    // edit box, where it reads "9" without decimals.
    s.a.m_value = 9.0f;
    EXPECT_TRUE(headless::SelectTab(s, 0));
    EXPECT_EQ(s.log, (std::vector<std::string>{"B:killactive", "B:save", "A:setactive", "A:show"}));
    CString t;
    s.a.GetDlgItemText(kEdit, t);
    EXPECT_EQ(t, "9");
}

TEST_F(Sheets, FailedExchangeKeepsThePage) {
    TestSheet s;
    ASSERT_TRUE(s.Create());
    // Not a number, so the save exchange fails. The switch is dropped before page c gets a window,
    // and the user sees one message.
    headless::Type(s.a, kEdit, "abc");
    EXPECT_FALSE(headless::SelectTab(s, 2));
    EXPECT_EQ(s.GetActiveIndex(), 0);
    EXPECT_EQ(s.GetTabControl()->GetCurSel(), 0);
    EXPECT_EQ(s.c.m_hWnd, nullptr);
    EXPECT_EQ(headless::MessageBoxTexts(), (std::vector<CString>{"请输入一个数字。"}));
    s.a.refuseLeave = true;  // an override that refuses
    // Valid text again, so the refusal that follows can come from refuseLeave alone.
    headless::Type(s.a, kEdit, "1");
    EXPECT_FALSE(s.SetActivePage(1));
    s.a.refuseLeave = false;
    EXPECT_TRUE(s.SetActivePage(&s.c));
    EXPECT_EQ(s.GetActivePage(), &s.c);
}

TEST_F(Sheets, PageKeysTurnPagesAsATabClickRoundTheEnds) {
    TestSheet s;
    ASSERT_TRUE(s.Create());
    s.log.clear();
    // From a control of the page, back from the first page to the last.
    EXPECT_TRUE(platform::input::PageKey(*s.a.GetDlgItem(kEdit)->m_hWnd, -1));
    EXPECT_EQ(s.GetActivePage(), &s.c);
    EXPECT_EQ(s.GetTabControl()->GetCurSel(), 2);
    // The "B" entries here are page c's: index 0 turned back by one wraps to 2, as the active page
    // checked above confirms.
    EXPECT_EQ(s.log, (std::vector<std::string>{"A:killactive", "A:save", "B:show", "B:init", "B:setactive"}));
    // Sent to the sheet's own window this time: 2 plus 1 wraps to 0. The next key goes to a page's
    // window and moves from 0 to 1.
    EXPECT_TRUE(platform::input::PageKey(*s.m_hWnd, 1));
    EXPECT_EQ(s.GetActivePage(), &s.a);
    EXPECT_TRUE(platform::input::PageKey(*s.a.m_hWnd, 1));
    EXPECT_EQ(s.GetActivePage(), &s.b);

    s.b.refuseLeave = true;
    // A page that refuses to leave makes PageKey return false, and the tab selection stays on
    // index 1 with the page.
    EXPECT_FALSE(platform::input::PageKey(*s.b.m_hWnd, -1));
    EXPECT_EQ(s.GetActivePage(), &s.b);
    EXPECT_EQ(s.GetTabControl()->GetCurSel(), 1);

    // A window that is no sheet has no pages to turn.
    CDialog dlg(TestTemplate());
    ASSERT_TRUE(dlg.Create());
    EXPECT_FALSE(platform::input::PageKey(*dlg.m_hWnd, 1));
    dlg.DestroyWindow();
}

TEST_F(Sheets, ModelessSheetHasOnlyCloseBoxWhichDestroysIt) {
    TestSheet s;
    ASSERT_TRUE(s.Create());
    EXPECT_EQ(s.GetDlgItem(IDOK), nullptr);
    EXPECT_EQ(s.GetDlgItem(IDCANCEL), nullptr);
    EXPECT_FALSE(headless::PressEsc(s));
    EXPECT_FALSE(headless::PressEnter(s));
    EXPECT_NE(s.m_hWnd, nullptr);
    // Gives page b a window too; without this the check that b's window is gone after closing
    // would hold trivially.
    headless::SelectTab(s, 1);
    EXPECT_TRUE(headless::Close(s));
    EXPECT_TRUE(s.closed);
    EXPECT_EQ(s.m_hWnd, nullptr);
    EXPECT_EQ(s.a.m_hWnd, nullptr);  // page windows went with it
    EXPECT_EQ(s.b.m_hWnd, nullptr);
    EXPECT_TRUE(platform::TopLevelWindows().empty());
    // Created again, pages get new windows and a first init again.
    s.log.clear();
    ASSERT_TRUE(s.Create());
    // Page b was active when the sheet closed, yet the new window starts with page a.
    EXPECT_EQ(s.log, (std::vector<std::string>{"A:show", "A:init", "A:setactive"}));
}

TEST_F(Sheets, EmptySheetCanBeClosed) {
    // The plain base class is used because TestSheet adds pages and sets the text of tab 2.
    CPropertySheet s("空");
    ASSERT_TRUE(s.Create());
    EXPECT_EQ(s.GetTabControl()->GetItemCount(), 0);
    EXPECT_EQ(s.GetActivePage(), nullptr);
    EXPECT_TRUE(headless::Close(s));
    EXPECT_EQ(s.m_hWnd, nullptr);
}

TEST_F(Sheets, ModalSheetOkLeavesPageFirst) {
    TestSheet s;
    // The queued steps run one by one inside DoModal: type "x", click OK, type "3", press Enter.
    // The third step also checks that the refused OK left the sheet open.
    headless::Then([&] { headless::Type(s.a, kEdit, "x"); });
    headless::ThenClick(IDOK);  // refused: the page's text is not a number
    headless::Then([&] { EXPECT_NE(s.m_hWnd, nullptr); headless::Type(s.a, kEdit, "3"); });
    headless::ThenEnter();
    EXPECT_EQ(s.DoModal(), IDOK);
    // The value was stored on the way out: OK runs the active page's exchange before the sheet
    // ends.
    EXPECT_EQ(s.a.m_value, 3.0f);
    EXPECT_EQ(headless::ForcedEnds(), 0);
}
