// SIGTERM, SIGINT and SIGHUP as the running main window meets them: the handler
// only notes the signal, the window's next timer tick closes every port (the tty's
// exclusive mode cleared) and ends the modal loops as "退出" does, the settings
// file as it was.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>
#include <string>

#include "core/exitsignal.h"
#include "core/setcfgsheet.h"
#include "core/types/typeid.h"
#include "mainwndfixture.h"
#include "tests/sim/instrumentsim.h"

namespace {

constexpr int kParamSettings = 1068;
constexpr int kModel = IndexOf(TypeId::VB10);

DWORD IpOf(const std::string& dotted) {
    unsigned a = 0, b = 0, c = 0, d = 0;
    sscanf(dotted.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d);
    return (a << 24) | (b << 16) | (c << 8) | d;
}

class ExitSignalTest : public MainWndTest {
protected:
    void SetUp() override {
        MainWndTest::SetUp();
        exitsignal::Install();
    }
    void TearDown() override {
        exitsignal::Clear();
        for (int sig : {SIGTERM, SIGINT, SIGHUP}) signal(sig, SIG_DFL);
        MainWndTest::TearDown();
    }
};

TEST_F(ExitSignalTest, EachSignalReleasesTheSerialPortAndEndsTheMainWindow) {
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(sig));
        headless::Install();
        exitsignal::Clear();
        sim::InstrumentSim instrument(kModel, 1);
        const std::string tty = instrument.StartPty();
        ASSERT_FALSE(tty.empty());
        ASSERT_TRUE(instrument.LinkCom(1, "data"));

        CMainDlg dlg;
        bool sheetOpen = false;
        int exclusiveBefore = -1;
        std::string settings;
        headless::Then([&] {
            ASSERT_TRUE(headless::Pick(dlg, 1100, kModel));
            ASSERT_TRUE(headless::Pick(dlg, 1098, 0));
            ASSERT_TRUE(headless::PickText(dlg, 1097, "COM1"));
            ASSERT_TRUE(headless::Click(dlg, kParamSettings));
            sheetOpen = dlg.m_pCfgSheet && dlg.m_pCfgSheet->m_hWnd;
            exclusiveBefore = instrument.PtyExclusive();
            settings = ReadSettings();
            raise(sig);  // the process goes on: only the flag is set
        });
        headless::ThenAdvance(200);
        // No step ends the main window: only the signal does (else the loop is forced to end).

        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(headless::ForcedEnds(), 0);
        EXPECT_TRUE(sheetOpen);
        EXPECT_EQ(exclusiveBefore, 1);
        // Released by the tick itself, not only when the window object goes.
        EXPECT_EQ(instrument.PtyExclusive(), 0);
        EXPECT_EQ(dlg.m_comm[0].m_hComm, -1);
        CComm again;
        EXPECT_TRUE(again.Open("COM1", 9600, 0, 0));
        EXPECT_FALSE(settings.empty());
        EXPECT_EQ(ReadSettings(), settings);
        // A request after it sends nothing and shows no box.
        instrument.ClearLog();
        BYTE buf[16] = {0, 3, 0, 0, 0, 1};
        EXPECT_FALSE(dlg.Transact(buf, 3, 6, 0));
        EXPECT_TRUE(headless::MessageBoxes().empty());
        EXPECT_EQ(instrument.RequestCount(), 0u);
    }
}

// A signal under a nested modal loop (the connecting box) ends that loop and the main one;
// the connecting stops.
TEST_F(ExitSignalTest, ASignalUnderTheConnectingBoxEndsBothLoops) {
    sim::InstrumentSim probe;
    const std::string ip = probe.StartTcpAnyLoopback();
    ASSERT_FALSE(ip.empty());
    probe.Stop();  // nothing listens there

    CMainDlg dlg;
    headless::Then([&] {
        ASSERT_TRUE(headless::Pick(dlg, 1100, kModel));
        ASSERT_TRUE(headless::Pick(dlg, 1098, 1));
        ASSERT_TRUE(headless::SetIp(dlg, 1727, IpOf(ip)));
        ASSERT_TRUE(headless::Click(dlg, kParamSettings));  // runs the box on the steps below
    });
    headless::ThenAdvance(1000);  // one failed attempt
    headless::Then([] { raise(SIGTERM); });
    headless::ThenAdvance(200);

    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(headless::ForcedEnds(), 0);
    EXPECT_EQ(dlg.m_nConnectTries, 1);
    EXPECT_EQ(dlg.m_connectDlg.m_hWnd, nullptr);
    EXPECT_EQ(dlg.m_tcp.m_socket, -1);
    headless::Advance(5000);
    EXPECT_EQ(dlg.m_nConnectTries, 1);
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

}  // namespace
