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

class CalLauncherTest : public CalTest {
protected:
    void SetUp() override {
        CalTest::SetUp();
        ASSERT_TRUE(m_main->Create());
    }
    void TearDown() override {
        if (m_main && m_main->m_pCalSheet && m_main->m_pCalSheet->m_hWnd) m_main->m_pCalSheet->DestroyWindow();
        CalTest::TearDown();
    }
    // The instrument on COM1, not opened.
    void LinkInstrument() {
        m_inst = std::make_unique<sim::InstrumentSim>(IndexOf(TypeId::RD00), 1);
        ASSERT_FALSE(m_inst->StartPty().empty());
        ASSERT_TRUE(m_inst->LinkCom(1, m_work->Path() + "/data"));
    }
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
        std::ifstream in("data/Ravenda.ini", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

struct LaunchCase {
    TypeId model;
    int channel;
    int commType;
    int address;
    const char* caption;  // null: no sheet
    const char* box;      // null: no message
};
void PrintTo(const LaunchCase& c, std::ostream* os) {
    *os << "m" << IndexOf(c.model) << " c" << c.channel << " link " << c.commType << " address " << c.address;
}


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

class LaunchTableTest : public CalLauncherTest, public ::testing::WithParamInterface<LaunchCase> {};

}  // namespace

TEST_P(LaunchTableTest, CaptionOrRefusal) {
    const LaunchCase& c = GetParam();
    LinkInstrument();
    Select(c.model, c.channel, c.commType, c.address);
    const std::string before = Settings();
    ASSERT_TRUE(headless::PressEnter(*m_main));

    if (c.box) {
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(headless::MessageBoxes()[0].text, CString(c.box));
        EXPECT_EQ(headless::MessageBoxes()[0].caption, CString("错误"));
        EXPECT_EQ(headless::MessageBoxes()[0].Icon(), static_cast<UINT>(MB_ICONERROR));
    } else {
        EXPECT_TRUE(headless::MessageBoxes().empty());
    }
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
    EXPECT_FALSE(m_main->IsWindowVisible());
    EXPECT_NE(m_main->m_comm[0].m_hComm, -1);
    EXPECT_NE(
        Settings().find(CString::Formatted("unittype=%d\r\nadno=%d\r\n", IndexOf(c.model), c.channel).GetString()),
        std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, LaunchTableTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    return "m" + std::to_string(IndexOf(info.param.model)) + "_c" + std::to_string(info.param.channel) + "_" +
           std::to_string(info.index);
});

// A port that does not open is reported, and the sheet opens all the same.
TEST_F(CalLauncherTest, PortThatFailsIsReportedAndSheetStillOpens) {
    ASSERT_EQ(symlink("/nonexistent/tty", "data/dev/COM1"), 0);
    Select(TypeId::RD00, 0);
    ASSERT_TRUE(headless::PressEnter(*m_main));
    ASSERT_EQ(headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(headless::MessageBoxes()[0].text.str(),
              "COM1,打开失败!\ndata/dev/COM1 -> /nonexistent/tty: " + std::string(std::strerror(ENOENT)));
    EXPECT_EQ(headless::MessageBoxes()[0].caption, CString("错误"));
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
    CBiaoDingSheet* first = m_main->m_pCalSheet.get();
    ASSERT_NE(m_main->m_comm[0].m_hComm, -1);
    ASSERT_TRUE(headless::Close(*first));
    EXPECT_EQ(m_main->m_comm[0].m_hComm, -1);
    EXPECT_TRUE(m_main->IsWindowVisible());
    EXPECT_EQ(m_main->m_pCalSheet.get(), first);
    EXPECT_EQ(first->m_hWnd, nullptr);

    ASSERT_TRUE(headless::PressEnter(*m_main));
    ASSERT_TRUE(m_main->m_pCalSheet);
    EXPECT_TRUE(m_main->m_pCalSheet->IsWindowVisible());
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

// The sheet the launcher opens calibrates through the main window's port.
TEST_F(CalLauncherTest, LaunchedSheetReachesTheInstrument) {
    LinkInstrument();
    sim::CalSim cal(*m_inst, false, 16);
    Select(TypeId::RD00, 1);
    ASSERT_TRUE(headless::PressEnter(*m_main));
    ASSERT_TRUE(m_main->m_pCalSheet);
    CDlg5v& page = m_main->m_pCalSheet->m_dlg5v;
    ASSERT_TRUE(m_main->m_pCalSheet->SetActivePage(&page));
    ASSERT_TRUE(headless::Click(page, 1073));
    EXPECT_EQ(cal.SignalType(1), 28);
    EXPECT_EQ(page.m_strStartStatus, CString("成功"));
}
