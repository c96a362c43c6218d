/*
 * Runs the live-data window against a simulator linked as COM1. SetUp needs its order: directory,
 * backend, simulator, link, then the main window that picks the port. RunLive queues its steps and
 * then enters the command, and Pdus returns what the simulator logged meanwhile.
 */
#include "tests/core/livefixture.h"

void LiveDataTest::SetUp() {
    m_work.emplace("realdata");
    ASSERT_TRUE(m_work->Ok());
    headless::Install();
    ASSERT_FALSE(sim.StartPty().empty());
    ASSERT_TRUE(sim.LinkCom(1, "data"));
    ASSERT_TRUE(main.Create());
    ASSERT_TRUE(headless::PickText(main, 1097, "COM1"));
    ASSERT_TRUE(headless::Type(main, 2017, CString::Formatted("%d", sim.Address())));
}

void LiveDataTest::TearDown() {
    if (main.m_hWnd) main.DestroyWindow();
    sim.Stop();
    main.m_comm[0].Close();
    headless::Install();
    m_work.reset();
}

void LiveDataTest::Select(TypeArg modelIndex) {
    sim.SetModel(modelIndex);
    ASSERT_TRUE(headless::Pick(main, 1100, modelIndex));
}

void LiveDataTest::RunLive(const std::function<void(CRealDataDlg&)>& during) {
    // Cleared first, so a command that opens no window leaves it false.
    m_bRan = false;
    headless::Then([this, &during] {
        CRealDataDlg* pDlg = main.m_pRealDataDlg.get();
        ASSERT_NE(pDlg, nullptr);
        ASSERT_EQ(headless::Modal(), pDlg);
        m_bRan = true;
        during(*pDlg);
    });
    headless::ThenClose();
    main.OnRealData();
}

std::vector<Pdu> LiveDataTest::Pdus() const {
    std::vector<Pdu> out;
    for (const auto& frame : sim.Requests()) {
        EXPECT_GE(frame.size(), 4u);
        if (frame.size() < 4) continue;
        // Drops the address in front and the two CRC bytes behind: 8 bytes leave 6.
        out.emplace_back(frame.begin() + 1, frame.end() - 2);
    }
    return out;
}

CString LiveDataTest::Shows(CWnd& wnd, int id) {
    CString t;
    wnd.GetDlgItemText(id, t);
    return t;
}

Pdu ReadPdu(int start, int count) {
    // High byte first: start 300, count 2 gives 03 01 2C 00 02.
    return {0x03, static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start & 0xFF), static_cast<uint8_t>(count >> 8),
            static_cast<uint8_t>(count & 0xFF)};
}

Pdu SelectPdu(int reg, int channel) {
    // The register's high byte is fixed at 0, so reg must stay within 255.
    return {0x10, 0, static_cast<uint8_t>(reg), 0, 1, 2, 0, static_cast<uint8_t>(channel)};
}
