/*
 * Sets up a calibration sheet that talks to a simulated instrument. SetUp makes the directory and
 * the main window, OpenSheet adds the instrument, the open port and the sheet, and TearDown
 * releases users before what they use. Pdus reads the instrument's log, so it needs OpenSheet
 * first.
 */
#include "aocoldfixture.h"

#include <cstring>

void AoColdTest::SetUp() {
    headless::Install();
    m_work.emplace("aocoldtest");
    ASSERT_TRUE(m_work->Ok());
    m_main = std::make_unique<CMainDlg>();
}

void AoColdTest::TearDown() {
    // The sheet was given the main window's pointer, so it goes before the window.
    m_sheet.reset();
    if (m_main) {
        for (CComm& c : m_main->m_comm) c.Close();
        m_main.reset();
    }
    m_sim.reset();
    if (m_inst) m_inst->Stop();
    m_inst.reset();
    headless::Install();
    m_work.reset();
}

void AoColdTest::OpenSheet(int modelIndex, CPropertyPage& (*page)(CBiaoDingSheet&)) {
    m_inst = std::make_unique<sim::InstrumentSim>(modelIndex, 1);
    m_sim = std::make_unique<sim::AoColdSim>(*m_inst, sim::AoColdSim::FormsOf(modelIndex));
    ASSERT_FALSE(m_inst->StartPty().empty());
    ASSERT_TRUE(m_inst->LinkCom(1, m_work->Path() + "/data"));
    // The model, channel and version are in place before the sheet is built on this window.
    m_main->m_nModelIndex = modelIndex;
    m_main->m_nChannel = 0;
    m_main->m_nAddress = 1;
    m_main->m_strVersion = "V5.00";
    ASSERT_TRUE(m_main->m_comm[0].Open("COM1", 9600, 0, 0));
    m_sheet = std::make_unique<CBiaoDingSheet>("标定", m_main.get(), 0);
    ASSERT_TRUE(m_sheet->Create(nullptr));
    CPropertyPage& p = page(*m_sheet);
    ASSERT_GE(m_sheet->GetPageIndex(&p), 0) << "page not in the sheet";
    ASSERT_TRUE(m_sheet->SetActivePage(&p));
    // Requests made while the page opened are dropped, so Pdus starts with what the test does
    // next.
    m_inst->ClearLog();
}

std::vector<std::vector<uint8_t>> AoColdTest::Pdus() const {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& raw : m_inst->Requests())
        if (raw.size() >= 4) out.emplace_back(raw.begin() + 1, raw.end() - 2);
    return out;
}

CString AoColdTest::Text(CWnd& page, int id) {
    CString s;
    page.GetDlgItemText(id, s);
    return s;
}

uint32_t Bits(float f) {
    uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}
