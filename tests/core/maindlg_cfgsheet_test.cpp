// "参数设置" from the main window: the link it opens (serial port 0 or a TCP
// connection tried once a second behind the connecting box), the sheet it
// shows, and closing the sheet again. The instrument is the simulator on a
// pseudo-terminal or on a loopback address.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/maindlg.h"
#include "core/types/typerow.h"
#include "core/setcfgsheet.h"
#include "platform/headless.h"
#include "platform/runtime.h"
#include "tests/sim/instrumentsim.h"
#include "tests/support/tempworkdir.h"
#include "tests/support/typearg.h"

namespace {

// Control ID of the main window's parameter settings button. Nearly every test below goes through
// it; the transmitter board test calls the handler directly because its button is disabled.
constexpr int kParamSettings = 1068;

DWORD IpOf(const std::string& dotted) {
    unsigned a = 0, b = 0, c = 0, d = 0;
    sscanf(dotted.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d);
    return (a << 24) | (b << 16) | (c << 8) | d;
}

// Gives each test its own working directory and a main window on the headless platform. Everything
// that has to happen while the connecting box is up, such as clock ticks, keys or a simulator that
// starts late, is queued before the button is clicked. The click runs the box modally and comes
// back after it has ended, so the checks that follow see the final state.
class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The working directory comes first because the main window and the tests use relative
        // paths such as data/Ravenda.ini and data/dev/COM1.
        m_work.emplace("sheettest");
        ASSERT_TRUE(m_work->Ok());
        headless::Install();
        m_main = std::make_unique<CMainDlg>();
        ASSERT_TRUE(m_main->Create());
    }

    void TearDown() override {
        // The window is destroyed first, while the headless platform and the directory it worked
        // in are still there.
        m_main.reset();
        headless::Install();
        m_work.reset();
    }

    CMainDlg& Main() { return *m_main; }

    // The selections, made in the main window's controls as the operator makes them.
    void Select(TypeArg model, int commType, const char* address = "1") {
        // A failed ASSERT in here leaves just this helper, not the calling test, which then goes
        // on with incomplete selections. The link type is 0 for serial and 1 for Ethernet.
        ASSERT_TRUE(headless::Pick(Main(), 1100, model));
        ASSERT_TRUE(headless::Pick(Main(), 1098, commType));
        ASSERT_TRUE(headless::Type(Main(), 2017, address));
    }

    // A loopback address nobody listens on (connections to it are refused).
    std::string FreeLoopback() {
        // The simulator is started to find an address that can be bound and stopped to make it
        // refuse connections again. Tests can later start an instrument on that same address, in
        // the middle of the connecting.
        sim::InstrumentSim probe;
        std::string ip = probe.StartTcpAnyLoopback();
        probe.Stop();
        return ip;
    }

    void SelectEthernet(TypeArg model, const std::string& ip) {
        Select(model, 1);
        ASSERT_TRUE(headless::SetIp(Main(), 1727, IpOf(ip)));
    }

    // Each step moves the clock by the one second between connection attempts, so n steps allow n
    // attempts. The steps must be in the queue before the click.
    void QueueTicks(int n) {
        for (int i = 0; i < n; ++i) headless::ThenAdvance(1000);
    }

    int ConnectBoxesLeft() { return headless::ForcedEnds(); }

    // Null until a sheet has been opened for the first time. After closing, the object remains but
    // its window is gone, which is why SheetOpen looks at both. A pointer taken here must not be
    // used after the next opening, since that builds a new sheet.
    CSetCfgSheet* Sheet() { return Main().m_pCfgSheet.get(); }
    bool SheetOpen() { return Sheet() && Sheet()->m_hWnd; }

    std::optional<TempWorkDir> m_work;
    std::unique_ptr<CMainDlg> m_main;
};

// ---- serial link ---------------------------------------------------------------------------

TEST_F(LauncherTest, SerialOpensPortZeroAtTheMainWindowsSettingsAndShowsTheSheet) {
    // The simulator answers at bus address 7, which the selection below must match for the model
    // check to succeed.
    sim::InstrumentSim instrument(IndexOf(TypeId::RD00), 7);
    ASSERT_FALSE(instrument.StartPty().empty());
    ASSERT_TRUE(instrument.LinkCom(3, "data"));
    Select(TypeId::RD00, 0, "7");
    ASSERT_TRUE(headless::PickText(Main(), 1097, "COM3"));
    ASSERT_TRUE(headless::PickText(Main(), 1102, "19200"));
    ASSERT_TRUE(headless::Pick(Main(), 1104, 1));  // odd
    ASSERT_TRUE(headless::Pick(Main(), 1103, 1));  // two stop bits
    // The file is removed so that its existence at the end shows that the click itself wrote it.
    std::filesystem::remove("data/Ravenda.ini");

    ASSERT_TRUE(headless::Click(Main(), kParamSettings));

    ASSERT_GE(Main().m_comm[0].m_hComm, 0);
    struct termios tio;
    // The settings are read back from the open descriptor, so they prove what reached the port and
    // not just what the window remembers.
    ASSERT_EQ(tcgetattr(Main().m_comm[0].m_hComm, &tio), 0);
    EXPECT_EQ(cfgetospeed(&tio), B19200);
    EXPECT_TRUE(tio.c_cflag & CSTOPB);
    // A pseudo-terminal does not keep every parity flag; the selection itself must have come along.
    EXPECT_EQ(Main().m_nParity, 1);
    // The port is the instrument's: the model check goes through.
    EXPECT_TRUE(
        Main().CheckModel(static_cast<BYTE>(sim::InstrumentSim::ModelIdRegisters(IndexOf(TypeId::RD00))[0]), 1));

    ASSERT_TRUE(SheetOpen());
    CString caption;
    Sheet()->GetWindowText(caption);
    EXPECT_EQ(caption, CString(TypeRowOf(TypeId::RD00).name) + g_strAppVersion);
    EXPECT_EQ(Sheet()->GetActivePage(), &Sheet()->m_ledPid1Cfg1Dlg);
    EXPECT_EQ(Sheet()->m_pMainDlg, &Main());
    EXPECT_FALSE(Main().IsWindowVisible());
    EXPECT_TRUE(std::filesystem::exists("data/Ravenda.ini"));
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(LauncherTest, SerialPortThatCannotOpenIsReportedAndTheSheetStillOpens) {
    // The link points nowhere, so opening the device fails with ENOENT and the message can be
    // compared with the system's own text for that error.
    ASSERT_EQ(symlink("/nonexistent/tty", "data/dev/COM1"), 0);
    Select(TypeId::LG00, 0);
    ASSERT_TRUE(headless::PickText(Main(), 1097, "COM1"));

    ASSERT_TRUE(headless::Click(Main(), kParamSettings));

    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    const headless::MessageBoxRecord& box = headless::MessageBoxes()[0];
    // The device tried and the system's reason follow on a second line.
    EXPECT_EQ(box.text.str(), "COM1打开失败!\ndata/dev/COM1 -> /nonexistent/tty: " + std::string(std::strerror(ENOENT)));
    EXPECT_EQ(box.caption, "错误");
    EXPECT_EQ(box.Icon(), static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(box.owner, &Main());
    EXPECT_EQ(Main().m_comm[0].m_hComm, -1);
    EXPECT_TRUE(SheetOpen());
    EXPECT_FALSE(Main().IsWindowVisible());

    // Closing the sheet brings the main window back also when the link never opened.
    ASSERT_TRUE(headless::Close(*Sheet()));
    EXPECT_TRUE(Main().IsWindowVisible());
}

TEST_F(LauncherTest, ClosingTheSheetOnSerialClosesPortZeroAndShowsTheMainWindow) {
    sim::InstrumentSim instrument(IndexOf(TypeId::RB00), 1);
    ASSERT_FALSE(instrument.StartPty().empty());
    ASSERT_TRUE(instrument.LinkCom(1, "data"));
    Select(TypeId::RB00, 0);
    ASSERT_TRUE(headless::Click(Main(), kParamSettings));
    ASSERT_TRUE(SheetOpen());
    ASSERT_GE(Main().m_comm[0].m_hComm, 0);
    CSetCfgSheet* first = Sheet();

    ASSERT_TRUE(headless::Close(*Sheet()));
    EXPECT_EQ(Main().m_comm[0].m_hComm, -1);
    EXPECT_TRUE(Main().IsWindowVisible());
    EXPECT_EQ(Sheet(), first);  // the object stays with the main window until the next opening
    EXPECT_EQ(Sheet()->m_hWnd, nullptr);

    // The next opening builds a fresh sheet: nothing typed or copied on the last one survives.
    first->m_nCopySource = 3;
    ASSERT_TRUE(headless::Click(Main(), kParamSettings));
    ASSERT_TRUE(SheetOpen());
    // A value left on the old object is the marker here. Comparing pointers would prove nothing,
    // because a new sheet may be allocated at the address of the old one.
    EXPECT_EQ(Sheet()->m_nCopySource, 0);
    EXPECT_GE(Main().m_comm[0].m_hComm, 0);
}

TEST_F(LauncherTest, VersionTextComesFromTheVersionList) {
    sim::InstrumentSim instrument(IndexOf(TypeId::XD00), 1);
    ASSERT_FALSE(instrument.StartPty().empty());
    ASSERT_TRUE(instrument.LinkCom(1, "data"));
    Select(TypeId::XD00, 0);
    struct Case {
        int version;
        bool oldSystemPage;
    } cases[] = {{1, false}, {0, true}};
    // Version index 1 puts the newer system page first and index 0 the old one. Both rounds use
    // the same main window, so the second also shows that the page set is chosen anew at each
    // opening.
    for (const Case& c : cases) {
        ASSERT_TRUE(headless::Pick(Main(), 1036, c.version));
        ASSERT_TRUE(headless::Click(Main(), kParamSettings));
        ASSERT_TRUE(SheetOpen());
        EXPECT_EQ(Main().m_strVersion, TypeRowOf(TypeId::XD00).versions.text[c.version]);
        // The cast gives both branches the common type CPropertyPage*; pointers to two different
        // page classes would not combine in the conditional.
        CPropertyPage* first = c.oldSystemPage ? static_cast<CPropertyPage*>(&Sheet()->m_dlgJlyV16Sys)
                                               : &Sheet()->m_jlyVH00SysCfg;
        EXPECT_EQ(Sheet()->GetPage(0), first);
        ASSERT_TRUE(headless::Close(*Sheet()));
    }
}

TEST_F(LauncherTest, TypeWithoutPagesOpensAnEmptySheetThatLeadsBack) {
    Select(TypeId::LJ03, 0);
    ASSERT_TRUE(headless::Click(Main(), kParamSettings));
    ASSERT_TRUE(SheetOpen());
    // The main window is hidden at this point, so even a sheet without pages needs a real window:
    // closing it is the operator's way back.
    EXPECT_EQ(Sheet()->GetPageCount(), 0);
    EXPECT_FALSE(Main().IsWindowVisible());
    ASSERT_TRUE(headless::Close(*Sheet()));
    EXPECT_TRUE(Main().IsWindowVisible());
}

TEST_F(LauncherTest, TransmitterBoardGetsNoSheet) {
    Select(TypeId::ZC00Tx, 0);
    EXPECT_FALSE(Main().m_btnParamSettings.IsWindowEnabled());
    // With the button disabled a click cannot reach the handler, so it is called directly. It has
    // to refuse by itself, without port, sheet or message.
    Main().OnParamSettings();
    EXPECT_EQ(Sheet(), nullptr);
    EXPECT_EQ(Main().m_comm[0].m_hComm, -1);
    EXPECT_TRUE(Main().IsWindowVisible());
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

// ---- refusals before anything opens --------------------------------------------------------

TEST_F(LauncherTest, BusAddressOutsideOneTo255IsRefusedOnBothLinks) {
    sim::InstrumentSim instrument(IndexOf(TypeId::ZC00Acq), 1);
    ASSERT_FALSE(instrument.StartPty().empty());
    ASSERT_TRUE(instrument.LinkCom(1, "data"));
    for (int commType : {0, 1}) {
        // 0 and 256 are the nearest values outside the range. The other two catch a check made
        // after narrowing: -1 cut to a byte is 255, and 65537 cut to 8 or 16 bits is 1, both of
        // which would pass.
        for (const char* address : {"0", "256", "-1", "65537"}) {
            SCOPED_TRACE(testing::Message() << "link " << commType << " address " << address);
            headless::ClearMessageBoxes();
            Select(TypeId::ZC00Acq, commType, address);
            ASSERT_TRUE(headless::Click(Main(), kParamSettings));
            ASSERT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"仪表地址超出范围(1～255)"});
            EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
            EXPECT_EQ(headless::MessageBoxes()[0].Icon(), static_cast<UINT>(MB_ICONERROR));
            EXPECT_EQ(Sheet(), nullptr);
            EXPECT_EQ(Main().m_comm[0].m_hComm, -1);
            // On Ethernet this shows that the refusal comes before the connecting box opens.
            EXPECT_EQ(headless::Modal(), nullptr);
            EXPECT_TRUE(Main().IsWindowVisible());
        }
    }
    // Text that is not a number ends the command at the field's own box, whatever address was
    // taken before.
    headless::ClearMessageBoxes();
    // A good address is taken first, so an old value is there to be used by mistake when the new
    // text cannot be parsed.
    Select(TypeId::ZC00Acq, 0, "1");
    ASSERT_TRUE(headless::Type(Main(), 2017, "abc"));
    ASSERT_TRUE(headless::Click(Main(), kParamSettings));
    EXPECT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"请输入一个整数。"});
    EXPECT_EQ(Sheet(), nullptr);
    EXPECT_EQ(Main().m_comm[0].m_hComm, -1);
    ASSERT_TRUE(headless::Type(Main(), 2017, "1"));  // picking a type takes the controls too
    // The limits themselves are addresses.
    for (const char* address : {"1", "255"}) {
        headless::ClearMessageBoxes();
        Select(TypeId::ZC00Acq, 0, address);
        ASSERT_TRUE(headless::Click(Main(), kParamSettings));
        EXPECT_TRUE(headless::MessageBoxes().empty()) << address;
        EXPECT_TRUE(SheetOpen()) << address;
        ASSERT_TRUE(headless::Close(*Sheet()));
    }
}

TEST_F(LauncherTest, EthernetIsRefusedBelow32AndForTheAcquisitionBoard57) {
    const std::string ip = FreeLoopback();
    // XB00 is type 31 and stands right below the limit; XD00, type 32, connects in the next test.
    // GA00TAcq is refused although its neighbour GA00T, type 56, is allowed, so the rule is not a
    // plain lower bound.
    for (TypeId model : {TypeId::KM00, TypeId::RD00, TypeId::XB00, TypeId::GA00TAcq}) {
        SCOPED_TRACE(testing::Message() << "model " << IndexOf(model));
        headless::ClearMessageBoxes();
        SelectEthernet(model, ip);
        ASSERT_TRUE(headless::Click(Main(), kParamSettings));
        ASSERT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"该仪表不支持以太网通讯!"});
        EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
        EXPECT_EQ(headless::MessageBoxes()[0].owner, &Main());
        EXPECT_EQ(Sheet(), nullptr);
        EXPECT_TRUE(Main().IsWindowVisible());
        // Three seconds would be enough for three attempts if the timer had been started.
        headless::Advance(3000);  // no connecting goes on behind it
        EXPECT_EQ(Main().m_nConnectTries, 0);
        EXPECT_EQ(Main().m_tcp.m_socket, -1);
    }
}

// ---- Ethernet link ---------------------------------------------------------------------------

TEST_F(LauncherTest, EthernetTypesConnectToTheInstrumentOnPort502) {
    for (TypeId model : {TypeId::XD00, TypeId::GA00T, TypeId::XT00}) {
        SCOPED_TRACE(testing::Message() << "model " << IndexOf(model));
        sim::InstrumentSim instrument(IndexOf(model), 1);
        // The simulator must already listen before the click, because the single queued tick
        // leaves room for one attempt only.
        std::string ip = instrument.StartTcpAnyLoopback(502);
        ASSERT_FALSE(ip.empty());
        SelectEthernet(model, ip);
        QueueTicks(1);
        ASSERT_TRUE(headless::Click(Main(), kParamSettings));
        EXPECT_TRUE(Main().m_tcp.m_bConnected);
        EXPECT_EQ(Main().m_nConnectTries, 1);
        // The model check needs an answer from the instrument, so it shows that commands now
        // travel over the TCP connection and not over the serial port.
        EXPECT_TRUE(Main().CheckModel(static_cast<BYTE>(sim::InstrumentSim::ModelIdRegisters(IndexOf(model))[0]), 1));
        EXPECT_TRUE(SheetOpen());
        ASSERT_TRUE(headless::Close(*Sheet()));
        // Closing the sheet must release the socket as well, so that the next model in the loop
        // starts with a new connection.
        EXPECT_EQ(Main().m_tcp.m_socket, -1);
        EXPECT_TRUE(Main().IsWindowVisible());
        instrument.Stop();
    }
    EXPECT_TRUE(headless::MessageBoxes().empty());
    EXPECT_EQ(ConnectBoxesLeft(), 0);
}

TEST_F(LauncherTest, ConnectionOnTheThirdTickClosesTheBoxAndOpensTheSheet) {
    const std::string ip = FreeLoopback();
    sim::InstrumentSim instrument(IndexOf(TypeId::VB60), 1);
    SelectEthernet(TypeId::VB60, ip);
    bool boxShown = false;
    // This step runs inside the click, while the box is modal. It stores its finding in a flag for
    // checking afterwards, when the box no longer exists.
    headless::Then([&] {
        CWnd* box = headless::Modal();
        CString text;
        if (box) box->GetWindowText(text);
        boxShown = box == &Main().m_connectDlg && text == "提示";
    });
    // Two attempts fail because nobody listens yet. Then the instrument starts, and the third tick
    // finds it.
    QueueTicks(2);
    headless::Then([&] { EXPECT_TRUE(instrument.StartTcp(ip, 502)); });
    QueueTicks(1);

    ASSERT_TRUE(headless::Click(Main(), kParamSettings));

    EXPECT_TRUE(boxShown);
    EXPECT_EQ(Main().m_nConnectTries, 3);
    EXPECT_TRUE(Main().m_tcp.m_bConnected);
    // The first attempt comes after a full second and not at once, so three attempts end at
    // exactly 3000 ms.
    EXPECT_EQ(headless::Now(), 3000u);
    // An empty queue shows that the box stayed open for all the steps and did not end before the
    // third tick.
    EXPECT_EQ(headless::PendingSteps(), 0u);
    EXPECT_EQ(ConnectBoxesLeft(), 0);
    EXPECT_EQ(Main().m_connectDlg.m_hWnd, nullptr);
    EXPECT_TRUE(SheetOpen());
    EXPECT_EQ(Sheet()->GetPageCount(), 13);
    EXPECT_FALSE(Main().IsWindowVisible());
    EXPECT_TRUE(headless::MessageBoxes().empty());

    // Timer 2 has stopped.
    headless::Advance(5000);
    EXPECT_EQ(Main().m_nConnectTries, 3);
}

TEST_F(LauncherTest, TenFailedAttemptsAreReportedOnceAndTheSheetOpensUnconnected) {
    const std::string ip = FreeLoopback();
    SelectEthernet(TypeId::VB10, ip);
    QueueTicks(10);

    ASSERT_TRUE(headless::Click(Main(), kParamSettings));

    EXPECT_EQ(Main().m_nConnectTries, 10);
    EXPECT_FALSE(Main().m_tcp.m_bConnected);
    ASSERT_EQ(headless::MessageBoxTexts(), std::vector<CString>{"仪表连接失败!"});
    const headless::MessageBoxRecord& box = headless::MessageBoxes()[0];
    // This box has no owner and no icon, unlike the error boxes of the other refusals, which
    // belong to the main window.
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_EQ(box.Buttons(), static_cast<UINT>(MB_OK));
    EXPECT_EQ(box.Icon(), 0u);
    EXPECT_EQ(ConnectBoxesLeft(), 0);
    EXPECT_TRUE(SheetOpen());
    EXPECT_FALSE(Main().IsWindowVisible());

    // Five more seconds must bring neither an eleventh attempt nor a second box, so the timer was
    // stopped along with the connecting.
    headless::Advance(5000);
    EXPECT_EQ(Main().m_nConnectTries, 10);
    EXPECT_EQ(headless::MessageBoxes().size(), 1u);

    // A command on the unconnected sheet tries once more and says so, once however many
    // requests it sends.
    CPropertyPage* page = Sheet()->GetActivePage();
    ASSERT_NE(page, nullptr);
    // n starts at 2 because the box about the failed connecting is already recorded. Each click
    // adds exactly one, giving 2 and then 3.
    for (int n = 2; n <= 3; ++n) {
        ASSERT_TRUE(headless::Click(*page, 1087));  // "读取"
        ASSERT_EQ(headless::MessageBoxes().size(), static_cast<size_t>(n));
        EXPECT_EQ(headless::MessageBoxes().back().text.str(),
                  "仪表连接失败!\n与仪表的连接已断开: " + ip + ":502: " + std::strerror(ECONNREFUSED));
        EXPECT_EQ(headless::MessageBoxes().back().caption, "错误");
        EXPECT_EQ(headless::MessageBoxes().back().Icon(), static_cast<UINT>(MB_ICONERROR));
    }
    BYTE buf[16] = {0, 3, 0, 0, 0, 1};
    {
        // Both requests fall within one CommandScope and so count as one command: two failures add
        // a single box, and the total goes from 3 to 4. Without the scope the two calls would not
        // be tied together as one command.
        CommandScope command;
        EXPECT_FALSE(Main().Transact(buf, 7, 6, 0));
        EXPECT_FALSE(Main().Transact(buf, 7, 6, 0));
    }
    EXPECT_EQ(headless::MessageBoxes().size(), 4u);

    ASSERT_TRUE(headless::Close(*Sheet()));
    EXPECT_TRUE(Main().IsWindowVisible());
}

TEST_F(LauncherTest, ConnectionOnTheTenthAttemptCountsWithoutTheFailureBox) {
    const std::string ip = FreeLoopback();
    sim::InstrumentSim instrument(IndexOf(TypeId::VE10), 1);
    SelectEthernet(TypeId::VE10, ip);
    // Nine attempts fail and the instrument comes up just before the tenth, the last one allowed.
    // The result of that attempt must be looked at before the limit: giving up on the count of 10
    // alone would report a failure although the connection stands.
    QueueTicks(9);
    headless::Then([&] { instrument.StartTcp(ip, 502); });
    QueueTicks(1);

    ASSERT_TRUE(headless::Click(Main(), kParamSettings));

    EXPECT_EQ(Main().m_nConnectTries, 10);
    EXPECT_TRUE(Main().m_tcp.m_bConnected);
    EXPECT_TRUE(headless::MessageBoxes().empty());
    EXPECT_TRUE(SheetOpen());
}

// Cancelling ends the box at once and the sheet opens; the timer still makes one more
// attempt, which may connect, and then stops.
TEST_F(LauncherTest, CancelledConnectingMakesOneMoreAttempt) {
    // The three ways an operator can leave the box: its cancel button, the Esc key and the close
    // box. All must end in the same state.
    enum How { kButton, kEsc, kCloseBox };
    struct Case {
        How how;
        bool listening;  // the instrument answers by the time of the extra attempt
    } cases[] = {{kButton, true}, {kEsc, true}, {kCloseBox, true}, {kButton, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "how " << c.how << " listening " << c.listening);
        headless::ClearMessageBoxes();
        const std::string ip = FreeLoopback();
        sim::InstrumentSim instrument(IndexOf(TypeId::VH60), 1);
        SelectEthernet(TypeId::VH60, ip);
        QueueTicks(1);
        // The instrument starts after the first tick and before the cancelling step, so the first
        // attempt always fails and only the extra one can connect.
        if (c.listening) headless::Then([&] { instrument.StartTcp(ip, 502); });
        switch (c.how) {
        case kButton: headless::ThenClick(IDCANCEL); break;
        case kEsc: headless::ThenEsc(); break;
        case kCloseBox: headless::ThenClose(); break;
        }
        // The clock runs on from case to case, so the time spent in the box is taken as a
        // difference.
        const std::uint64_t start = headless::Now();

        ASSERT_TRUE(headless::Click(Main(), kParamSettings));

        EXPECT_EQ(Main().m_connectDlg.m_bCancel, 1);
        EXPECT_EQ(Main().m_nConnectTries, 1);
        EXPECT_FALSE(Main().m_tcp.m_bConnected);
        // The box ends within the second in which it was cancelled; it does not wait for the extra
        // attempt.
        EXPECT_EQ(headless::Now() - start, 1000u);
        EXPECT_TRUE(SheetOpen());
        EXPECT_FALSE(Main().IsWindowVisible());

        // The sheet is already open when the timer fires again. The count goes from 1 to 2 and
        // stays there through the next five seconds, whether or not the instrument answered.
        headless::Advance(1000);
        EXPECT_EQ(Main().m_nConnectTries, 2);
        EXPECT_EQ(static_cast<bool>(Main().m_tcp.m_bConnected), c.listening);
        headless::Advance(5000);
        EXPECT_EQ(Main().m_nConnectTries, 2);
        // A cancelled connecting is not a failure, so no box appears even when the extra attempt
        // is refused.
        EXPECT_TRUE(headless::MessageBoxes().empty());
        EXPECT_EQ(ConnectBoxesLeft(), 0);

        ASSERT_TRUE(headless::Close(*Sheet()));
        // The socket must be gone in both outcomes, after a connection as well as after a refused
        // extra attempt.
        EXPECT_EQ(Main().m_tcp.m_socket, -1);
        EXPECT_TRUE(Main().IsWindowVisible());
        instrument.Stop();
    }
}

// The program runs the main window modally; the connecting box then keeps it disabled.
TEST_F(LauncherTest, MainWindowWaitsDisabledUnderTheConnectingBox) {
    const std::string ip = FreeLoopback();
    sim::InstrumentSim instrument(IndexOf(TypeId::VH10), 1);
    ASSERT_TRUE(instrument.StartTcp(ip, 502));
    // SetUp has created the window modeless. It is destroyed here because DoModal creates the
    // window itself.
    Main().DestroyWindow();
    bool disabledWhileConnecting = false, enabledBefore = false;
    headless::Then([&] {
        // The selections are made inside the step because the controls they need exist only once
        // DoModal has created the window again.
        SelectEthernet(TypeId::VH10, ip);
        enabledBefore = Main().IsWindowEnabled();
        headless::Then([&] { disabledWhileConnecting = !Main().IsWindowEnabled(); });
        QueueTicks(1);
        headless::Click(Main(), kParamSettings);
    });
    // Ends the modal loop of the main window; without this step DoModal would not return by
    // itself.
    headless::Then([&] { Main().EndDialog(IDCANCEL); });
    Main().DoModal();
    // This shows that the window was usable before the click, so the disabled state seen later
    // comes from the connecting box.
    EXPECT_TRUE(enabledBefore);
    EXPECT_TRUE(disabledWhileConnecting);
    EXPECT_EQ(Main().m_nConnectTries, 1);
    ASSERT_NE(Sheet(), nullptr);
    EXPECT_TRUE(Main().m_tcp.m_bConnected);
}

TEST_F(LauncherTest, EnterDoesNotEndTheConnectingBox) {
    const std::string ip = FreeLoopback();
    SelectEthernet(TypeId::NZ10, ip);
    // Enter would normally end a dialog through its default button. It is sent before the first
    // tick, so if it closed the box here the click would return long before ten attempts were
    // counted.
    headless::ThenEnter();
    QueueTicks(10);
    ASSERT_TRUE(headless::Click(Main(), kParamSettings));
    // Nobody listens on the address, so the count can reach 10 only if the connecting went on
    // undisturbed to its limit.
    EXPECT_EQ(Main().m_nConnectTries, 10);
    EXPECT_EQ(ConnectBoxesLeft(), 0);
}

}  // namespace
