#include "fixture.h"

#include <utility>
#include <vector>

class TickDlg : public CDialog {
public:
    explicit TickDlg(std::vector<std::pair<UINT_PTR, std::uint64_t>>& log) : CDialog(TestTemplate()), m_log(log) {}
    std::function<void(UINT_PTR)> onTick;
    DECLARE_MESSAGE_MAP()

protected:
    void OnTimer(UINT_PTR id) {
        m_log.emplace_back(id, headless::Now());
        if (onTick) onTick(id);
        CDialog::OnTimer(id);
    }

private:
    std::vector<std::pair<UINT_PTR, std::uint64_t>>& m_log;
};
BEGIN_MESSAGE_MAP(TickDlg, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

using Timers = HeadlessTest;
using Ticks = std::vector<std::pair<UINT_PTR, std::uint64_t>>;

TEST_F(Timers, FireAtDueTimesInOrderUntilKilled) {
    Ticks log;
    TickDlg dlg(log);
    ASSERT_TRUE(dlg.Create());
    dlg.SetTimer(1, 500);
    dlg.SetTimer(2, 1000);
    headless::Advance(1000);
    EXPECT_EQ(log, (Ticks{{1, 500}, {1, 1000}, {2, 1000}}));
    dlg.KillTimer(1);
    headless::Advance(1000);
    EXPECT_EQ(log.back(), (std::pair<UINT_PTR, std::uint64_t>{2, 2000}));
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(Timers, HiddenWindowGetsTicksAndSleepFiresNothing) {
    Ticks log;
    TickDlg dlg(log);
    ASSERT_TRUE(dlg.Create());
    dlg.ShowWindow(SW_HIDE);
    dlg.SetTimer(3, 100);
    DWORD t0 = GetTickCount();
    Sleep(5000);
    EXPECT_EQ(GetTickCount() - t0, 5000u);
    EXPECT_TRUE(log.empty());
    headless::Advance(0);  // the tick that came due during Sleep fires when a loop runs
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Timers, ModalDialogLoopDeliversTicksToItsOwner) {
    // As the connecting box works: the owner's timer runs while a modal box is up, and ends it.
    Ticks log;
    TickDlg owner(log);
    ASSERT_TRUE(owner.Create());
    CDialog box(TestTemplate(9400, "连接中..."), &owner);
    owner.onTick = [&](UINT_PTR) {
        if (log.size() == 3) {
            owner.KillTimer(2);
            box.EndDialog(IDCANCEL);
        }
    };
    owner.SetTimer(2, 1000);
    for (int i = 0; i < 5; ++i) headless::ThenAdvance(1000);
    EXPECT_EQ(box.DoModal(), IDCANCEL);
    EXPECT_EQ(log, (Ticks{{2, 1000}, {2, 2000}, {2, 3000}}));
    EXPECT_EQ(headless::PendingSteps(), 2u);  // the loop stopped taking steps when the box ended
    EXPECT_EQ(headless::ForcedEnds(), 0);
}

TEST_F(Timers, BoxShownFromTimerHandlerDoesNotReenterThatTimer) {
    Ticks log;
    TickDlg dlg(log);
    ASSERT_TRUE(dlg.Create());
    dlg.onTick = [&](UINT_PTR) {
        if (log.size() == 1) {
            headless::AnswerMessageBox(IDOK, 3000);
            AfxMessageBox("仪表连接失败!");
        }
    };
    dlg.SetTimer(2, 1000);
    headless::Advance(1000);
    // While the box stayed open three more seconds the same timer did not tick inside its own handler.
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(headless::Now(), 4000u);
    // Missed ticks are not made up: one overdue tick at once, then the period again.
    headless::Advance(1000);
    EXPECT_EQ(log, (Ticks{{2, 1000}, {2, 4000}, {2, 5000}}));
}

TEST_F(Timers, DestroyedWindowLosesItsTimers) {
    Ticks log;
    TickDlg dlg(log);
    ASSERT_TRUE(dlg.Create());
    dlg.SetTimer(1, 100);
    dlg.DestroyWindow();
    headless::Advance(1000);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(platform::NextTimerDue(), UINT64_MAX);
}
