// The calibration launcher: Enter in the main window builds the calibration sheet
// of the selected type and channel, or refuses.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include <ostream>

#include "tests/support/calfixture.h"
#include "calibration/biaodingsheet.h"
#include "core/types/typeid.h"
#include "tests/support/typearg.h"

namespace {

// Adds a created main window to the calibration fixture, so that a test can choose type, channel,
// link and address with Select and launch by pressing Enter.
class CalLauncherTest : public CalTest {
protected:
    void SetUp() override {
        CalTest::SetUp();
        ASSERT_TRUE(m_main->Create());
    }
    void TearDown() override {
        // The sheet's window goes before the base class takes down the rest. The checks cover a
        // refused launch, which leaves no sheet, and a closed sheet, which has no window.
        if (m_main && m_main->m_pCalSheet && m_main->m_pCalSheet->m_hWnd) m_main->m_pCalSheet->DestroyWindow();
        CalTest::TearDown();
    }
    // The instrument on COM1, not opened.
    void LinkInstrument() {
        // The simulator is an RD00 whatever type a test selects; the caption tests need only a
        // port that opens.
        m_inst = std::make_unique<sim::InstrumentSim>(IndexOf(TypeId::RD00), 1);
        ASSERT_FALSE(m_inst->StartPty().empty());
        ASSERT_TRUE(m_inst->LinkCom(1, m_work->Path() + "/data"));
    }
    // Sets the main window as an operator would, through members and controls together. Channel,
    // link and address come after the type handler, so the caller's values stand whatever the
    // handler does to them, and the second UpdateData(FALSE) shows them in the controls.
    void Select(TypeArg model, int channel, int commType = 0, int address = 1) {
        m_main->m_nModelIndex = model;
        m_main->UpdateData(FALSE);
        m_main->OnSelTypeChanged();
        m_main->m_nChannel = channel;
        m_main->m_nCommType = commType;
        m_main->m_nAddress = address;
        m_main->UpdateData(FALSE);
    }
    static std::string Settings() {
        // Binary mode keeps the "\r\n" that the launch test searches for. A file that does not
        // exist reads as an empty string.
        std::ifstream in("data/Ravenda.ini", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

// One launch and its outcome: a caption means that the sheet opens, a box alone means a refusal
// with a message, and neither means a refusal without a word.
struct LaunchCase {
    TypeId model;
    // Counted from 0, while captions count from 1: channel 4 is shown as 第5路.
    int channel;
    int commType;
    int address;
    const char* caption;  // null: no sheet
    const char* box;      // null: no message
};
// gtest finds this by argument type and prints it for a failing case; otherwise it would show the
// raw bytes of the struct.
void PrintTo(const LaunchCase& c, std::ostream* os) {
    *os << "m" << IndexOf(c.model) << " c" << c.channel << " link " << c.commType << " address " << c.address;
}


// The rows sit on the edges of what is accepted. Address 255 opens a sheet, while 0, 256 and -1
// are refused. RC00 opens on channels 0 and 1 but not on 2, and LJ03 opens on 0 and 4 but not on 1
// and 3.
const LaunchCase kCases[] = {
    {TypeId::RB00, 0, 0, 1, "DUZ-RB00单路表标定 V4.96", nullptr},
    {TypeId::LG20, 0, 0, 1, "DUZ-LG20容积仪标定 V4.96", nullptr},
    {TypeId::RC00, 1, 0, 1, "DUZ-RC00双路表标定 V4.96   第2路", nullptr},
    {TypeId::RC00, 0, 0, 255, "DUZ-RC00双路表标定 V4.96   第1路", nullptr},
    {TypeId::RF00_50, 1, 0, 1, "DorvikRF00五十段标定 V4.96   第2路", nullptr},
    {TypeId::LJ03, 0, 0, 1, "DUZ-Sarnet巡检仪标定 V4.96   第1路", nullptr},
    {TypeId::LJ03, 4, 0, 1, "DUZ-Sarnet巡检仪标定 V4.96   第5路", nullptr},
    {TypeId::LJ03, 1, 0, 1, nullptr, nullptr},
    {TypeId::LJ03, 3, 0, 1, nullptr, nullptr},
    {TypeId::ZC00Tx, 0, 0, 1, "V32变送板卡标定 V4.96   第1路", nullptr},
    {TypeId::ZC00Tx, 1, 0, 1, nullptr, nullptr},
    {TypeId::XD00, 59, 0, 1, "DUZ-XD00记录仪标定 V4.96   第60路", nullptr},
    {TypeId::EtherPid, 0, 0, 1, "DUZ-以太网PID板标定 V4.96   第1路", nullptr},
    {TypeId::GA00TAcq, 3, 0, 1, "DUZ-GA00T采集板标定 V4.96   第4路", nullptr},
    {TypeId::RC00, 2, 0, 1, nullptr, nullptr},
    {TypeId::KM00, 0, 0, 1, nullptr, nullptr},
    {TypeId::KM40, 0, 0, 1, nullptr, nullptr},
    {TypeId::ZD00, 0, 0, 1, nullptr, nullptr},
    {TypeId::XT00, 0, 0, 1, nullptr, nullptr},
    {TypeId::ZC00Acq, 0, 1, 1, nullptr, "不支持以太网远程标定!"},
    {TypeId::RD00, 0, 0, 0, nullptr, "仪表地址超出范围(1～255)"},
    {TypeId::RD00, 0, 0, 256, nullptr, "仪表地址超出范围(1～255)"},
    {TypeId::RD00, 0, 0, -1, nullptr, "仪表地址超出范围(1～255)"},
};

// Joins the launcher fixture to the table, so each row runs as a test of its own with a fresh
// directory and window.
class LaunchTableTest : public CalLauncherTest, public ::testing::WithParamInterface<LaunchCase> {};

}  // namespace

TEST_P(LaunchTableTest, CaptionOrRefusal) {
    const LaunchCase& c = GetParam();
    LinkInstrument();
    Select(c.model, c.channel, c.commType, c.address);
    // Taken after Select and before Enter, so that a difference later can come only from the
    // launch.
    const std::string before = Settings();
    ASSERT_TRUE(headless::PressEnter(*m_main));

    // The message is checked apart from the sheet, since a row without a caption may or may not
    // have one.
    if (c.box) {
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(headless::MessageBoxes()[0].text, CString(c.box));
        EXPECT_EQ(headless::MessageBoxes()[0].caption, CString("错误"));
        EXPECT_EQ(headless::MessageBoxes()[0].Icon(), static_cast<UINT>(MB_ICONERROR));
    } else {
        EXPECT_TRUE(headless::MessageBoxes().empty());
    }
    // A refusal must leave no trace: no sheet, the main window still shown, COM1 not opened and
    // the settings file unchanged.
    if (!c.caption) {
        EXPECT_FALSE(m_main->m_pCalSheet);
        EXPECT_TRUE(m_main->IsWindowVisible());
        EXPECT_EQ(m_main->m_comm[0].m_hComm, -1);
        EXPECT_EQ(Settings(), before);
        return;
    }
    ASSERT_TRUE(m_main->m_pCalSheet);
    CString title;
    m_main->m_pCalSheet->GetWindowText(title);
    EXPECT_EQ(title, CString(c.caption));
    EXPECT_TRUE(m_main->m_pCalSheet->IsWindowVisible());
    // The sheet takes the place of the main window, which stays hidden while it is open.
    EXPECT_FALSE(m_main->IsWindowVisible());
    EXPECT_NE(m_main->m_comm[0].m_hComm, -1);
    // The two keys must stand on adjoining lines, with the channel counted from 0: RC00 on its
    // second channel has to leave adno=1.
    EXPECT_NE(
        Settings().find(CString::Formatted("unittype=%d\r\nadno=%d\r\n", IndexOf(c.model), c.channel).GetString()),
        std::string::npos);
}

// The index keeps the names unique, which gtest demands: the three rows for RD00 on channel 0
// differ only in address. The address itself stays out because -1 would put a minus sign in the
// name, where only letters, digits and underscores may stand.
INSTANTIATE_TEST_SUITE_P(Cases, LaunchTableTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    return "m" + std::to_string(IndexOf(info.param.model)) + "_c" + std::to_string(info.param.channel) + "_" +
           std::to_string(info.index);
});

// Enter on channel 1 of every type listed so far: the sheet's caption, and the outputs its
// output page offers (0: no output page on channel 1); a null caption: the type has no sheet.
TEST_F(CalLauncherTest, EveryTypeCaptionsItsSheetAndCountsItsOutputs) {
    struct Case {
        TypeId model;
        const char* caption;
        // The number of entries in the output page's channel list.
        int outputs;
    };
    const Case cases[] = {
        {TypeId::KM00, nullptr, 0}, {TypeId::KM40, nullptr, 0}, {TypeId::RB00, "DUZ-RB00单路表标定 V4.96", 2},
        {TypeId::RC00, "DUZ-RC00双路表标定 V4.96   第1路", 2},
        {TypeId::RD00, "DUZ-RD00调节器标定 V4.96   第1路", 2},
        {TypeId::RD01, "DUZ-RD01调节器标定 V4.96   第1路", 2},
        {TypeId::RF00_60, "DUZ-RF00六十段标定 V4.96   第1路", 2},
        {TypeId::RF01, "DUZ-RF00五十段标定 V4.96   第1路", 2},
        {TypeId::RF00_50, "DorvikRF00五十段标定 V4.96   第1路", 2},
        {TypeId::RH00, "DUZ-RH00手操器标定 V4.96   第1路", 2},
        {TypeId::LG00, "DUZ-LG00流量仪标定 V4.96   第1路", 2},
        {TypeId::LG10, "DUZ-LG10热量仪标定 V4.96   第1路", 2}, {TypeId::LG20, "DUZ-LG20容积仪标定 V4.96", 2},
        {TypeId::LJ00, "DUZ-LJ00巡检仪标定 V4.96   第1路", 8},
        {TypeId::LJ40, "DUZ-LJ40巡检仪标定 V4.96   第1路", 8},
        {TypeId::LJ02, "DUZ-LJ02巡检仪标定 V4.96   第1路", 8},
        {TypeId::GL02, "DUZ-GL02巡检仪标定 V4.96   第1路", 8},
        {TypeId::LJ03, "DUZ-Sarnet巡检仪标定 V4.96   第1路", 0},
        {TypeId::NS00, "DUZ-NS00流量仪标定 V4.96   第1路", 3},
        {TypeId::NU00, "DUZ-NU00调节仪标定 V4.96   第1路", 2},
        {TypeId::NW00, "DUZ-NW00流量仪标定 V4.96   第1路", 2},
        {TypeId::NW60, "DUZ-NW60流量仪标定 V4.96   第1路", 2},
        {TypeId::NW70, "DUZ-NW30定量仪标定 V4.96   第1路", 1},
        {TypeId::GA00, "DUZ-GA00记录仪标定 V4.96   第1路", 4},
        {TypeId::GC00, "DUZ-GC00控制器标定 V4.96   第1路", 4},
        {TypeId::GE00, "DUZ-GE00控制器标定 V4.96   第1路", 4},
        {TypeId::GF00, "DUZ-GF00调节器标定 V4.96   第1路", 4},
        {TypeId::GH00, "DUZ-GH00手操器标定 V4.96   第1路", 4},
        {TypeId::GK00, "DUZ-GK00流量仪标定 V4.96   第1路", 4},
        {TypeId::GK20, "DUZ-GK20容积仪标定 V4.96   第1路", 4},
        {TypeId::GK30, "DUZ-GK30天然气标定 V4.96   第1路", 4},
        {TypeId::XB00, "V16采集板卡标定 V4.96   第1路", 0},
        {TypeId::XD00, "DUZ-XD00记录仪标定 V4.96   第1路", 12},
        {TypeId::XP00, "DUZ-XP00流量仪标定 V4.96   第1路", 12},
        {TypeId::XR00F, "DUZ-XR00F流量仪标定 V4.96   第1路", 12},
        {TypeId::XF00, "DUZ-XF00调节器标定 V4.96   第1路", 12},
        {TypeId::XD00C, "DUZ-XD00C记录仪标定 V4.96   第1路", 0},
        {TypeId::XP00C, "DUZ-XP00C流量仪标定 V4.96   第1路", 0},
        {TypeId::XF00C, "DUZ-XF00C调节器标定 V4.96   第1路", 0},
        {TypeId::NZ10, "DUZ-NZ10记录仪标定 V4.96   第1路", 6},
        {TypeId::ZC00Acq, "V32采集板卡标定 V4.96   第1路", 0},
        {TypeId::ZC00Tx, "V32变送板卡标定 V4.96   第1路", 14}, {TypeId::ZD00, nullptr, 0},
        {TypeId::EtherPid, "DUZ-以太网PID板标定 V4.96   第1路", 0},
        {TypeId::VB10, "DUZ-VB10记录仪标定 V4.96   第1路", 1},
        {TypeId::VB60, "DUZ-VB60流量仪标定 V4.96   第1路", 1},
        {TypeId::VB30, "DUZ-VB30调节仪标定 V4.96   第1路", 1},
        {TypeId::VE10, "DUZ-VE10记录仪标定 V4.96   第1路", 3},
        {TypeId::VE60, "DUZ-VE60流量仪标定 V4.96   第1路", 2},
        {TypeId::VE30, "DUZ-VE30调节仪标定 V4.96   第1路", 2},
        {TypeId::VH10, "DUZ-VH10记录仪标定 V4.96   第1路", 4},
        {TypeId::VH60, "DUZ-VH60流量仪标定 V4.96   第1路", 2},
        {TypeId::VH30, "DUZ-VH30调节仪标定 V4.96   第1路", 2},
        {TypeId::BQ10, "DUZ-BQ10采集器标定 V4.96   第1路", 4},
        {TypeId::BQ30, "DUZ-BQ30调节仪标定 V4.96   第1路", 4},
        {TypeId::BQ60, "DUZ-BQ60流量仪标定 V4.96   第1路", 4},
        {TypeId::GA00T, "DUZ-GA00T记录仪标定 V4.96   第1路", 4},
        {TypeId::GA00TAcq, "DUZ-GA00T采集板标定 V4.96   第1路", 0}, {TypeId::XT00, nullptr, 0},
    };
    LinkInstrument();
    for (const Case& c : cases) {
        // All types share one test, so the trace tells which of them failed.
        SCOPED_TRACE(IndexOf(c.model));
        Select(c.model, 0);
        // A closed sheet's object lives on, so it is dropped here. Otherwise ZD00, which has no
        // sheet, would find the one left by ZC00Tx before it.
        m_main->m_pCalSheet.reset();
        ASSERT_TRUE(headless::PressEnter(*m_main));
        EXPECT_TRUE(headless::MessageBoxes().empty());
        if (!c.caption) {
            EXPECT_FALSE(m_main->m_pCalSheet);
            // With no sheet open there is nothing to close, and the main window is ready for the
            // next type.
            continue;
        }
        ASSERT_TRUE(m_main->m_pCalSheet);
        CBiaoDingSheet& s = *m_main->m_pCalSheet;
        CString title;
        s.GetWindowText(title);
        EXPECT_EQ(title, CString(c.caption));
        // GetPageIndex gives -1 for a page that the sheet does not hold, so 0 already means that
        // it is there.
        const bool outputPage = s.GetPageIndex(&s.m_dlgAo5V) >= 0;
        EXPECT_EQ(outputPage, c.outputs > 0);
        if (outputPage) {
            // A property page gets its window and controls when it is first activated, so the list
            // can be counted only after this.
            ASSERT_TRUE(s.SetActivePage(&s.m_dlgAo5V));
            EXPECT_EQ(s.m_dlgAo5V.m_cbOutChannel.GetCount(), c.outputs);
        }
        // Closing brings the main window back and frees COM1 for the next round.
        ASSERT_TRUE(headless::Close(s));
    }
}

// A port that does not open is reported, and the sheet opens all the same.
TEST_F(CalLauncherTest, PortThatFailsIsReportedAndSheetStillOpens) {
    // The link exists but its target does not, so opening fails with ENOENT. The message must name
    // both the link and where it points.
    ASSERT_EQ(symlink("/nonexistent/tty", "data/dev/COM1"), 0);
    Select(TypeId::RD00, 0);
    ASSERT_TRUE(headless::PressEnter(*m_main));
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text.str(),
              "COM1,打开失败!\ndata/dev/COM1 -> /nonexistent/tty: " + std::string(std::strerror(ENOENT)));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, CString("错误"));
    // Unlike a wrong address, a failed port does not stop the launch; the message comes in
    // addition to the sheet.
    ASSERT_TRUE(m_main->m_pCalSheet);
    EXPECT_TRUE(m_main->m_pCalSheet->IsWindowVisible());
    EXPECT_FALSE(m_main->IsWindowVisible());
}

// Closing the sheet closes the port and shows the main window; the object stays until
// the next launch replaces it.
TEST_F(CalLauncherTest, ClosingTheSheetClosesThePortAndShowsTheMainWindow) {
    LinkInstrument();
    Select(TypeId::RD00, 0);
    ASSERT_TRUE(headless::PressEnter(*m_main));
    ASSERT_TRUE(m_main->m_pCalSheet);
    // Kept to show that closing leaves the same object in place and takes away only its window.
    // The next launch replaces that object, so the pointer must not be used after the second
    // Enter.
    CBiaoDingSheet* first = m_main->m_pCalSheet.get();
    ASSERT_NE(m_main->m_comm[0].m_hComm, -1);
    ASSERT_TRUE(headless::Close(*first));
    EXPECT_EQ(m_main->m_comm[0].m_hComm, -1);
    EXPECT_TRUE(m_main->IsWindowVisible());
    EXPECT_EQ(m_main->m_pCalSheet.get(), first);
    EXPECT_EQ(first->m_hWnd, nullptr);

    // The second launch needs the port to have been released by the first; the empty message list
    // below shows that it opened again.
    ASSERT_TRUE(headless::PressEnter(*m_main));
    ASSERT_TRUE(m_main->m_pCalSheet);
    EXPECT_TRUE(m_main->m_pCalSheet->IsWindowVisible());
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

// The sheet the launcher opens calibrates through the main window's port.
TEST_F(CalLauncherTest, LaunchedSheetReachesTheInstrument) {
    LinkInstrument();
    // Built on the simulator that LinkInstrument creates, so it has to come after that call.
    sim::CalSim cal(*m_inst, false, 16);
    // The second channel, so that a sheet which always used channel 0 would not pass the check of
    // SignalType(1).
    Select(TypeId::RD00, 1);
    ASSERT_TRUE(headless::PressEnter(*m_main));
    ASSERT_TRUE(m_main->m_pCalSheet);
    CDlg5v& page = m_main->m_pCalSheet->m_dlg5v;
    // The button exists only once its page has been activated.
    ASSERT_TRUE(m_main->m_pCalSheet->SetActivePage(&page));
    ASSERT_TRUE(headless::Click(page, 1073));
    // Both ends are checked: the simulator holds the signal type for the selected channel, and the
    // page reports success to the operator.
    EXPECT_EQ(cal.SignalType(1), 28);
    EXPECT_EQ(page.m_strStartStatus, CString("成功"));
}
