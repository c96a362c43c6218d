/*
 * Pins down how message boxes behave without a screen: each is recorded with its owner, text,
 * caption, type and answer, and is closed by a scripted answer or else by its first button. A
 * scripted answer may also take virtual time, during which timers go on firing.
 */
#include "fixture.h"

// Counts the timer messages that reach it through the message map; the count is public so a test
// can read it while a box is open.
class TimerWnd : public CDialog {
public:
    TimerWnd() : CDialog(TestTemplate()) {}
    int ticks = 0;
    DECLARE_MESSAGE_MAP()
protected:
    void OnTimer(UINT_PTR) { ++ticks; }
};
BEGIN_MESSAGE_MAP(TimerWnd, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

using MessageBoxes = HeadlessTest;

TEST_F(MessageBoxes, AppBoxHasAppCaptionAndIsRecorded) {
    EXPECT_EQ(AfxMessageBox("仪表连接失败!"), IDOK);
    EXPECT_EQ(AfxMessageBox("创建Sockets失败!", MB_ICONERROR), IDOK);
    const auto& boxes = headless::MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].text, "仪表连接失败!");
    EXPECT_EQ(boxes[0].caption, "Tesmora");
    EXPECT_EQ(boxes[0].Icon(), 0u);
    EXPECT_EQ(boxes[1].Icon(), MB_ICONERROR);
    headless::ClearMessageBoxes();
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(MessageBoxes, OwnedBoxRecordsOwnerCaptionAndIconAlsoWhenOwnerHidden) {
    CDialog dlg(TestTemplate());
    ASSERT_TRUE(dlg.Create());
    dlg.ShowWindow(SW_HIDE);
    dlg.MessageBox("COM1打开失败!", "错误", MB_OK | MB_ICONSTOP);
    dlg.MessageBox("没有标题");
    ASSERT_EQ(headless::MessageBoxes().size(), 2u);
    const auto& b = headless::MessageBoxes()[0];
    EXPECT_EQ(b.owner, &dlg);
    EXPECT_EQ(b.caption, "错误");
    // MB_ICONSTOP and MB_ICONERROR are two names for one value.
    EXPECT_EQ(b.Icon(), MB_ICONERROR);
    EXPECT_EQ(b.Buttons(), MB_OK);
    EXPECT_EQ(headless::MessageBoxes()[1].caption, "Tesmora");
}

TEST_F(MessageBoxes, ScriptedAnswersThenDefaultFirstButton) {
    struct Case {
        UINT type;
        int expected;
    };
    // Serves one box only, so the boxes in the loop below fall back to their first button.
    headless::AnswerMessageBox(IDNO);
    EXPECT_EQ(AfxMessageBox("q", MB_YESNO), IDNO);
    for (Case c : {Case{MB_OK, IDOK}, Case{MB_OKCANCEL, IDOK}, Case{MB_YESNO, IDYES}, Case{MB_YESNOCANCEL, IDYES},
                   Case{MB_RETRYCANCEL, IDRETRY}})
        EXPECT_EQ(AfxMessageBox("q", c.type), c.expected) << c.type;
    EXPECT_EQ(headless::MessageBoxes()[0].answer, IDNO);
}

TEST_F(MessageBoxes, TimersFireWhileBoxIsOpen) {
    TimerWnd w;
    ASSERT_TRUE(w.Create());
    w.ShowWindow(SW_HIDE);
    w.SetTimer(1, 500);
    int seenInside = -1;
    // The callback runs as the box opens, before its 1600 ms pass, hence no ticks yet. The 500 ms
    // timer then fires at 500, 1000 and 1500, which makes three.
    headless::AnswerMessageBox(IDOK, 1600, [&] { seenInside = w.ticks; });
    AfxMessageBox("wait");
    EXPECT_EQ(seenInside, 0);
    EXPECT_EQ(w.ticks, 3);
    EXPECT_EQ(headless::Now(), 1600u);
}
