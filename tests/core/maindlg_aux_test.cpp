// The calibrator's and the terminal box's exchanges, and opening their ports.
#include <cerrno>
#include <cstring>

#include "tests/support/autofixture.h"

namespace {

using Answer = sim::AuxSim::Answer;
using BoxAnswer = sim::AuxSim::BoxAnswer;

TEST_F(AutoCalTest, CalibratorAnswers) {
    Start(TypeId::RB00, 0, "V4.00", false);
    ASSERT_TRUE(m_main->OpenAuxPorts());
    struct Case {
        Answer answer;
        bool ok;
        // On failure, the text of the single box expected; the rows cover an error reply, no reply
        // and one that does not end.
        const char* box;  // nullptr: none
    } cases[] = {
        {Answer::kOk, true, nullptr},
        {Answer::kErr, false, "校验仪返回Err"},
        {Answer::kSilent, false, "与校验仪通讯超时"},
        {Answer::kEndless, false, "校验仪应答过长"},
    };
    for (const Case& c : cases) {
        headless::ClearMessageBoxes();
        m_aux->SetAnswer("SR0", c.answer);
        // Set anew for each row because the reply overwrites the command: "SR0" goes in, "OK\r\n"
        // comes back in the same buffer. The 3 passed below is the length of the command.
        char buf[50] = "SR0";
        EXPECT_EQ(m_main->CalibratorExchange(buf, 3), c.ok) << static_cast<int>(c.answer);
        if (c.ok) {
            EXPECT_EQ(std::memcmp(buf, "OK\r\n", 4), 0);
            EXPECT_TRUE(Boxes().empty());
        } else {
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0], c.box);
            // Boxes() is compared for the text only, so the caption is checked on the full record.
            EXPECT_EQ(headless::MessageBoxes()[0].caption, "错误");
        }
        // A reply cut short or overlong must not spill into the next exchange.
        m_main->CloseAuxPorts();
        ASSERT_TRUE(m_main->OpenAuxPorts());
    }
    const auto log = m_aux->Log();
    ASSERT_FALSE(log.empty());
    // The simulator logs a calibrator command with "CAL " before it, which shows that the three
    // characters arrived as sent.
    EXPECT_EQ(log[0], "CAL SR0");
}

TEST_F(AutoCalTest, TerminalBoxAnswers) {
    Start(TypeId::RB00, 0, "V4.00", false);
    ASSERT_TRUE(m_main->OpenAuxPorts());
    struct Case {
        BoxAnswer answer;
        bool ok;
        const char* box;
    } cases[] = {
        {BoxAnswer::kAck, true, nullptr},
        {BoxAnswer::kWrongRoute, false, "与端子盒通讯出错"},
        {BoxAnswer::kSilent, false, "与端子盒通讯超时"},
    };
    // The ports stay open from row to row here, unlike in the calibrator test.
    for (const Case& c : cases) {
        headless::ClearMessageBoxes();
        m_aux->SetBoxAnswer(c.answer);
        EXPECT_EQ(m_main->TerminalBoxSelect('2'), c.ok);
        if (c.ok) {
            EXPECT_TRUE(Boxes().empty());
        } else {
            ASSERT_EQ(Boxes().size(), 1u);
            EXPECT_EQ(Boxes()[0], c.box);
        }
    }
    // The selection reached the box in all three rows, so the two failures come from the reply and
    // not from the request.
    EXPECT_EQ(m_aux->Log(), (std::vector<std::string>{"BOX 2", "BOX 2", "BOX 2"}));
}

// OpenAuxPorts is left out on purpose. Both exchanges must report a sending error rather than a
// time-out, and the empty log shows that nothing went out.
TEST_F(AutoCalTest, ExchangesOnClosedPortsFailAtOnce) {
    Start(TypeId::RB00, 0, "V4.00", false);
    char buf[50] = "SO1";
    EXPECT_FALSE(m_main->CalibratorExchange(buf, 3));
    EXPECT_FALSE(m_main->TerminalBoxSelect('0'));
    EXPECT_EQ(Boxes(), (std::vector<CString>{"与校验仪通讯发送数据出错", "与端子盒通讯发送数据出错"}));
    EXPECT_TRUE(m_aux->Log().empty());
}

TEST_F(AutoCalTest, PortThatCannotOpenIsNamedAndBothStayClosed) {
    struct Case {
        bool linkCal, linkBox;
        const char* box;
    } cases[] = {
        {false, true, "无法打开校验仪串口COM2\n/dev/ttyS1"},
        {true, false, "无法打开端子盒串口COM3\n/dev/ttyS2"},
    };
    for (const Case& c : cases) {
        // The fixture is rebuilt by hand, as gtest sets it up once for a test and each row needs
        // its own links.
        TearDown();
        SetUp();
        Start(TypeId::RB00, 0, "V4.00", false, c.linkCal, c.linkBox);
        EXPECT_FALSE(m_main->OpenAuxPorts());
        // No link: the board's own port, which this machine lacks.
        EXPECT_EQ(Boxes(), std::vector<CString>{CString(c.box) + ": " + std::strerror(ENOENT)});
        // In each row one of the two ports has its link, yet neither may be left open when the
        // other fails.
        EXPECT_TRUE(AuxPortsClosed());
    }
}

}  // namespace
