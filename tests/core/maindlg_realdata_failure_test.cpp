// Ticks that fail, values the window cannot show, and the instruments the
// live-data command refuses.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>

#include "tests/core/livefixture.h"
#include "tests/sim/modelbanks.h"

namespace {

using R = CRealDataDlg;

// The single display after one good tick: "23.46" and lamps ●○●○.
void SingleDisplay(sim::InstrumentSim& s) {
    s.SetReg(49, 2);
    s.SetFloat(0, 23.456f);
    s.SetRegs(2, {1, 0, 1, 0});
}

std::vector<std::string> Lamps(CWnd& dlg, int n) {
    std::vector<std::string> out;
    for (int k = 0; k < n; ++k) {
        CString t;
        dlg.GetDlgItemText(R::kLampIds[k], t);
        out.push_back(t.str());
    }
    return out;
}

// ---- failed ticks ------------------------------------------------------------------------

struct FaultCase {
    const char* name;
    sim::Fault fault;
    size_t sent;  // requests of the failing tick, the failed one included
};

const FaultCase kFaults[] = {
    {"ExceptionAtTheDecimalCount", {sim::Fault::kException, 2, 50, 3, 0}, 1},
    {"WrongAddressAtTheDecimalCount", {sim::Fault::kWrongAddress, 0, 50, 3, 0}, 1},
    {"BadCrcAtTheBlock", {sim::Fault::kBadCrc, 0, 50, 3, 1}, 2},
    {"WrongFunctionAtTheBlock", {sim::Fault::kWrongFunction, 0, 50, 3, 1}, 2},
    {"TruncatedBlock", {sim::Fault::kTruncate, 7, 50, 3, 1}, 2},
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class FailedTick : public LiveDataTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FailedTick, CountsAFailureSendsNoMoreAndChangesNoText) {
    const FaultCase& c = GetParam();
    Select(TypeId::RB00);
    SingleDisplay(sim);
    RunLive([&](CRealDataDlg& dlg) {
        Tick();
        ASSERT_EQ(Shows(dlg, R::kValueIds[0]).str(), "23.46");
        // The instrument moves on, but the reply of this tick does not count.
        sim.SetReg(49, 1);
        sim.SetFloat(0, 99.99f);
        sim.SetRegs(2, {0, 1, 0, 1});
        sim.InjectFault(c.fault);
        ClearRequests();
        Tick();
        EXPECT_EQ(Pdus().size(), c.sent);
        EXPECT_EQ(Shows(dlg, R::kFailCountId).str(), "1");
        EXPECT_EQ(Shows(dlg, R::kOkCountId).str(), "1");
        EXPECT_EQ(Shows(dlg, R::kValueIds[0]).str(), "23.46");
        EXPECT_EQ(Lamps(dlg, 4), (std::vector<std::string>{"●", "○", "●", "○"}));
        // The next tick starts again from the first request.
        ASSERT_TRUE(sim.WaitOutputDrained());
        ClearRequests();
        Tick();
        EXPECT_EQ(Pdus(), (std::vector<Pdu>{ReadPdu(49, 1), ReadPdu(0, 6)}));
        EXPECT_EQ(Shows(dlg, R::kOkCountId).str(), "2");
        EXPECT_EQ(Shows(dlg, R::kFailCountId).str(), "1");
        EXPECT_EQ(Shows(dlg, R::kValueIds[0]).str(), "100.0");
        EXPECT_EQ(Lamps(dlg, 4), (std::vector<std::string>{"○", "●", "○", "●"}));
    });
    EXPECT_TRUE(m_bRan);
    EXPECT_TRUE(headless::MessageBoxes().empty());  // the poll never shows a box
}

INSTANTIATE_TEST_SUITE_P(Faults, FailedTick, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LiveDataTest, PatrolTickThatFailsAtAChannelSelectionSendsNothingAfterIt) {
    Select(TypeId::LJ00);
    ASSERT_TRUE(sim::AddModelBank(sim, IndexOf(TypeId::LJ00), 42));
    for (int i = 0; i < 16; ++i) sim.SetItemReg(42, i, 45, 1);
    sim.SetReg(3, 42);
    RunLive([&](CRealDataDlg& dlg) {
        Tick();
        ASSERT_EQ(Shows(dlg, R::kValueIds[3]).str(), "4.2");
        sim.SetReg(3, 77);
        sim.InjectFault({sim::Fault::kException, 4, 50, 0x10, 4});  // the fifth selection
        ClearRequests();
        Tick();
        std::vector<Pdu> want;
        for (int i = 0; i < 4; ++i) {
            want.push_back(SelectPdu(42, i));
            want.push_back(ReadPdu(45, 1));
        }
        want.push_back(SelectPdu(42, 4));
        EXPECT_EQ(Pdus(), want);
        EXPECT_EQ(Shows(dlg, R::kFailCountId).str(), "1");
        EXPECT_EQ(Shows(dlg, R::kValueIds[3]).str(), "4.2");
    });
    EXPECT_TRUE(m_bRan);
}

// ---- values the window cannot show ---------------------------------------------------------

// A decimal count the window has no format for shows no number rather than the last one.
TEST_F(LiveDataTest, AnUnknownDecimalCountEmptiesItsSlotInsteadOfKeepingAnOldReading) {
    Select(TypeId::RB00);
    SingleDisplay(sim);
    RunLive([&](CRealDataDlg& dlg) {
        Tick();
        ASSERT_EQ(Shows(dlg, R::kValueIds[0]).str(), "23.46");
        sim.SetReg(49, 4);
        sim.SetRegs(2, {0, 0, 0, 1});
        Tick();
        EXPECT_EQ(Shows(dlg, R::kOkCountId).str(), "2");
        EXPECT_EQ(Shows(dlg, R::kValueIds[0]).str(), "");
        EXPECT_EQ(Lamps(dlg, 4), (std::vector<std::string>{"○", "○", "○", "●"}));
        sim.SetReg(49, 0);
        Tick();
        EXPECT_EQ(Shows(dlg, R::kValueIds[0]).str(), "23");
    });
    EXPECT_TRUE(m_bRan);
}

TEST_F(LiveDataTest, RegulatorValveRowShowsOnlyWhileTheInstrumentReportsAValve) {
    Select(TypeId::RD00);
    sim.SetReg(58, 1);
    sim.SetReg(120, 1);
    sim.SetReg(74, 0);
    sim.SetFloat(0, 1.5f);
    sim.SetFloat(2, 2.5f);
    sim.SetFloat(4, 66.6f);
    RunLive([&](CRealDataDlg& dlg) {
        Tick();
        EXPECT_EQ(Shows(dlg, R::kLabelIds[1]).str(), "设定值：");
        EXPECT_EQ(Shows(dlg, R::kValueIds[1]).str(), "2.5");
        EXPECT_EQ(Shows(dlg, R::kLabelIds[2]).str(), "");
        EXPECT_EQ(Shows(dlg, R::kValueIds[2]).str(), "");
        sim.SetReg(74, 1);
        Tick();
        EXPECT_EQ(Shows(dlg, R::kLabelIds[2]).str(), "阀位值：");
        EXPECT_EQ(Shows(dlg, R::kValueIds[2]).str(), "66.6");
        sim.SetReg(74, 2);
        Tick();
        EXPECT_EQ(Shows(dlg, R::kLabelIds[2]).str(), "");
        EXPECT_EQ(Shows(dlg, R::kValueIds[2]).str(), "");
    });
    EXPECT_TRUE(m_bRan);
}

// ---- instruments the command refuses ---------------------------------------------------------

class RefusedCommand : public LiveDataTest {
protected:
    // The command ran to its end without a window and left nothing behind.
    void ExpectNoWindow() {
        EXPECT_EQ(headless::ForcedEnds(), 0);
        EXPECT_EQ(main.m_pRealDataDlg, nullptr);
        EXPECT_LT(main.m_comm[0].m_hComm, 0);
        EXPECT_TRUE(main.IsWindowVisible());
        ClearRequests();
        headless::Advance(2000);
        EXPECT_TRUE(Pdus().empty());  // no timer left running
    }
    // COM5 links to a device that does not exist: the second line names it and the reason.
    void ExpectMissingPortBox() {
        ExpectBox(("COM5打开失败!\ndata/dev/COM5 -> /nonexistent/tty: " + std::string(std::strerror(ENOENT))).c_str());
    }
    void ExpectBox(const char* text) {
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        const headless::MessageBoxRecord& box = headless::MessageBoxes()[0];
        EXPECT_EQ(box.text.str(), text);
        EXPECT_EQ(box.caption.str(), "错误");
        EXPECT_EQ(box.Icon(), static_cast<UINT>(MB_ICONERROR));
    }
};

TEST_F(RefusedCommand, AnInstrumentOfAnotherTypeIsRefused) {
    Select(TypeId::RB00);
    sim.SetModel(IndexOf(TypeId::RC00));  // both on register 29
    ClearRequests();
    main.OnRealData();
    EXPECT_EQ(Pdus(), std::vector<Pdu>{ReadPdu(29, 1)});
    ExpectBox("仪表型号不符");
    ExpectNoWindow();
}

TEST_F(RefusedCommand, AnIdWithAHighByteNeverMatches) {
    Select(TypeId::RB00);
    sim.SetReg(29, 0x0111);  // low byte is the type's second id byte
    main.OnRealData();
    ExpectBox("仪表型号不符");
    ExpectNoWindow();
}

TEST_F(LiveDataTest, EitherIdByteOfTheTypeIsAccepted) {
    Select(TypeId::RC00);
    sim.SetReg(29, 0x20);  // the first id byte; the simulator holds the second
    RunLive([](CRealDataDlg&) {});
    EXPECT_TRUE(m_bRan);
    EXPECT_TRUE(headless::MessageBoxes().empty());
}

TEST_F(RefusedCommand, AnAddressOutsideOneTo255OrNotANumberSendsNothing) {
    Select(TypeId::RB00);
    const struct {
        const char* typed;
        const char* box;
        const char* caption;  // the data exchange's prompt comes under the application's name
        UINT icon;
    } kCases[] = {
        {"0", "仪表地址超出范围(1～255)", "错误", MB_ICONERROR},
        {"256", "仪表地址超出范围(1～255)", "错误", MB_ICONERROR},
        {"-1", "仪表地址超出范围(1～255)", "错误", MB_ICONERROR},
        {"abc", "请输入一个整数。", "Tesmora", MB_ICONEXCLAMATION},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(headless::Type(main, 2017, "1"));
        ASSERT_TRUE(main.UpdateData(TRUE));  // an address the instrument answers to was taken before
        ASSERT_TRUE(headless::Type(main, 2017, c.typed));
        headless::ClearMessageBoxes();
        ClearRequests();
        main.OnRealData();
        EXPECT_TRUE(Pdus().empty());
        ASSERT_EQ(headless::MessageBoxes().size(), 1u);
        EXPECT_EQ(headless::MessageBoxes()[0].text.str(), c.box);
        EXPECT_EQ(headless::MessageBoxes()[0].caption.str(), c.caption);
        EXPECT_EQ(headless::MessageBoxes()[0].Icon(), c.icon);
        ExpectNoWindow();
    }
}

TEST_F(RefusedCommand, APortThatDoesNotOpenIsNamedInTheBox) {
    Select(TypeId::RB00);
    ASSERT_EQ(symlink("/nonexistent/tty", "data/dev/COM5"), 0);
    ASSERT_TRUE(headless::PickText(main, 1097, "COM5"));
    ClearRequests();
    main.OnRealData();
    EXPECT_TRUE(Pdus().empty());
    ExpectMissingPortBox();
    ExpectNoWindow();
}

TEST_F(RefusedCommand, AFailedModelReadShowsOnlyTheLinksBox) {
    Select(TypeId::RB00);
    sim.InjectFault({sim::Fault::kException, 2, 50, 3, 0});
    main.OnRealData();
    ExpectBox("仪表返回异常码2");
    ExpectNoWindow();
}

TEST_F(RefusedCommand, WithEthernetChosenTheSerialPortStillOpensAndTheModelReadFailsSilently) {
    Select(TypeId::ZC00Acq);
    ASSERT_TRUE(headless::Pick(main, 1098, 1));
    ClearRequests();
    main.OnRealData();
    EXPECT_TRUE(Pdus().empty());  // no connection, and nothing on the serial port either
    EXPECT_TRUE(headless::MessageBoxes().empty());
    ExpectNoWindow();

    // The port is opened whatever the link kind: one that cannot open is reported.
    ASSERT_EQ(symlink("/nonexistent/tty", "data/dev/COM5"), 0);
    ASSERT_TRUE(headless::Pick(main, 1098, 0));  // the port list takes input on serial only
    ASSERT_TRUE(headless::PickText(main, 1097, "COM5"));
    ASSERT_TRUE(headless::Pick(main, 1098, 1));
    main.OnRealData();
    ExpectMissingPortBox();
    ExpectNoWindow();
}

}  // namespace
