// The application object and the dialogs no running path opens.
#include <algorithm>
#include <cstdint>

#include "core/aboutdlg.h"
#include "core/msg1dlg.h"
#include "core/msgdlg.h"
#include "core/tesmoraapp.h"
#include "core/tesmoradlg.h"
#include "resources/coretemplates.h"
#include "mainwndfixture.h"

namespace {

// Collects the texts of the window's direct children in the order they are held; children of
// children are not visited. The window must have been created first, because its handle is
// dereferenced.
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
    // The table points at the dialogs above, so they have to outlive the loop; the button checks
    // after it use main and about again.
    const Case cases[] = {
        {&msg1, 138, "", "正在采样中，请稍候..."},
        {&msg, 136, "", "通道切换中，请稍等..."},
        {&main, 102, "Tesmora", "TODO: 在这里设置对话控制。"},
        {&about, 100, "关于 Tesmora", "Tesmora 2.0 版"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The caption and the child controls are read from the window, so creation has to succeed
        // before the other checks mean anything.
        ASSERT_TRUE(c.dlg->Create());
        EXPECT_EQ(c.dlg->GetTemplateId(), c.id);
        CString caption;
        c.dlg->GetWindowText(caption);
        EXPECT_EQ(caption, c.caption);
        std::vector<CString> texts = Texts(*c.dlg);
        // The text may sit in any child, but it has to match that child's whole text.
        EXPECT_NE(std::find(texts.begin(), texts.end(), CString(c.text)), texts.end());
        EXPECT_TRUE(c.dlg->IsWindowVisible());
    }
    EXPECT_EQ(Ctl(main, IDOK)->text, "确定");
    EXPECT_EQ(Ctl(main, IDCANCEL)->text, "取消");
    EXPECT_EQ(Ctl(about, IDOK)->text, "确定");
}

TEST_F(MainWndTest, SystemCommandsReachTheDialogThroughItsMessageMap) {
    CTesmoraDlg dlg;
    ASSERT_TRUE(dlg.Create());
    struct Case {
        UINT command;
        bool opens;  // the about box
        bool shown;  // the dialog afterwards
    };
    // The low four bits of a command are the system's own; SC_CLOSE gets the default handling.
    const Case cases[] = {
        {IDM_ABOUTBOX, true, true}, {IDM_ABOUTBOX | 0x000F, true, true}, {0x0020, false, true}, {SC_CLOSE, false, false}};
    // The cases share one dialog, so SC_CLOSE comes last: it leaves the dialog hidden.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        CString caption;
        HICON shown = nullptr;
        // Queued before the command is sent, because SendMessage does not return while the about
        // box is open. The first step reads the box and the second clicks OK, which lets the call
        // return.
        headless::Then([&] {
            CWnd* box = headless::Modal();
            if (!box) return;
            box->GetWindowText(caption);
            // The type is only part of a static control's style, so the other bits are masked off
            // before comparing.
            for (const auto& child : box->m_hWnd->children)
                if ((child->style & SS_TYPEMASK) == SS_ICON) shown = child->icon;
        });
        headless::ThenClick(IDOK);
        dlg.SendMessage(WM_SYSCOMMAND, c.command, 0);
        EXPECT_EQ(caption, c.opens ? "关于 Tesmora" : "");
        EXPECT_EQ(shown, c.opens ? FindIcon(IDR_MAINFRAME) : nullptr);  // the about box shows the application icon
        // Without a box nothing runs the two queued steps, so both are still pending; with one,
        // both are used up.
        EXPECT_EQ(headless::PendingSteps(), c.opens ? 0u : 2u);
        EXPECT_EQ(dlg.IsWindowVisible(), c.shown ? TRUE : FALSE);
        // Drops the steps a case left unused, so the next count starts from zero.
        headless::Reset();
    }
}

TEST_F(MainWndTest, TesmoraDlgHasTheApplicationIconAndPaintsItWhenMinimised) {
    CTesmoraDlg dlg;
    HICON icon = FindIcon(IDR_MAINFRAME);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(dlg.m_hIcon, icon);
    ASSERT_EQ(icon->argb.size(), static_cast<size_t>(icon->width * icon->height));
    EXPECT_EQ(icon->width, GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(icon->height, GetSystemMetrics(SM_CYICON));
    // The top byte of a pixel is its alpha, so a fully transparent icon fails here.
    EXPECT_NE(std::count_if(icon->argb.begin(), icon->argb.end(), [](std::uint32_t px) { return px >> 24 != 0; }), 0);

    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.GetIcon(TRUE), icon);
    EXPECT_EQ(dlg.GetIcon(FALSE), icon);
    EXPECT_EQ(dlg.SendMessage(WM_QUERYDRAGICON), reinterpret_cast<LRESULT>(icon));

    // Shown normally the dialog paints nothing of its own.
    headless::Repaint(dlg);
    EXPECT_TRUE(headless::Paints().empty());

    // Minimised: the background erased, then the icon in the middle of the 370 x 184 client area.
    dlg.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(dlg.IsIconic());
    EXPECT_TRUE(dlg.IsWindowVisible());
    headless::Repaint(dlg);
    // The order matters as well as the count: erasing after drawing would wipe out the icon.
    ASSERT_EQ(headless::Paints().size(), 2u);
    EXPECT_EQ(headless::Paints()[0].wnd, &dlg);
    EXPECT_EQ(headless::Paints()[0].op.kind, PaintOp::kEraseIconBackground);
    const PaintOp& drawn = headless::Paints()[1].op;
    EXPECT_EQ(drawn.kind, PaintOp::kDrawIcon);
    EXPECT_EQ(drawn.icon, icon);
    // With a 32 pixel icon this gives 339 / 2 = 169 across and 153 / 2 = 76 down. The added 1
    // would round an odd margin up; both margins are even here, so it changes nothing.
    EXPECT_EQ(drawn.x, (370 - 32 + 1) / 2);
    EXPECT_EQ(drawn.y, (184 - 32 + 1) / 2);

    // Forgets the two minimised paints, which would otherwise make the empty check below fail.
    headless::ClearPaints();
    dlg.SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(dlg.IsIconic());
    headless::Repaint(dlg);
    EXPECT_TRUE(headless::Paints().empty());

    // A dialog without these handlers: no icon, no drag cursor, no painting of its own.
    CAboutDlg about;
    // The counterpart to the checks above: being minimised does not by itself cause any painting.
    ASSERT_TRUE(about.Create());
    EXPECT_EQ(about.GetIcon(TRUE), nullptr);
    EXPECT_EQ(about.SendMessage(WM_QUERYDRAGICON), 0);
    about.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(about.IsIconic());
    headless::Repaint(about);
    EXPECT_TRUE(headless::Paints().empty());
}

TEST_F(MainWndTest, ApplicationRunsTheMainWindowModallyAndEnds) {
    CString title;
    // The title is read before the close step, since afterwards there is no modal window to ask.
    // Both steps are queued ahead of InitInstance, which runs the window to its end before
    // returning.
    headless::Then([&] { headless::Modal()->GetWindowText(title); });
    headless::ThenClose();
    EXPECT_EQ(AfxGetApp(), &theApp);
    // FALSE tells the framework to end the application instead of starting its message loop.
    EXPECT_FALSE(theApp.InitInstance());
    EXPECT_EQ(title, "仪表设置 V4.96");
    EXPECT_EQ(headless::ForcedEnds(), 0);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);  // no main window of its own
    // Opening and closing the window with nothing entered leaves the settings equal to the
    // defaults.
    EXPECT_EQ(ReadSettings(), DefaultSettingsBytes());
}

}  // namespace
