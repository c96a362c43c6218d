// The application object and the dialogs no running path opens.
#include "core/aboutdlg.h"
#include "core/msg1dlg.h"
#include "core/msgdlg.h"
#include "core/tesmoraapp.h"
#include "core/tesmoradlg.h"
#include "mainwndfixture.h"

namespace {

// Copies the texts of the direct children in their stored order; the dialog must have been
// created, as the window is dereferenced.
std::vector<CString> Texts(CWnd& dlg) {
    std::vector<CString> t;
    for (const auto& c : dlg.m_hWnd->children) t.push_back(c->text);
    return t;
}

TEST_F(MainWndTest, DormantDialogsShowTheirTexts) {
    CMsg1Dlg msg1;
    CMsgdlg msg;
    CTesmoraDlg main;
    CAboutDlg about;
    struct Case {
        CDialog* dlg;
        UINT id;
        const char* caption;
        const char* text;
    };
    // The table points at the dialogs above, which stay alive for the checks after the loop.
    const Case cases[] = {
        {&msg1, 138, "", "正在采样中，请稍候..."},
        {&msg, 136, "", "通道切换中，请稍等..."},
        {&main, 102, "Tesmora", "TODO: 在这里设置对话控制。"},
        {&about, 100, "关于 Tesmora", "Tesmora 2.0 版"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(c.dlg->Create());
        EXPECT_EQ(c.dlg->GetTemplateId(), c.id);
        CString caption;
        c.dlg->GetWindowText(caption);
        EXPECT_EQ(caption, c.caption);
        std::vector<CString> texts = Texts(*c.dlg);
        // The text may sit in any child, so the order of the controls is left free.
        EXPECT_NE(std::find(texts.begin(), texts.end(), CString(c.text)), texts.end());
        EXPECT_TRUE(c.dlg->IsWindowVisible());
    }
    EXPECT_EQ(Ctl(main, IDOK)->text, "确定");
    EXPECT_EQ(Ctl(main, IDCANCEL)->text, "取消");
    EXPECT_EQ(Ctl(about, IDOK)->text, "确定");
}

TEST_F(MainWndTest, AboutCommandOpensTheAboutBox) {
    CTesmoraDlg dlg;
    ASSERT_TRUE(dlg.Create());
    struct Case {
        UINT command;
        bool opens;
    };
    // Windows uses the low four bits of a system command itself, so the handler has to ignore
    // them: IDM_ABOUTBOX | 0x000F must still open the box.
    const Case cases[] = {{IDM_ABOUTBOX, true}, {IDM_ABOUTBOX | 0x000F, true}, {0xF060, false}, {0x0020, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        CString caption;
        // Queued before the command, because a modal box holds the call until it is closed: the
        // first step reads the title and the second presses OK.
        headless::Then([&] {
            if (CWnd* box = headless::Modal()) box->GetWindowText(caption);
        });
        headless::ThenClick(IDOK);
        dlg.OnSysCommand(c.command, 0);
        EXPECT_EQ(caption, c.opens ? "关于 Tesmora" : "");
        // If no box opens, neither step runs and both are still pending; Reset then drops them
        // before the next case.
        EXPECT_EQ(headless::PendingSteps(), c.opens ? 0u : 2u);
        headless::Reset();
    }
}

TEST_F(MainWndTest, ApplicationRunsTheMainWindowModallyAndEnds) {
    CString title;
    headless::Then([&] { headless::Modal()->GetWindowText(title); });
    headless::ThenClose();
    EXPECT_EQ(AfxGetApp(), &theApp);
    // InitInstance returns after the main window closes, and FALSE tells MFC to end without
    // entering the message loop.
    EXPECT_FALSE(theApp.InitInstance());
    EXPECT_EQ(title, "仪表设置 V4.96");
    EXPECT_EQ(headless::ForcedEnds(), 0);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);  // no main window of its own
    // A run that changes nothing must leave the settings at their defaults.
    EXPECT_EQ(ReadSettings(), DefaultSettingsBytes());
}

}  // namespace
