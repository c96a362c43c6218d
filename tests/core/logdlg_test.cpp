// Operator login: a name entry that checks nothing and keeps no password.
#include "core/logdlg.h"
#include "mainwndfixture.h"

namespace {

// Keeps one main window through a whole test, so that a second login meets what the first one left
// behind.
class Login : public MainWndTest {
protected:
    void SetUp() override {
        MainWndTest::SetUp();
        ASSERT_TRUE(dlg.Create());
    }

    CMainDlg dlg;
};

TEST_F(MainWndTest, LoginNameDecidesPasswordNeverDoes) {
    struct Case {
        const char* name;
        CString user;
        CString password;
        // One letter for each step: c clicks 1251, e presses Enter, x presses Esc. "cx" confirms
        // with an empty name and then leaves the box that stayed open.
        std::string keys;
        CString operatorName;
    };
    const Case cases[] = {
        {"empty name keeps the box open", "", "secret", "cx", " 未登录 "},
        {"empty name, empty password", "", "", "ex", " 未登录 "},
        {"spaces are a name", "   ", "", "c", "   "},
        {"any password with a name", "张工", "", "c", "张工"},
        {"password not checked", "张工", "wrong", "e", "张工"},
        {"Esc before any login", "李工", "x", "x", " 未登录 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        headless::Install();
        // A new window for each case, since " 未登录 " is expected only where no earlier login has
        // set the operator.
        CMainDlg fresh;
        ASSERT_TRUE(fresh.Create());
        headless::ThenType(1249, c.user);
        headless::ThenType(1250, c.password);
        bool openAfterFirst = true;
        for (size_t i = 0; i < c.keys.size(); ++i) {
            const char k = c.keys[i];
            headless::Then([k] {
                CWnd& box = *headless::Modal();
                if (k == 'c') headless::Click(box, 1251);
                if (k == 'e') headless::PressEnter(box);
                if (k == 'x') headless::PressEsc(box);
            });
            // Looks between the first and the second key: the login box must still be the modal
            // one, so the empty name did not close it. Cases with one key have nothing to look at.
            if (i == 0 && c.keys.size() > 1)
                headless::Then([&] { openAfterFirst = headless::Modal() == &fresh.m_logDlg; });
        }
        fresh.DoLogin();
        EXPECT_EQ(headless::ForcedEnds(), 0);
        // A box that closed too early would leave later keys in the queue.
        EXPECT_EQ(headless::PendingSteps(), 0u);
        if (c.keys.size() > 1) {
            EXPECT_TRUE(openAfterFirst);
        }
        EXPECT_EQ(fresh.m_strOperator, c.operatorName);
        // The expected flag follows from the name: "   " differs from " 未登录 " and so counts as
        // logged in.
        EXPECT_EQ(fresh.m_logDlg.m_bLoggedIn, c.operatorName != " 未登录 " ? 1 : 0);
        EXPECT_EQ(fresh.m_logDlg.m_strPassword, "");
    }
}

// Esc gives back the last confirmed name, not the typed one: 王工 is confirmed, 赵工 is typed and
// dropped, and 王工 stays the operator.
TEST_F(Login, EscAfterAConfirmedLoginTakesTheNameFieldAgain) {
    headless::ThenType(1249, "王工");
    headless::ThenClick(1251);
    dlg.DoLogin();
    ASSERT_EQ(dlg.m_strOperator, "王工");

    // The box opens again with the confirmed name; Esc copies it once more.
    CString shownUser = "?";
    headless::Then([&] { shownUser = Ctl(*headless::Modal(), 1249)->text; });
    headless::ThenType(1249, "赵工");
    headless::ThenEsc();
    dlg.DoLogin();
    EXPECT_EQ(shownUser, "王工");
    EXPECT_EQ(dlg.m_strOperator, "王工");

    // "确认" with an empty name reads the field; Esc then takes the empty name.
    headless::ThenType(1249, "");
    headless::ThenClick(1251);
    headless::ThenEsc();
    dlg.DoLogin();
    EXPECT_EQ(headless::ForcedEnds(), 0);
    EXPECT_EQ(dlg.m_strOperator, "");
    // Confirming an empty name empties the operator but does not take back the earlier login.
    EXPECT_EQ(dlg.m_logDlg.m_bLoggedIn, 1);
}

TEST_F(Login, PasswordIsMaskedAndNotKept) {
    EXPECT_TRUE(FindDlgTemplate(CLogDlg::IDD) != nullptr);
    CString caption, shownPassword = "?";
    DWORD style = 0;
    // Caption and style are read in a step because the box has its controls only while DoLogin
    // runs.
    headless::Then([&] {
        CWnd& box = *headless::Modal();
        box.GetWindowText(caption);
        style = Ctl(box, 1250)->style;
    });
    headless::ThenType(1249, "");
    headless::ThenType(1250, "first");
    headless::ThenClick(1251);  // stays open: no name
    headless::ThenEsc();
    dlg.DoLogin();
    EXPECT_EQ(caption, "检验员登录");
    EXPECT_TRUE(style & ES_PASSWORD);
    EXPECT_EQ(dlg.m_logDlg.m_strPassword, "");

    // Queued ahead of the typing, so it sees the field as the box opens. The "?" set above would
    // remain, and fail the check, if this step never ran.
    headless::Then([&] { shownPassword = Ctl(*headless::Modal(), 1250)->text; });
    headless::ThenType(1249, "钱工");
    headless::ThenType(1250, "second");
    headless::ThenEnter();
    dlg.DoLogin();
    EXPECT_EQ(shownPassword, "");  // the box never shows an earlier password
    EXPECT_EQ(dlg.m_logDlg.m_strPassword, "");
    EXPECT_EQ(dlg.m_strOperator, "钱工");
    EXPECT_EQ(headless::ForcedEnds(), 0);
}

}  // namespace
