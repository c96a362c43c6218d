/*
 * Runs dialogs from scripted operator steps and checks the order in which handlers are called, how
 * modal loops end and what remains of a window afterwards. LogDlg writes a line for each call and
 * then passes it on to the base class where there is one, so its log shows the path of a click,
 * Esc or close. Steps for a modal dialog are queued before DoModal, and the innermost waiting loop
 * runs them; a modeless dialog is created and then driven directly.
 */
#include "fixture.h"

#include <algorithm>
#include <string>
#include <vector>

// Records what the framework calls, in order.
class LogDlg : public CDialog {
public:
    explicit LogDlg(CWnd* parent = nullptr) : CDialog(TestTemplate(), parent) {}
    std::vector<std::string> log;
    CString m_text = "初值";
    CString textInInit;
    int selEnd = 0, selChange = 0;
    DECLARE_MESSAGE_MAP()

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kEdit, m_text); }
    BOOL OnInitDialog() override {
        log.push_back("init-before-base");
        // The base call shows the members in the controls, so the edit can be read right after it;
        // before it, the text of m_text would not be there yet.
        CDialog::OnInitDialog();
        GetDlgItemText(kEdit, textInInit);
        log.push_back("init");
        return TRUE;
    }
    void OnOK() override {
        // Logged before the base call, which takes the controls into the members and ends the
        // loop.
        log.push_back("ok");
        CDialog::OnOK();
    }
    void OnCancel() override {
        log.push_back("cancel");
        CDialog::OnCancel();
    }
    void OnClose() {
        log.push_back("close");
        // The default handling goes on to OnCancel, which is why "close" is followed by "cancel"
        // in the log.
        CDialog::OnClose();
    }
    void OnRead() { log.push_back("read"); }
    void OnSelEnd() {
        log.push_back("selendok");
        ++selEnd;
    }
    void OnSelChange() {
        log.push_back("selchange");
        ++selChange;
    }
};

BEGIN_MESSAGE_MAP(LogDlg, CDialog)
    ON_WM_CLOSE()
    ON_BN_CLICKED(kButton, &LogDlg::OnRead)
    ON_CBN_SELENDOK(kList, &LogDlg::OnSelEnd)
    ON_CBN_SELCHANGE(kList, &LogDlg::OnSelChange)
END_MESSAGE_MAP()

using Dialogs = HeadlessTest;

TEST_F(Dialogs, DoModalRunsInitAfterBaseShowsMembersAndEndsWithResult) {
    LogDlg dlg;
    // DoModal returns only when the dialog has ended, so the steps are queued beforehand and run
    // inside its loop.
    headless::ThenType(kEdit, "新值");
    headless::ThenClick(kButton);
    headless::ThenClick(IDOK);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.textInInit, "初值");
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"init-before-base", "init", "read", "ok"}));
    EXPECT_EQ(dlg.m_text, "新值");  // OnOK took the controls
    EXPECT_EQ(dlg.m_hWnd, nullptr);  // window gone after the loop
    EXPECT_EQ(headless::ForcedEnds(), 0);
}

TEST_F(Dialogs, EnterSendsIdokEvenWhenOkHiddenButNotWhenDisabled) {
    LogDlg dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
    // Create has logged its two init entries; without this the comparison below would fail.
    dlg.log.clear();
    EXPECT_TRUE(headless::PressEnter(dlg));
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"ok"}));

    LogDlg dlg2;
    ASSERT_TRUE(dlg2.Create());
    dlg2.GetDlgItem(IDOK)->EnableWindow(FALSE);
    dlg2.log.clear();
    EXPECT_FALSE(headless::PressEnter(dlg2));
    EXPECT_TRUE(dlg2.log.empty());
}

TEST_F(Dialogs, EscSendsIdcancelAndCloseBoxSendsWmClose) {
    LogDlg dlg;
    headless::ThenEsc();
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.log.back(), "cancel");

    LogDlg dlg2;
    headless::ThenClose();
    EXPECT_EQ(dlg2.DoModal(), IDCANCEL);
    ASSERT_GE(dlg2.log.size(), 2u);
    EXPECT_EQ(dlg2.log[dlg2.log.size() - 2], "close");  // WM_CLOSE handler, then the default (OnCancel)
    EXPECT_EQ(dlg2.log.back(), "cancel");
}

// A dialog whose Esc does nothing, as a main window may have it.
class StubbornDlg : public CDialog {
public:
    StubbornDlg() : CDialog(TestTemplate()) {}
protected:
    void OnCancel() override {}
};

TEST_F(Dialogs, EmptyScriptEndsModalLoopAsCancelWithoutHandlers) {
    StubbornDlg dlg;
    // After this step the script is empty and nothing would end the loop. It is then ended from
    // outside with IDCANCEL, and ForcedEnds counts it; other tests expect 0 there to show that
    // their own steps ended the dialog.
    headless::ThenEsc();  // ignored by the dialog
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(headless::ForcedEnds(), 1);
}

TEST_F(Dialogs, SelectionNotificationsReachHandlersChangeThenEndOk) {
    LogDlg dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.log.clear();
    EXPECT_TRUE(headless::Pick(dlg, kList, 1));
    EXPECT_EQ(dlg.log, (std::vector<std::string>{"selchange", "selendok"}));
    // The failed pick sends no notification, so selEnd stays at the 1 from the pick before.
    EXPECT_FALSE(headless::Pick(dlg, kList, 3));  // no such entry
    EXPECT_EQ(dlg.selEnd, 1);
}

TEST_F(Dialogs, DisabledOrHiddenButtonCannotBeClicked) {
    LogDlg dlg;
    ASSERT_TRUE(dlg.Create());
    dlg.log.clear();
    dlg.GetDlgItem(kButton)->EnableWindow(FALSE);
    EXPECT_FALSE(headless::Click(dlg, kButton));
    // Enabled again, so that being hidden is the sole reason for the second refusal.
    dlg.GetDlgItem(kButton)->EnableWindow(TRUE);
    dlg.GetDlgItem(kButton)->ShowWindow(SW_HIDE);
    EXPECT_FALSE(headless::Click(dlg, kButton));
    EXPECT_TRUE(dlg.log.empty());
}

TEST_F(Dialogs, NestedModalRunsNextStepsAndDisablesOwner) {
    LogDlg outer;
    LogDlg inner(&outer);
    bool outerEnabledDuringInner = true;
    // One script for both loops: each step is run by the innermost loop that waits.
    headless::Then([&] { EXPECT_EQ(inner.DoModal(), IDOK); });  // outer's loop
    headless::Then([&] {                                          // inner's loop
        // Noted inside inner's loop, as the owner is enabled again once inner has ended.
        outerEnabledDuringInner = outer.IsWindowEnabled();
        EXPECT_EQ(headless::Modal(), &inner);
        EXPECT_FALSE(headless::Click(outer, kButton));  // the owner is disabled under the inner dialog
    });
    headless::ThenClick(IDOK);      // ends inner
    headless::ThenClick(kButton);   // outer again, enabled
    headless::ThenClick(IDCANCEL);  // ends outer
    EXPECT_EQ(outer.DoModal(), IDCANCEL);
    EXPECT_FALSE(outerEnabledDuringInner);
    // The one "read" comes from the click after inner ended; had the click on the disabled owner
    // gone through, there would be two.
    EXPECT_EQ(std::count(outer.log.begin(), outer.log.end(), "read"), 1);
    EXPECT_EQ(std::count(inner.log.begin(), inner.log.end(), "ok"), 1);
    EXPECT_EQ(headless::ForcedEnds(), 0);
}

TEST_F(Dialogs, ModelessCreateShowsAndDestroyWindowDetaches) {
    LogDlg dlg;
    ASSERT_TRUE(dlg.Create());
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(dlg.log.back(), "init");
    EXPECT_EQ(CWnd::FindWindow(nullptr, "测试"), &dlg);
    dlg.SetWindowText("一次标定");
    EXPECT_EQ(CWnd::FindWindow(nullptr, "测试"), nullptr);
    EXPECT_EQ(CWnd::FindWindow(nullptr, "一次标定"), &dlg);
    dlg.ShowWindow(SW_HIDE);
    EXPECT_EQ(CWnd::FindWindow(nullptr, "一次标定"), &dlg);  // hidden windows are found too
    dlg.DestroyWindow();
    EXPECT_EQ(dlg.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FindWindow(nullptr, "一次标定"), nullptr);
    EXPECT_EQ(dlg.GetDlgItem(kEdit), nullptr);
}

TEST_F(Dialogs, MissingTemplateFails) {
    CDialog dlg(4242);
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_FALSE(dlg.Create());
}

TEST_F(Dialogs, RegisteredTemplateIsFoundById) {
    RegisterDlgTemplate(TestTemplate(9200, "已登记"));
    CDialog dlg(9200);
    ASSERT_TRUE(dlg.Create());
    CString caption;
    dlg.GetWindowText(caption);
    EXPECT_EQ(caption, "已登记");
}

TEST_F(Dialogs, ObjectDestroyedWithOpenWindowRemovesIt) {
    {
        LogDlg dlg;
        ASSERT_TRUE(dlg.Create());
        // The timer is still pending when the block ends, so the destructor has to remove it along
        // with the window. UINT64_MAX below means that no timer is due.
        dlg.SetTimer(7, 100);
    }
    EXPECT_TRUE(platform::TopLevelWindows().empty());
    EXPECT_EQ(platform::NextTimerDue(), UINT64_MAX);
}

class CountingSheet : public CPropertySheet {
public:
    CountingSheet() : CPropertySheet("标定") {}
    int postNcDestroy = 0;
    bool windowGoneInPostNcDestroy = false;

protected:
    void PostNcDestroy() override {
        ++postNcDestroy;
        // Sampled inside the call, because afterwards the handle is null in either order.
        windowGoneInPostNcDestroy = m_hWnd == nullptr;
    }
};

TEST_F(Dialogs, PostNcDestroyRunsOnceAfterTheWindowIsGone) {
    CountingSheet s;
    ASSERT_TRUE(s.Create());
    s.SendMessage(WM_CLOSE);
    EXPECT_EQ(s.m_hWnd, nullptr);
    EXPECT_EQ(s.postNcDestroy, 1);
    EXPECT_TRUE(s.windowGoneInPostNcDestroy);
}

TEST_F(Dialogs, MainWndIsTheRegisteredOneElseTheInnermostModal) {
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    LogDlg dlg;
    CWnd* seen = nullptr;
    // No main window is registered yet, so the modal dialog is what AfxGetMainWnd falls back to;
    // it has to be asked from within the loop.
    headless::Then([&] { seen = AfxGetMainWnd(); });
    headless::ThenClick(IDCANCEL);
    dlg.DoModal();
    EXPECT_EQ(seen, &dlg);
    {
        CWinApp app;
        LogDlg main;
        // The registered object is returned even though its window has not been created.
        app.m_pMainWnd = &main;
        EXPECT_EQ(AfxGetMainWnd(), &main);
        EXPECT_STREQ(AfxGetAppName(), "Tesmora");
    }
    EXPECT_EQ(AfxGetApp(), nullptr);
}
