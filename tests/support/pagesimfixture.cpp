/*
 * Builds and takes down the chain a page test works through: a simulated instrument, a link to it,
 * the main window and a sheet holding the page. Requests travel over the serial port or, after
 * UseTcpLink, over TCP, and are read back from the simulator's log in both cases.
 */
#include "tests/support/pagesimfixture.h"

#include <arpa/inet.h>

#include "pages/common/regpage.h"
#include "platform/headless.h"
#include "tests/support/typearg.h"

void PageSimTest::SetUp() {
    // The working directory comes first because the link for COM1 is made under its relative data
    // folder, and the port opens through that link.
    m_work.emplace("pagetest");
    ASSERT_TRUE(m_work->Ok());
    headless::Install();
    ASSERT_FALSE(sim.StartPty().empty());
    ASSERT_TRUE(sim.LinkCom(1, "data"));
    main.m_nCommType = 0;
    main.m_nAddress = sim.Address();
    ASSERT_TRUE(main.m_comm[0].Open("COM1", 115200, 0, 0));
}

void PageSimTest::TearDown() {
    // The windows go while their pages still exist, and the directory goes last, after both ends
    // of the link are closed.
    if (host.m_hWnd) host.DestroyWindow();
    main.m_tcp.Close();
    sim.Stop();
    main.m_comm[0].Close();
    m_work.reset();
}

void PageSimTest::UseTcpLink() {
    const std::string ip = sim.StartTcpAnyLoopback(502);
    ASSERT_FALSE(ip.empty());
    in_addr a;
    ASSERT_EQ(inet_pton(AF_INET, ip.c_str(), &a), 1);
    main.m_dwIp = ntohl(a.s_addr);
    main.m_tcp.Connect(main.m_dwIp, 502);
    ASSERT_EQ(main.m_tcp.m_bConnected, 1);
    main.m_nCommType = 1;
}

void PageSimTest::UseModel(TypeArg modelIndex) {
    sim.SetModel(modelIndex);
    main.m_nModelIndex = modelIndex;
}

void PageSimTest::Host(CRegPage& page) {
    page.SetMainDlg(&main);
    host.AddPage(&page);
}

void PageSimTest::Show(CRegPage& page) {
    // Can be called again for the same or another page: a page is added once and the sheet created
    // once.
    if (host.GetPageIndex(&page) < 0) Host(page);
    if (!host.m_hWnd) {
        ASSERT_TRUE(host.Create());
    }
    ASSERT_TRUE(host.SetActivePage(&page));
    ASSERT_NE(page.m_hWnd, nullptr);
}

std::vector<std::vector<uint8_t>> PageSimTest::Pdus() const {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& frame : sim.Requests()) {
        EXPECT_GE(frame.size(), 4u);
        // Address, function and two CRC bytes are the least a frame can have, and the cut below
        // relies on it. 01 03 00 1D 00 01 plus CRC becomes 03 00 1D 00 01.
        if (frame.size() < 4) continue;
        EXPECT_EQ(frame[0], sim.Address());
        out.emplace_back(frame.begin() + 1, frame.end() - 2);
    }
    return out;
}

void PageSimTest::ClearRequests() { sim.ClearLog(); }

CString PageSimTest::Text(CWnd& page, int id) {
    CString t;
    page.GetDlgItemText(id, t);
    return t;
}

int PageSimTest::Selection(CWnd& page, int id) {
    CWnd* w = page.GetDlgItem(id);
    return w && w->m_hWnd ? w->m_hWnd->curSel : -2;
}

std::vector<uint8_t> PageSimTest::ReadPdu(int start, int count) {
    return {0x03, static_cast<uint8_t>(start >> 8), static_cast<uint8_t>(start & 0xFF),
            static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count & 0xFF)};
}

void UseTestTemplate(UINT id, int cx, int cy, std::vector<DlgControl> controls) {
    // The first registration of an id stays; a later call with other controls is ignored.
    if (FindDlgTemplate(id)) return;
    DlgTemplate t;
    t.id = id;
    t.cx = cx;
    t.cy = cy;
    t.controls = std::move(controls);
    RegisterDlgTemplate(t);
}
